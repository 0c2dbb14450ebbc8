#include "linking/marriage_delete.h"

#include "linking/slot_lists.h"

namespace kledg {

namespace {

void unlink_spouse(Table<IND>& ind, int rin, int mrin) {
  IND spouse;
  if (rin <= 0 || !ind.get(rin, &spouse)) return;
  // A spouse that does not hold mrin is not rewritten.
  if (close_marriage_slot(spouse, mrin)) ind.put(rin, spouse);
}

}  // namespace

bool delete_marriage(DataSet& data, int mrin) {
  MAR marriage;
  if (!data.mar.get(mrin, &marriage)) return false;
  unlink_spouse(data.ind, marriage.HUSBAND, mrin);
  unlink_spouse(data.ind, marriage.WIFE, mrin);
  release_children(data.ind, marriage, mrin);
  marriage.HUSBAND = 0;
  marriage.WIFE = 0;
  clear_marriage_details(marriage);
  data.mar.put(mrin, marriage);
  // What GEDCOM kept for the marriage goes with it, and so does every line pointing to it.
  remove_kept(data.kept, KeptOwner::kFamily, mrin);
  drop_kept_pointers(data.kept, gedcom_pointer('F', mrin));
  return true;
}

}  // namespace kledg
