# The default printer definitions: data/printers.txt becomes share/kledg/PRINTERS.DAT, the
# copy the program uses while its current directory has no PRINTERS.DAT. The converter
# refuses a malformed table (naming the file and line), which stops the build.

add_executable(kledg_mkprinters ${CMAKE_SOURCE_DIR}/tools/mkprinters/mkprinters.cpp
                                ${CMAKE_SOURCE_DIR}/src/config/printer_text.cpp)
target_link_libraries(kledg_mkprinters PRIVATE kledg_store)
# A build tool, not part of the installed shape of bin/.
set_target_properties(kledg_mkprinters PROPERTIES OUTPUT_NAME mkprinters
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(KLEDG_PRINTER_TABLE ${CMAKE_CURRENT_LIST_DIR}/printers.txt)
add_custom_command(
  OUTPUT ${KLEDG_SHARE_DIR}/PRINTERS.DAT
  COMMAND kledg_mkprinters ${KLEDG_PRINTER_TABLE} ${KLEDG_SHARE_DIR}/PRINTERS.DAT
  DEPENDS kledg_mkprinters ${KLEDG_PRINTER_TABLE}
  COMMENT "Converting printers.txt into PRINTERS.DAT"
  VERBATIM)
add_custom_target(kledg_printers ALL DEPENDS ${KLEDG_SHARE_DIR}/PRINTERS.DAT)
# The program (and so every test program, which depends on it) finds its installed printers.
add_dependencies(kledg kledg_printers)
