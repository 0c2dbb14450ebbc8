/*
 * Loads the GEDZIP module on demand and calls its entry; a failed load returns early, otherwise
 * the entry itself writes the outcome into s.
 */
#include "gedcom7/gedzip.h"

#include "gedcom7/gedzip_entry.h"
#include "ui/modules.h"

namespace kledg {

Status read_gedzip(std::string_view archive, std::string* gedcom) {
  void* address = nullptr;
  Status s = load_module(installed_module_path(kGedzipModule), kGedzipEntry,
                         "The GEDZIP reader is not available", &address);
  if (!s.ok()) return s;
  auto entry = reinterpret_cast<ReadGedzipEntry>(address);
  entry(archive.data(), archive.size(), gedcom, &s);
  return s;
}

}  // namespace kledg
