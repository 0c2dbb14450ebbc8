/*
 * Turns ordinals of the name key into pages of rows and back. Deleted individuals stay in the key
 * as one unbroken run, so a walk looks that run up once and jumps over it instead of testing
 * records. A typed text becomes a key value, then an ordinal by lower bound, then a page; paging
 * starts from the ordinals kept in the rows, which hold only while the key is unchanged. Ordinals
 * count from 1.
 */
#include "linking/name_list.h"

#include <algorithm>

#include "store/key_index.h"
#include "store/text.h"

namespace kledg {

namespace {

// Deleted individuals share one key value, so they lie together in the key: ordinals
// first..end-1.
struct DeletedRange {
  int first = 0;
  int end = 0;
  bool holds(int ordinal) const { return ordinal >= first && ordinal < end; }
};

// With no deleted individuals both bounds give the same ordinal, so the range is empty and holds
// is false for every ordinal.
DeletedRange deleted_range(const Table<IND>& ind) {
  const std::string key = text_key(kDeletedName);
  // Every value that starts with the deleted one and goes on sorts after it.
  return {ind.key_lower_bound_value(NAME_KEY, key),
          ind.key_lower_bound_value(NAME_KEY, key + std::string(1, '\0'))};
}

// The first listed ordinal at or after ordinal (key_size + 1 when none).
int listed_from(const Table<IND>& ind, const DeletedRange& deleted, int ordinal) {
  if (ordinal < 1) ordinal = 1;
  // One jump is enough because the run is unbroken: with ordinals 4 to 6 deleted, end is 7 and 5
  // becomes 7. In a key of 6 entries that is already the value for none.
  if (deleted.holds(ordinal)) ordinal = deleted.end;
  return std::min(ordinal, ind.key_size(NAME_KEY) + 1);
}

// The last listed ordinal at or before ordinal; 0 when there is none.
int listed_before(const Table<IND>& ind, const DeletedRange& deleted, int ordinal) {
  ordinal = std::min(ordinal, ind.key_size(NAME_KEY));
  // The same run crossed backwards: 5 becomes 3, and a run that starts at 1 gives 0.
  if (deleted.holds(ordinal)) ordinal = deleted.first - 1;
  return std::max(ordinal, 0);
}

std::string trim_blanks(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

int leading_marriages(const IND& person) {
  int n = 0;
  while (n < 8 && person.MRIN[n] != 0) ++n;
  return n;
}

}  // namespace

std::string search_key_value(std::string_view typed) {
  size_t comma = typed.find(',');
  if (comma == std::string_view::npos) return text_key(typed);
  // The blanks around the comma are not part of either name.
  std::string surname = trim_blanks(typed.substr(0, comma));
  std::string given = trim_blanks(typed.substr(comma + 1));
  // A comma with nothing after it still adds the separator: "SMITH," is looked up as SMITH^.
  return text_key(surname + "^" + given);
}

int listed_from(const Table<IND>& ind, int ordinal) {
  return listed_from(ind, deleted_range(ind), ordinal);
}

int listed_at(const Table<IND>& ind, std::string_view typed) {
  return listed_from(ind, ind.key_lower_bound_value(NAME_KEY, search_key_value(typed)));
}

bool any_listed(const Table<IND>& ind) {
  return listed_from(ind, 1) <= ind.key_size(NAME_KEY);
}

NameRow name_row(const IND& person, int rin, int ordinal) {
  NameRow row;
  row.rin = rin;
  row.ordinal = ordinal;
  row.stored = person.NAME;
  row.name = display_name(person.NAME).substr(0, 32);
  // The christening date counts only when the whole birth date is blank.
  row.year = person.BIRTHDATE.blank() ? person.CHRDATE.sub(8, 4) : person.BIRTHDATE.sub(8, 4);
  row.sex = person.SEX.str();
  row.marriages = leading_marriages(person);
  row.has_parents = person.PAR_MRIN != 0;
  return row;
}

NamePage fill_name_page(const Table<IND>& ind, int ordinal) {
  NamePage page;
  const DeletedRange deleted = deleted_range(ind);
  const int size = ind.key_size(NAME_KEY);
  // Each step goes through listed_from, so deleted individuals in the middle of a page take up no
  // row. A start beyond the key gives an empty page.
  for (int o = listed_from(ind, deleted, ordinal); o <= size && page.size < kNameRows;
       o = listed_from(ind, deleted, o + 1)) {
    int rin = ind.key_record(NAME_KEY, o);
    page.rows[page.size++] = name_row(ind.at(rin), rin, o);
  }
  return page;
}

NamePage first_name_page(const Table<IND>& ind) {
  return fill_name_page(ind, 1);
}

int page_down_ordinal(const Table<IND>& ind, const NamePage& page) {
  if (page.size == 0) return 0;
  int o = listed_from(ind, page.rows[page.size - 1].ordinal + 1);
  return o <= ind.key_size(NAME_KEY) ? o : 0;
}

int page_up_ordinal(const Table<IND>& ind, const NamePage& page) {
  const DeletedRange deleted = deleted_range(ind);
  int first = listed_from(ind, deleted, 1);
  if (page.size == 0) return first;
  int o = page.rows[0].ordinal;
  for (int step = 0; step < kNameRows; ++step) {
    // Each step reaches the previous listed individual. With none deleted, a first row at 15 ends
    // at 5 after ten steps; one at 8 reaches 0 on the eighth step and falls back to the first
    // page.
    o = listed_before(ind, deleted, o - 1);
    if (o == 0) return first;
  }
  return o;
}

}  // namespace kledg
