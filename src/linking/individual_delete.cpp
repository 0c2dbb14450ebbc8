#include "linking/individual_delete.h"

#include "linking/slot_lists.h"
#include "store/numbering.h"

namespace kledg {

namespace {

// Takes rin out of one of its marriages. A marriage that does not name rin is left alone, so
// a damaged slot cannot strip another couple's marriage. The spouse is found by RIN rather
// than by sex, so an individual linked against its sex is unlinked all the same.
void leave_marriage(DataSet& data, int rin, int mrin) {
  MAR marriage;
  if (mrin <= 0 || !data.mar.get(mrin, &marriage)) return;
  if (marriage.HUSBAND != rin && marriage.WIFE != rin) return;
  if (marriage.HUSBAND == rin) marriage.HUSBAND = 0;
  if (marriage.WIFE == rin) marriage.WIFE = 0;
  clear_marriage_details(marriage);
  if (marriage.HUSBAND == 0 && marriage.WIFE == 0) release_children(data.ind, marriage, mrin);
  data.mar.put(mrin, marriage);
  // What GEDCOM kept of the marriage are its details too.
  remove_kept(data.kept, KeptOwner::kFamily, mrin);
}

void leave_parents(DataSet& data, int rin, int par_mrin) {
  MAR parents;
  if (par_mrin <= 0 || !data.mar.get(par_mrin, &parents)) return;
  if (close_child_slot(parents, rin)) data.mar.put(par_mrin, parents);
  drop_kept_slot(data.kept, KeptOwner::kFamily, par_mrin, kSlotChil, rin);
}

// Releases at most the ten lines of a note, so a damaged last pointer cannot release the
// notes of someone else.
void release_notes(Table<HIS>& his, int first) {
  int n = first;
  HIS line;
  for (int i = 0; i < kNotesLines && n > 0 && his.get(n, &line); ++i) {
    int next = line.NEXTPTR;
    his.put(n, HIS());
    n = next;
  }
}

// The address book forgets the individual: the next new individual takes its RIN and must not
// inherit its addresses.
void untie_addresses(Table<ADD>& add, int rin) {
  for (int n = 1; n <= add.count(); ++n) {
    ADD entry;
    if (!add.get(n, &entry) || entry.RIN != rin) continue;
    entry.RIN = 0;
    add.put(n, entry);
  }
}

}  // namespace

bool delete_individual(DataSet& data, int rin) {
  IND person;
  if (!data.ind.get(rin, &person)) return false;
  for (int16_t mrin : person.MRIN) leave_marriage(data, rin, mrin);
  leave_parents(data, rin, person.PAR_MRIN);
  release_notes(data.his, person.HISTORY);
  untie_addresses(data.add, rin);
  // The chain's first line now ends it, so the record's own release goes no further.
  delete_individual_record(data.ind, data.his, rin);
  // What GEDCOM kept for the individual goes with it, and so does every line pointing to it.
  remove_kept(data.kept, KeptOwner::kIndividual, rin);
  drop_kept_pointers(data.kept, gedcom_pointer('I', rin));
  return true;
}

}  // namespace kledg
