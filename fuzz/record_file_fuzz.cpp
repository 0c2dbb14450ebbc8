// Any bytes as a data file: loading either refuses with a message or gives records that can
// all be read, decoded, changed and committed.

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/file_system.h"
#include "store/records.h"
#include "store/table.h"
#include "store/tables.h"

namespace {

template <class T>
void exercise(kledg::Table<T> table, const std::string& bytes) {
  kledg::MemFileSystem fs;
  fs.files()[table.path()] = bytes;
  kledg::Status s = table.load(fs);
  if (!s.ok()) {
    if (s.message().empty()) __builtin_trap();
    return;
  }
  T rec;
  for (int n = 1; n <= table.count(); ++n) {
    if (table.get(n, &rec)) rec.fields();
  }
  if (table.count() > 0) {
    table.put(1, T());
    table.remove(table.count());
  }
  table.add(T());
  table.file().write_changes(fs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the file, so one corpus reaches every record type's decoder.
  char pick = bytes.empty() ? 0 : bytes[0];
  if (!bytes.empty()) bytes.erase(0, 1);
  switch (static_cast<unsigned char>(pick) % 4) {
    case 0:
      exercise(kledg::make_ind_table("/d/individ.dat"), bytes);
      break;
    case 1:
      exercise(kledg::make_mar_table("/d/marriage.dat"), bytes);
      break;
    case 2:
      exercise(kledg::make_pla_table("/d/place.dat"), bytes);
      break;
    default:
      exercise(kledg::make_his_table("/d/history.dat"), bytes);
      break;
  }
  return 0;
}
