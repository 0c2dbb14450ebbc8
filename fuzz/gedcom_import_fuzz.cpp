// Any bytes as a GEDCOM file: the import never crashes, and what it leaves in the data set has
// no broken link.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gedcom/import.h"
#include "gedcom/progress.h"
#include "store/check.h"
#include "store/data_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kledg::MemFileSystem fs;
  kledg::DataSet set(fs, "/d/");
  set.make_new();
  kledg::GedcomProgress progress;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kledg::import_gedcom(fs, bytes, "fuzz.ged", set, progress);
  if (!kledg::check_data_set(set).empty()) __builtin_trap();
  return 0;
}
