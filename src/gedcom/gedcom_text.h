#pragma once
// The conversions of names and file names between stored records and GEDCOM.

#include <string>
#include <string_view>

#include "store/str.h"

namespace kledg {

// The GEDCOM name of a stored name (surname "^" given names): the given names, the surname
// between slashes, then any name suffix; cut to 50 characters, trailing blanks kept. A second
// surname word stays between the slashes unless its second and third characters are both
// above "Z" (lower-case letters), which makes it a suffix: John /SMITH/ Junior, Martin /VAN
// BUREN/, John /SMITH Jr/.
std::string gedcom_name(const Str<32>& stored);

// The stored name of a GEDCOM NAME value (code page 437): the surname between the slashes
// with any suffix after the closing slash, "^", the given names before the first slash. A
// value without slashes is all given names; a blank or empty one gives "?^". *full receives the
// text before it was cut to 32 characters. The parts are made safe (make_name_safe: a caret in
// them becomes a blank, "@" "@" is kept apart from the deleted marker); *made_safe, when
// given, tells whether that changed anything.
Str<32> stored_name_of(std::string_view value, std::string* full, bool* made_safe = nullptr);

// The GEDCOM file name of an entered name: without a "." in its file name, ".ged" is appended;
// otherwise everything from the file name's first "." is replaced by ".ged". Trailing blanks
// are dropped first. Dots in the directories of a path are left alone.
std::string gedcom_file_name(std::string_view entered);
// The path of a file name as given: an absolute name as it is, another one in directory cwd.
std::string path_in(const std::string& cwd, const std::string& name);

}  // namespace kledg
