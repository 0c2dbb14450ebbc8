
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/store/config.cpp" "CMakeFiles/kledg_store.dir/src/store/config.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/config.cpp.o.d"
  "/work/main/src/store/data_set.cpp" "CMakeFiles/kledg_store.dir/src/store/data_set.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/data_set.cpp.o.d"
  "/work/main/src/store/file_system.cpp" "CMakeFiles/kledg_store.dir/src/store/file_system.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/file_system.cpp.o.d"
  "/work/main/src/store/journal.cpp" "CMakeFiles/kledg_store.dir/src/store/journal.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/journal.cpp.o.d"
  "/work/main/src/store/key_index.cpp" "CMakeFiles/kledg_store.dir/src/store/key_index.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/key_index.cpp.o.d"
  "/work/main/src/store/lock.cpp" "CMakeFiles/kledg_store.dir/src/store/lock.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/lock.cpp.o.d"
  "/work/main/src/store/numbering.cpp" "CMakeFiles/kledg_store.dir/src/store/numbering.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/numbering.cpp.o.d"
  "/work/main/src/store/printer_codes.cpp" "CMakeFiles/kledg_store.dir/src/store/printer_codes.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/printer_codes.cpp.o.d"
  "/work/main/src/store/record_file.cpp" "CMakeFiles/kledg_store.dir/src/store/record_file.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/record_file.cpp.o.d"
  "/work/main/src/store/records.cpp" "CMakeFiles/kledg_store.dir/src/store/records.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/records.cpp.o.d"
  "/work/main/src/store/startup.cpp" "CMakeFiles/kledg_store.dir/src/store/startup.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/startup.cpp.o.d"
  "/work/main/src/store/text.cpp" "CMakeFiles/kledg_store.dir/src/store/text.cpp.o" "gcc" "CMakeFiles/kledg_store.dir/src/store/text.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
