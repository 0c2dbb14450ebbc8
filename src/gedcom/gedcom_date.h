#pragma once
// Dates between GEDCOM files and the 11-character date field: read into the form every report
// reads, written back as GEDCOM 5.5 date values.

#include <string>
#include <string_view>

#include "gedcom/import_log.h"
#include "store/str.h"

namespace kledg {

// The stored form of a DATE line's value (code page 437): a date laid out as the editors lay
// it ("6 JUN 1923" -> "06 Jun 1923"), a date phrase "(...)" by its text; what was left out
// (a calendar, a qualifier that did not fit, a range's end) or cut is logged at line.
Str<11> read_gedcom_date(std::string_view value, int line, ImportLog* log);

// A stored date as a GEDCOM 5.5 date value: single blanks, no leading blank, the month in
// capitals ("3 FEB 1870", "ABT 1850", "MAR 1850", "1850"); text that is not a date becomes a
// date phrase ("(Unknown)").
std::string write_gedcom_date(const Str<11>& stored);

}  // namespace kledg
