file(REMOVE_RECURSE
  "CMakeFiles/kledg_store.dir/src/store/config.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/config.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/data_set.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/data_set.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/file_system.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/file_system.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/journal.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/journal.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/key_index.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/key_index.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/lock.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/lock.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/numbering.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/numbering.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/printer_codes.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/printer_codes.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/record_file.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/record_file.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/records.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/records.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/startup.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/startup.cpp.o.d"
  "CMakeFiles/kledg_store.dir/src/store/text.cpp.o"
  "CMakeFiles/kledg_store.dir/src/store/text.cpp.o.d"
  "libkledg_store.a"
  "libkledg_store.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/kledg_store.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
