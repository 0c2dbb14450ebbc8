// Any bytes as a GEDCOM file: the import never crashes, what it leaves in the data set has no
// broken link, and importing it again gives the same data files and log.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "gedcom/import.h"
#include "gedcom/progress.h"
#include "store/check.h"
#include "store/data_set.h"

namespace {

// The files of an empty data set after the import, with its log; traps on a broken link.
std::map<std::string, std::string> imported(std::string_view bytes) {
  kledg::MemFileSystem fs;
  kledg::DataSet set(fs, "/d/");
  set.make_new();
  kledg::GedcomProgress progress;
  kledg::ImportResult result = kledg::import_gedcom(fs, bytes, "fuzz.ged", set, progress);
  if (!kledg::check_data_set(set).empty()) __builtin_trap();
  kledg::write_import_log(fs, set, set.commit(), &result);
  return fs.files();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (imported(bytes) != imported(bytes)) __builtin_trap();
  return 0;
}
