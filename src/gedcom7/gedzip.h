#pragma once
// GEDZIP: a GEDCOM 7 file packed in a zip archive with its media. The GEDCOM text is the
// archive's entry "gedcom.ged"; the media files are not read.

#include <string>
#include <string_view>

#include "store/status.h"

namespace kledg {

// True when bytes begin as a zip archive does.
bool is_zip_archive(std::string_view bytes);

// The bytes of the archive's "gedcom.ged" into *gedcom. Corruption when the archive cannot be
// read or holds no such entry.
Status read_gedzip(std::string_view archive, std::string* gedcom);

}  // namespace kledg
