#pragma once
// GEDZIP: a GEDCOM 7 file packed in a zip archive with its media. The GEDCOM text is the
// archive's entry "gedcom.ged"; the media files are not read.

#include <string>
#include <string_view>

#include "store/status.h"

namespace kledg {

// True when bytes begin as a zip archive does.
inline bool is_zip_archive(std::string_view bytes) {
  return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

// The bytes of the archive's "gedcom.ged" into *gedcom. Corruption when the archive cannot be
// read or holds no such entry; NotFound when the GEDZIP module cannot be loaded.
Status read_gedzip(std::string_view archive, std::string* gedcom);

}  // namespace kledg
