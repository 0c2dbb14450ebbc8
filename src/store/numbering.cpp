#include "store/numbering.h"

#include <initializer_list>
#include <vector>

#include "store/record_file.h"
#include "store/text.h"

namespace kledg {

namespace {

// Every individual and marriage place reference equal to `from` becomes `to`.
void replace_place_refs(Table<IND>& ind, Table<MAR>& mar, int from, int to) {
  IND person;
  for (int n = 1; n <= ind.count(); ++n) {
    if (!ind.get(n, &person)) continue;
    bool changed = false;
    for (int16_t* ref :
         {&person.BIRTHPLACE, &person.CHRPLACE, &person.DEATHPLACE, &person.BURPLACE}) {
      if (*ref != from) continue;
      *ref = static_cast<int16_t>(to);
      changed = true;
    }
    if (changed) ind.put(n, person);
  }
  MAR marriage;
  for (int n = 1; n <= mar.count(); ++n) {
    if (!mar.get(n, &marriage) || marriage.MARPLACE != from) continue;
    marriage.MARPLACE = static_cast<int16_t>(to);
    mar.put(n, marriage);
  }
}

}  // namespace

std::string file_full_message(const std::string& file_name) {
  size_t slash = file_name.find_last_of('/');
  std::string base = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
  return base + " is full: " + std::to_string(kMaxRecords) + " records is the most a file can hold";
}

int new_individual(Table<IND>& ind) {
  IND probe;
  probe.NAME = kDeletedName;
  int rin = ind.key_find(NAME_KEY, probe);
  if (rin != 0) {
    // A deleted record is blank apart from its name already; writing a cleared record keeps
    // that true even for a record damaged outside the program.
    ind.put(rin, IND());
    return rin;
  }
  return ind.add(IND());
}

bool delete_individual_record(Table<IND>& ind, Table<HIS>& his, int rin) {
  IND person;
  if (!ind.get(rin, &person)) return false;
  release_notes_chain(his, person.HISTORY);
  IND deleted;
  deleted.NAME = kDeletedName;
  ind.put(rin, deleted);
  return true;
}

int new_marriage(Table<MAR>& mar) {
  return mar.add(MAR());
}

int new_place(Table<PLA>& pla, std::string_view name) {
  PLA probe;
  probe.NAME = kFreedPlaceName;
  // Freed records sort before every place name, so the first entry at or after the marker is
  // a freed record when there is one.
  int n = pla.key_record(PLACE_KEY, pla.key_lower_bound(PLACE_KEY, probe));
  PLA place;
  if (n != 0 && pla.get(n, &place) && is_freed_place(place)) {
    place.NAME = name;
    pla.put(n, place);
    return n;
  }
  place.NAME = name;
  return pla.add(place);
}

bool remove_place(Table<PLA>& pla, Table<IND>& ind, Table<MAR>& mar, int place, Table<KEPT>* kept) {
  if (place <= 0) return false;
  // References to a record that is already gone are cleared all the same.
  pla.remove(place);
  replace_place_refs(ind, mar, place, 0);
  if (kept != nullptr) replace_kept_places(*kept, place, 0);
  return true;
}

bool merge_place(Table<PLA>& pla, Table<IND>& ind, Table<MAR>& mar, int from, int into,
                 Table<KEPT>* kept) {
  PLA place;
  if (from == into || !pla.live(into) || !pla.get(from, &place)) return false;
  place.NAME = kFreedPlaceName;
  pla.put(from, place);
  replace_place_refs(ind, mar, from, into);
  if (kept != nullptr) replace_kept_places(*kept, from, into);
  return true;
}

int create_notes_chain(Table<HIS>& his, Table<IND>& ind, int rin) {
  IND person;
  if (!ind.get(rin, &person)) return 0;
  if (person.HISTORY != 0) return person.HISTORY;
  // All ten or none: a chain shorter than ten would break the notes editor.
  if (his.count() > kMaxRecords - kNotesLines) return 0;
  int first = his.count() + 1;
  for (int i = 0; i < kNotesLines; ++i) {
    HIS line;
    line.INDIV = static_cast<int16_t>(rin);
    line.NEXTPTR = static_cast<int16_t>(i + 1 < kNotesLines ? his.count() + 2 : 0);
    his.add(line);
  }
  person.HISTORY = static_cast<int16_t>(first);
  ind.put(rin, person);
  return first;
}

void release_notes_chain(Table<HIS>& his, int first) {
  std::vector<bool> visited(static_cast<size_t>(his.count()) + 1, false);
  HIS line;
  int n = first;
  while (n > 0 && his.get(n, &line) && !visited[n]) {
    visited[n] = true;
    int next = line.NEXTPTR;
    his.put(n, HIS());
    n = next;
  }
}

}  // namespace kledg
