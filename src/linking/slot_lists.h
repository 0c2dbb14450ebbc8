#pragma once
// The slot lists of the link records: an individual's eight marriage slots (IND::MRIN) and a
// marriage's twenty child slots (MAR::CHILD), both packed from slot 1, and the unlinking steps
// the deletions share.

#include "store/records.h"
#include "store/table.h"

namespace kledg {

// The number of leading non-zero marriage slots (0-8).
int used_marriage_slots(const IND& person);
// The number of leading non-zero child slots (0-20).
int used_child_slots(const MAR& marriage);

// Takes mrin out of the marriage slots: the later slots move up one place and slot 8 becomes 0.
// Returns false (changing nothing) when no slot holds it.
bool close_marriage_slot(IND& person, int mrin);
// Takes rin out of the child slots the same way (slot 20 becomes 0).
bool close_child_slot(MAR& marriage, int rin);

// Blanks the marriage's date, anniversary value, place, sealing date and temple.
void clear_marriage_details(MAR& marriage);

// Unlinks the children of marriage mrin, slot by slot up to the first 0: each child whose
// PAR_MRIN is mrin gets 0 and is rewritten, and every such slot becomes 0. The marriage itself
// is left for the caller to write.
void release_children(Table<IND>& ind, MAR& marriage, int mrin);

}  // namespace kledg
