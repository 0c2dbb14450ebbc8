#include "store/check_orphans.h"

#include <set>

#include "store/text.h"

namespace kledg {

namespace {

std::string ind_ref(int rin) {
  return "individual " + std::to_string(rin);
}

// Every RIN some marriage names as husband, wife or child.
std::set<int> linked_from_marriages(DataSet& d) {
  std::set<int> out;
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    MAR mar;
    if (!d.mar.get(mrin, &mar)) continue;
    // An empty place puts 0 in the set, which does no harm because RINs are looked up from 1.
    out.insert(mar.HUSBAND);
    out.insert(mar.WIFE);
    for (int16_t c : mar.CHILD) out.insert(c);
  }
  return out;
}

bool links_nothing(const IND& ind) {
  if (ind.PAR_MRIN != 0) return false;
  for (int16_t m : ind.MRIN) {
    if (m != 0) return false;
  }
  return true;
}

// The RINs of the individuals linked to nothing, in order: those with a blank name (named:
// false) or those with a name, deleted ones left out.
std::vector<int> unlinked(DataSet& d, bool named) {
  std::set<int> linked = linked_from_marriages(d);
  std::vector<int> out;
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    IND ind;
    if (!d.ind.get(rin, &ind) || ind.NAME.blank() == named || is_deleted(ind)) continue;
    if (links_nothing(ind) && linked.count(rin) == 0) out.push_back(rin);
  }
  return out;
}

std::vector<int> orphans(DataSet& d) {
  return unlinked(d, false);
}

}  // namespace

void check_orphans(DataSet& data, std::vector<std::string>* out) {
  for (int rin : orphans(data)) out->push_back(ind_ref(rin) + ": no name and no links");
}

void warn_unlinked(DataSet& data, std::vector<std::string>* out) {
  for (int rin : unlinked(data, true))
    out->push_back("warning: " + ind_ref(rin) + ": linked to nothing");
}

void repair_orphans(DataSet& data, std::vector<std::string>* out) {
  for (int rin : orphans(data)) {
    IND ind = data.ind.at(rin);
    // Any difference from a default IND means the record holds something, so it is named rather
    // than given up.
    if (ind == IND()) {
      ind.NAME = kDeletedName;
      out->push_back(ind_ref(rin) + ": held nothing and was linked to nothing: deleted");
    } else {
      ind.NAME = stored_name("", "");
      out->push_back(ind_ref(rin) + ": had no name and no links: named \"?^\"");
    }
    data.ind.put(rin, ind);
  }
}

}  // namespace kledg
