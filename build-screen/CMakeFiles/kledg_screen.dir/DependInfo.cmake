
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/screen/cp437.cpp" "CMakeFiles/kledg_screen.dir/src/screen/cp437.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/cp437.cpp.o.d"
  "/work/main/src/screen/curses_terminal.cpp" "CMakeFiles/kledg_screen.dir/src/screen/curses_terminal.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/curses_terminal.cpp.o.d"
  "/work/main/src/screen/field.cpp" "CMakeFiles/kledg_screen.dir/src/screen/field.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/field.cpp.o.d"
  "/work/main/src/screen/form.cpp" "CMakeFiles/kledg_screen.dir/src/screen/form.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/form.cpp.o.d"
  "/work/main/src/screen/key_decoder.cpp" "CMakeFiles/kledg_screen.dir/src/screen/key_decoder.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/key_decoder.cpp.o.d"
  "/work/main/src/screen/keys.cpp" "CMakeFiles/kledg_screen.dir/src/screen/keys.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/keys.cpp.o.d"
  "/work/main/src/screen/screen.cpp" "CMakeFiles/kledg_screen.dir/src/screen/screen.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/screen.cpp.o.d"
  "/work/main/src/screen/script_terminal.cpp" "CMakeFiles/kledg_screen.dir/src/screen/script_terminal.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/script_terminal.cpp.o.d"
  "/work/main/src/screen/window.cpp" "CMakeFiles/kledg_screen.dir/src/screen/window.cpp.o" "gcc" "CMakeFiles/kledg_screen.dir/src/screen/window.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
