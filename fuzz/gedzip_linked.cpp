// The fuzz targets read GEDZIP archives with the module's code linked in, not loaded: they have
// no lib/kledg/ beside them, and the fuzzer follows the archive reading this way too.

#include "gedcom7/gedzip.h"

extern "C" void kledg_read_gedzip(const char* archive, size_t size, std::string* gedcom,
                                  kledg::Status* result);

namespace kledg {

Status read_gedzip(std::string_view archive, std::string* gedcom) {
  Status s;
  kledg_read_gedzip(archive.data(), archive.size(), gedcom, &s);
  return s;
}

}  // namespace kledg
