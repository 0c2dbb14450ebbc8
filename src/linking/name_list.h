#pragma once
// The pages of the name search: individuals in NAME_KEY order, ten a page, with deleted
// individuals left out. Pages are found through the in-memory key by ordinal, so a keystroke
// costs one key probe and the reading of the shown records only.

#include <array>
#include <string>
#include <string_view>

#include "store/records.h"
#include "store/str.h"
#include "store/table.h"

namespace kledg {

constexpr int kNameRows = 10;

// One row of the list; rin 0 is an empty row.
struct NameRow {
  int rin = 0;
  int ordinal = 0;   // its place in NAME_KEY
  Str<32> stored;    // IND::NAME as stored
  std::string name;  // display name
  std::string year;  // characters 8-11 of the birth date, else of the christening date
  std::string sex;
  int marriages = 0;  // leading non-zero IND::MRIN slots
  bool has_parents = false;
};

struct NamePage {
  std::array<NameRow, kNameRows> rows;
  int size = 0;  // rows filled from the top
};

// The NAME_KEY value a typed search text stands for. "SMITH, J" (surname, comma, given names)
// is looked up as SMITH^J; text without a comma is used as it is.
std::string search_key_value(std::string_view typed);

// The ordinal of the first listed (not deleted) individual at or after ordinal;
// key_size + 1 when there is none.
int listed_from(const Table<IND>& ind, int ordinal);
// The ordinal of the first listed individual at or after a typed search text.
int listed_at(const Table<IND>& ind, std::string_view typed);
// True when the list has at least one individual to show.
bool any_listed(const Table<IND>& ind);

// The row of one individual.
NameRow name_row(const IND& person, int rin, int ordinal);
// Up to ten listed individuals from ordinal on.
NamePage fill_name_page(const Table<IND>& ind, int ordinal);
// The first page.
NamePage first_name_page(const Table<IND>& ind);

// Where PgDn goes: the first listed individual after the last row in key order, so one of
// the same name is not passed over; 0 when there is none (or the page is empty).
int page_down_ordinal(const Table<IND>& ind, const NamePage& page);
// Where PgUp goes: the tenth listed individual before the first row; the first page's
// ordinal when fewer than ten precede it.
int page_up_ordinal(const Table<IND>& ind, const NamePage& page);

}  // namespace kledg
