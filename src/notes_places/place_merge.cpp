/*
 * Merges a place by freeing its record and then scanning all individuals and marriages for its
 * number. Records that held no reference are not written back, and progress is called before each
 * read, so it also gets the numbers of records that cannot be read.
 */
#include "notes_places/place_merge.h"

#include <initializer_list>

#include "store/text.h"

namespace kledg {

namespace {

void fix_individuals(Table<IND>& ind, int from, int into, const MergeProgress& progress) {
  IND person;
  for (int n = 1; n <= ind.count(); ++n) {
    progress(MergeFile::kIndividuals, n);
    if (!ind.get(n, &person)) continue;
    bool changed = false;
    for (int16_t* ref :
         {&person.BIRTHPLACE, &person.CHRPLACE, &person.DEATHPLACE, &person.BURPLACE}) {
      // The scan goes on after a match, since one person can have the same place in several
      // fields; they share a single write.
      if (*ref != from) continue;
      *ref = static_cast<int16_t>(into);
      changed = true;
    }
    if (changed) ind.put(n, person);
  }
}

void fix_marriages(Table<MAR>& mar, int from, int into, const MergeProgress& progress) {
  MAR marriage;
  for (int n = 1; n <= mar.count(); ++n) {
    progress(MergeFile::kMarriages, n);
    if (!mar.get(n, &marriage) || marriage.MARPLACE != from) continue;
    marriage.MARPLACE = static_cast<int16_t>(into);
    mar.put(n, marriage);
  }
}

}  // namespace

bool merge_place_reporting(DataSet& data, int from, int into, const MergeProgress& progress) {
  PLA place;
  // All checks come before the first write. The get also fills place, so the put below changes
  // nothing but the name.
  if (from == into || !data.pla.live(into) || !data.pla.get(from, &place)) return false;
  place.NAME = kFreedPlaceName;
  data.pla.put(from, place);
  fix_individuals(data.ind, from, into, progress);
  fix_marriages(data.mar, from, into, progress);
  replace_kept_places(data.kept, from, into);
  return true;
}

}  // namespace kledg
