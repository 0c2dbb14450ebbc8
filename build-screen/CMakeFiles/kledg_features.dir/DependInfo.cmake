
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/app/app.cpp" "CMakeFiles/kledg_features.dir/src/app/app.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/app/app.cpp.o.d"
  "/work/main/src/app/command_line.cpp" "CMakeFiles/kledg_features.dir/src/app/command_line.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/app/command_line.cpp.o.d"
  "/work/main/src/app/dump.cpp" "CMakeFiles/kledg_features.dir/src/app/dump.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/app/dump.cpp.o.d"
  "/work/main/src/app/openfiles.cpp" "CMakeFiles/kledg_features.dir/src/app/openfiles.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/app/openfiles.cpp.o.d"
  "/work/main/src/home/datafile.cpp" "CMakeFiles/kledg_features.dir/src/home/datafile.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/datafile.cpp.o.d"
  "/work/main/src/home/drive.cpp" "CMakeFiles/kledg_features.dir/src/home/drive.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/drive.cpp.o.d"
  "/work/main/src/home/exit_window.cpp" "CMakeFiles/kledg_features.dir/src/home/exit_window.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/exit_window.cpp.o.d"
  "/work/main/src/home/family.cpp" "CMakeFiles/kledg_features.dir/src/home/family.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/family.cpp.o.d"
  "/work/main/src/home/home_commands.cpp" "CMakeFiles/kledg_features.dir/src/home/home_commands.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/home_commands.cpp.o.d"
  "/work/main/src/home/home_draw.cpp" "CMakeFiles/kledg_features.dir/src/home/home_draw.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/home_draw.cpp.o.d"
  "/work/main/src/home/home_screen.cpp" "CMakeFiles/kledg_features.dir/src/home/home_screen.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/home_screen.cpp.o.d"
  "/work/main/src/home/message_box.cpp" "CMakeFiles/kledg_features.dir/src/home/message_box.cpp.o" "gcc" "CMakeFiles/kledg_features.dir/src/home/message_box.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-screen/CMakeFiles/kledg_screen.dir/DependInfo.cmake"
  "/work/main/build-screen/CMakeFiles/kledg_store.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
