#pragma once
// Text of the rows of the linking screens: numbers in fixed columns, names cut or padded to
// their width, and the spouse a list of an individual's marriages shows.

#include <string>

#include "store/data_set.h"

namespace kledg {

// The text a marriage without the other spouse shows in place of a name.
inline constexpr const char* kNoSpouseMarriage = "--No Spouse Marriage--";

// value right-aligned in width places.
std::string right_number(int value, int width);
// text cut or blank padded to exactly width characters.
std::string fitted(std::string text, int width);

// The other spouse of marriage mrin, seen from person: the wife when person's sex is "M", the
// husband otherwise (also for "?" and blank).
struct SpouseRow {
  int rin = 0;       // 0 when there is none (or the marriage cannot be read)
  std::string name;  // display name; kNoSpouseMarriage for RIN 0; blank when unreadable
};
SpouseRow spouse_row(DataSet& data, int rin, int mrin);

}  // namespace kledg
