file(REMOVE_RECURSE
  "CMakeFiles/kledg_features.dir/src/app/app.cpp.o"
  "CMakeFiles/kledg_features.dir/src/app/app.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/app/command_line.cpp.o"
  "CMakeFiles/kledg_features.dir/src/app/command_line.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/app/dump.cpp.o"
  "CMakeFiles/kledg_features.dir/src/app/dump.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/app/openfiles.cpp.o"
  "CMakeFiles/kledg_features.dir/src/app/openfiles.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/datafile.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/datafile.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/drive.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/drive.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/exit_window.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/exit_window.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/family.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/family.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/home_commands.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/home_commands.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/home_draw.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/home_draw.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/home_screen.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/home_screen.cpp.o.d"
  "CMakeFiles/kledg_features.dir/src/home/message_box.cpp.o"
  "CMakeFiles/kledg_features.dir/src/home/message_box.cpp.o.d"
  "libkledg_features.a"
  "libkledg_features.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/kledg_features.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
