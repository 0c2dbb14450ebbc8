#pragma once
// Dates between the stored 11-character form and the GEDCOM 7 standard's DateValue.

#include <string>
#include <string_view>

namespace kledg {

// True when text (ASCII, single blanks) is a DateValue of the GEDCOM 7 standard: an optional
// calendar, then a date, an approximated date (ABT, CAL, EST), a range (BEF, AFT, BET ... AND)
// or a period (FROM ... TO); a date is [[day] month] year [BCE].
bool is_gedcom7_date(std::string_view text);

// The DATE payload and PHRASE of a stored date: its GEDCOM 5.5 form when that is a DateValue
// ("03 Feb 1870" -> "3 FEB 1870", "ABT    1850" -> "ABT 1850"). Other text is kept whole as the
// phrase, beside the year its characters 8-11 hold, or with no value when they hold none.
struct Gedcom7Date {
  std::string value;
  std::string phrase;
};
Gedcom7Date gedcom7_date(std::string_view stored);

}  // namespace kledg
