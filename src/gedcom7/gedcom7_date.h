#pragma once
// Dates between the stored 11-character form and the GEDCOM 7 standard's DateValue.

#include <string>
#include <string_view>

namespace kledg {

// True when text (ASCII, single blanks) is a DateValue of the GEDCOM 7 standard: an optional
// calendar, then a date, an approximated date (ABT, CAL, EST), a range (BEF, AFT, BET ... AND)
// or a period (FROM ... TO); a date is [[day] month] year [BCE].
bool is_gedcom7_date(std::string_view text);

// The DATE payload and PHRASE of a stored date: the stored text with its blanks collapsed and
// its month in capitals when that is a DateValue ("03 Feb 1870" -> "3 FEB 1870", "ABT    1850"
// -> "ABT 1850"). Other text is kept whole as the phrase, beside the DateValue that can be read
// from it: its year in characters 8-11 ("AFT" that year for a range "BET    1801" whose end was
// not kept), or no value at all when it holds no year.
struct Gedcom7Date {
  std::string value;
  std::string phrase;
};
Gedcom7Date gedcom7_date(std::string_view stored);

}  // namespace kledg
