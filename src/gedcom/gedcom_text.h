#pragma once
// The conversions of names and file names between stored records and GEDCOM.

#include <string>
#include <string_view>

#include "gedcom/gedcom_writer.h"
#include "store/str.h"

namespace kledg {

// True for a word that is a name suffix: Jr, Sr, Junior, Senior, II to X, in any case, with or
// without a full stop.
bool is_name_suffix(std::string_view word);

// The pieces of the GEDCOM name of a stored name (surname "^" given names): the given names,
// the surname, and its last word as the suffix when that is a name suffix (John /SMITH/ Jr);
// every other surname stays whole between the slashes (Jan /van der Berg/, Martin /Van
// Buren/).
NameParts gedcom_name_parts(const Str<32>& stored);
// The same as one value: "John /SMITH/ Jr", "/SMITH/" without given names.
std::string gedcom_name(const Str<32>& stored);

// The stored name of a GEDCOM NAME value (code page 437): the surname between the slashes
// with any suffix after the closing slash, "^", the given names before the first slash. A
// value without slashes is all given names; a blank or empty one gives "?^". *full receives the
// text before it was cut to 32 characters. The parts are made safe (make_name_safe: a caret in
// them becomes a blank, "@" "@" is kept apart from the deleted marker); *made_safe, when
// given, tells whether that changed anything.
Str<32> stored_name_of(std::string_view value, std::string* full, bool* made_safe = nullptr);
// The same from the pieces of the value: before the first slash, between the slashes, after
// the second.
Str<32> stored_name_from(std::string_view given, std::string_view surname, std::string_view suffix,
                         std::string* full, bool* made_safe = nullptr);

// The GEDCOM file name of an entered name: without a "." in its file name, ".ged" is appended;
// a name with an extension is kept as it was typed. Trailing blanks are dropped first. Dots in
// the directories of a path are left alone.
std::string gedcom_file_name(std::string_view entered);
// The path of a file name as given: an absolute name as it is, another one in directory cwd.
std::string path_in(const std::string& cwd, const std::string& name);

// A GEDCOM 7 line value in the 5.5 form the reader reads: in 7.0 only a leading "@@" is an
// escape (the rest of the value, each of whose signs a 5.5 reader is given twice), and "@@"
// further on is two signs. Values without "@@" come back as they are.
std::string seven_value_as_55(std::string_view value);

}  // namespace kledg
