/*
 * Formats row cells and finds a marriage's other spouse in two reads: the marriage gives the RIN,
 * then that individual gives the name.
 */
#include "linking/row_text.h"

#include <cstdio>

#include "store/roles.h"
#include "store/text.h"

namespace kledg {

std::string right_number(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

std::string fitted(std::string text, int width) {
  text.resize(width, ' ');
  return text;
}

SpouseRow spouse_row(DataSet& data, int rin, int mrin) {
  SpouseRow row;
  MAR marriage;
  if (data.mar.get(mrin, &marriage)) row.rin = other_spouse(marriage, rin);
  IND spouse;
  // A marriage that could not be read also ends here, because row.rin keeps its 0.
  if (row.rin == 0) {
    row.name = kNoSpouseMarriage;
  } else if (data.ind.get(row.rin, &spouse)) {
    row.name = display_name(spouse.NAME);
  }
  return row;
}

}  // namespace kledg
