file(REMOVE_RECURSE
  "CMakeFiles/kledg.dir/src/app/main.cpp.o"
  "CMakeFiles/kledg.dir/src/app/main.cpp.o.d"
  "bin/kledg"
  "bin/kledg.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/kledg.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
