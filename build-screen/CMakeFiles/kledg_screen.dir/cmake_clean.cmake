file(REMOVE_RECURSE
  "CMakeFiles/kledg_screen.dir/src/screen/cp437.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/cp437.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/curses_terminal.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/curses_terminal.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/field.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/field.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/form.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/form.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/key_decoder.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/key_decoder.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/keys.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/keys.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/screen.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/screen.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/script_terminal.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/script_terminal.cpp.o.d"
  "CMakeFiles/kledg_screen.dir/src/screen/window.cpp.o"
  "CMakeFiles/kledg_screen.dir/src/screen/window.cpp.o.d"
  "libkledg_screen.a"
  "libkledg_screen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/kledg_screen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
