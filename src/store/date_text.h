#pragma once
// Dates as people type them and files carry them ("3 Feb 1870", "ABT 1850", "BET 1801 AND
// 1805", "@#DJULIAN@ 24 APR 1827"), laid into the 11-character field every report reads:
// day in characters 1-2, month in 4-6, year in 8-11.

#include <string>
#include <string_view>

namespace kledg {

// What a date text says, as far as the 11-character field can hold it.
struct DateParts {
  bool is_date = false;   // false: free text that is not a date
  std::string qualifier;  // "ABT", "BEF", "AFT", "EST", "CAL", "INT", "BET", "FROM", "TO" or ""
  int day = 0;            // 1-31, 0 when there is none
  int month = 0;          // 1-12, 0 when there is none
  int year = 0;           // 0 when there is none
  std::string year_text;  // the year's digits as written ("0005"); empty when there is none
  std::string calendar;   // a calendar escape taken off the front ("@#DJULIAN@")
  std::string dropped;    // what else the text held beyond these: a range's end, ...
};

// Reads a typed, imported or stored date. A text is a date when it is an optional calendar
// escape, an optional qualifier, then a day, month and year, a month and year, a day and
// month, or a year; a range or period ("BET ... AND ...", "FROM ... TO ...") keeps its first
// date and drops the rest.
DateParts read_date_text(std::string_view text);

// The result of laying a date into its field.
struct NormalisedDate {
  std::string text;     // the 11 characters; free text exactly as given
  std::string dropped;  // what did not fit or was taken off ("" when nothing was)
};

// A date laid into the 11-character form: "3 Feb 1870" -> "03 Feb 1870", "Mar 1850" ->
// "   Mar 1850", "1850" -> "       1850", "abt 1850" -> "ABT    1850". What cannot fit gives
// way in this order: the qualifier, then the day; the year and month always stay. Text that is
// not a date comes back unchanged.
NormalisedDate normalise_date(std::string_view text);

// How a date of numbers alone (12/03/1850, 12.03.1850) is read: the day first, the month
// first (as in the United States), or unknown, when only a day over 12 tells them apart.
enum class DayMonthOrder { kUnknown, kDayFirst, kMonthFirst };

// As normalise_date, for a date a person typed: one already in the 11-character form keeps
// its letter case ("05 MAR 1890" stays), since it reads right as it is. The everyday forms are
// read too: "Mar 12, 1850", "1850-03-12" and numbers with "/" or "." in the given order. The
// text of the result is longer than 11 characters only for text that is not a date.
NormalisedDate normalise_typed_date(std::string_view text,
                                    DayMonthOrder order = DayMonthOrder::kUnknown);

// The three-letter month as the editors write it ("Feb"), "" for a number outside 1-12.
std::string month_text(int month);

// True when the day exists in its month and year (29 February only in leap years); a date
// without a day, month or year is not tested for what it lacks.
bool day_exists(const DateParts& date);

}  // namespace kledg
