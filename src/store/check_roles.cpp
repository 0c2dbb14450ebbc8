#include "store/check_roles.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "store/roles.h"
#include "store/text.h"

namespace kledg {

namespace {

using Lines = std::vector<std::string>;

std::string ind_ref(int rin) {
  return "individual " + std::to_string(rin);
}
std::string mar_ref(int mrin) {
  return "marriage " + std::to_string(mrin);
}

// The sex of a spouse that can be read; blank otherwise.
Str<1> sex_of(DataSet& d, int rin) {
  IND ind;
  if (rin == 0 || !d.ind.get(rin, &ind)) return Str<1>();
  return ind.SEX;
}

bool lists_child(const MAR& mar, int rin) {
  return rin != 0 && std::find(mar.CHILD.begin(), mar.CHILD.end(), rin) != mar.CHILD.end();
}

void check_spouse_roles(DataSet& d, int mrin, const MAR& mar, Lines* out) {
  if (mar.HUSBAND != 0 && mar.HUSBAND == mar.WIFE) {
    out->push_back(mar_ref(mrin) + ": " + ind_ref(mar.HUSBAND) + " is both husband and wife");
    return;
  }
  // Spouses the other way round are wrong; two spouses of one sex (as files from other
  // programs hold them) fit no other places, so they stand.
  const Str<1> husband = sex_of(d, mar.HUSBAND);
  const Str<1> wife = sex_of(d, mar.WIFE);
  if (mar.HUSBAND != 0 && mar.WIFE != 0 && husband.view() == wife.view()) return;
  if (!fits_role(husband, Role::kHusband))
    out->push_back(mar_ref(mrin) + ": husband " + ind_ref(mar.HUSBAND) + " has sex F");
  if (!fits_role(wife, Role::kWife))
    out->push_back(mar_ref(mrin) + ": wife " + ind_ref(mar.WIFE) + " has sex M");
}

// A child of its own marriage, found from either side of the link; each pair told once.
void check_own_children(DataSet& d, Lines* out) {
  std::set<std::pair<int, int>> found;
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    MAR mar;
    if (!d.mar.get(mrin, &mar)) continue;
    for (int spouse : {static_cast<int>(mar.HUSBAND), static_cast<int>(mar.WIFE)}) {
      if (lists_child(mar, spouse)) found.insert({spouse, mrin});
    }
  }
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    IND ind;
    MAR mar;
    if (!d.ind.get(rin, &ind) || ind.PAR_MRIN == 0 || !d.mar.get(ind.PAR_MRIN, &mar)) continue;
    if (role_in(mar, rin) != Role::kNone) found.insert({rin, ind.PAR_MRIN});
  }
  for (auto [rin, mrin] : found)
    out->push_back(ind_ref(rin) + ": is a child of its own " + mar_ref(mrin));
}

// The parents of an individual, through its parents' marriage.
std::pair<int, int> parents_of(DataSet& d, int rin) {
  IND ind;
  MAR mar;
  if (!d.ind.get(rin, &ind) || ind.PAR_MRIN == 0 || !d.mar.get(ind.PAR_MRIN, &mar)) return {0, 0};
  return {mar.HUSBAND, mar.WIFE};
}

// Walks the ancestors of every individual once, depth first without recursion, and reports an
// individual found again among the ancestors it is still looking through. A child of its own
// marriage is its own parent and is reported above, so such a step is not followed.
void check_ancestry(DataSet& d, Lines* out) {
  const int n = d.ind.count();
  enum State : char { kNew, kOpen, kDone };
  std::vector<char> state(n + 1, kNew);
  for (int start = 1; start <= n; ++start) {
    if (state[start] != kNew) continue;
    std::vector<std::pair<int, int>> stack{{start, 0}};  // individual, parents tried
    state[start] = kOpen;
    while (!stack.empty()) {
      auto& [rin, tried] = stack.back();
      std::pair<int, int> parents = parents_of(d, rin);
      if (tried == 2) {
        state[rin] = kDone;
        stack.pop_back();
        continue;
      }
      int parent = tried == 0 ? parents.first : parents.second;
      ++tried;
      if (parent <= 0 || parent > n || parent == rin) continue;
      if (state[parent] == kOpen) {
        out->push_back(ind_ref(parent) + ": is its own ancestor");
      } else if (state[parent] == kNew) {
        state[parent] = kOpen;
        stack.push_back({parent, 0});
      }
    }
  }
}

// An address entry may name no one, or an individual that is there and has a name.
bool names_living(DataSet& d, int rin, std::string* why) {
  IND ind;
  if (rin == 0) return true;
  if (!d.ind.get(rin, &ind)) {
    *why = ", which does not exist";
  } else if (is_deleted(ind)) {
    *why = ", who is deleted";
  } else if (ind.NAME.clip().empty()) {
    *why = ", whose record is blank";
  } else {
    return true;
  }
  return false;
}

// Calls visit for each address entry naming an individual that is not there.
void for_each_stray_address(
    DataSet& d, const std::function<void(int n, ADD& add, const std::string& why)>& visit) {
  for (int n = 1; n <= d.add.count(); ++n) {
    ADD add;
    std::string why;
    if (d.add.get(n, &add) && !names_living(d, add.RIN, &why)) visit(n, add, why);
  }
}

void check_addresses(DataSet& d, Lines* out) {
  for_each_stray_address(d, [&](int n, ADD& add, const std::string& why) {
    out->push_back("address " + std::to_string(n) + ": names " + ind_ref(add.RIN) + why);
  });
}

// Husband and wife change places when both then fit their roles.
bool mend_sexes(DataSet& d, int mrin, MAR* mar, Lines* out) {
  Str<1> h = sex_of(d, mar->HUSBAND);
  Str<1> w = sex_of(d, mar->WIFE);
  if (fits_role(h, Role::kHusband) && fits_role(w, Role::kWife)) return false;
  if (!fits_role(w, Role::kHusband) || !fits_role(h, Role::kWife)) return false;
  std::swap(mar->HUSBAND, mar->WIFE);
  out->push_back(mar_ref(mrin) + ": husband and wife changed places to fit their sexes");
  return true;
}

// A spouse named twice keeps the role its sex fits, the husband's when it fits both.
bool mend_double_spouse(DataSet& d, int mrin, MAR* mar, Lines* out) {
  if (mar->HUSBAND == 0 || mar->HUSBAND != mar->WIFE) return false;
  const int rin = mar->HUSBAND;
  if (fits_role(sex_of(d, rin), Role::kHusband)) {
    mar->WIFE = 0;
  } else {
    mar->HUSBAND = 0;
  }
  out->push_back(mar_ref(mrin) + ": " + ind_ref(rin) + " kept only one of husband and wife");
  return true;
}

// A spouse listed among the marriage's own children loses that child link.
bool mend_own_children(DataSet& d, int mrin, MAR* mar, Lines* out) {
  bool changed = false;
  for (int spouse : {static_cast<int>(mar->HUSBAND), static_cast<int>(mar->WIFE)}) {
    if (!lists_child(*mar, spouse)) continue;
    auto end = std::remove(mar->CHILD.begin(), mar->CHILD.end(), spouse);
    std::fill(end, mar->CHILD.end(), 0);
    IND ind;
    if (d.ind.get(spouse, &ind) && ind.PAR_MRIN == mrin) {
      ind.PAR_MRIN = 0;
      d.ind.put(spouse, ind);
    }
    out->push_back(ind_ref(spouse) + ": no longer a child of its own " + mar_ref(mrin));
    changed = true;
  }
  return changed;
}

// An individual whose parents' marriage is one of its own (without listing it) drops it.
void mend_own_parents(DataSet& d, Lines* out) {
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    IND ind;
    MAR mar;
    if (!d.ind.get(rin, &ind) || ind.PAR_MRIN == 0 || !d.mar.get(ind.PAR_MRIN, &mar)) continue;
    if (role_in(mar, rin) == Role::kNone) continue;
    out->push_back(ind_ref(rin) + ": dropped parents' " + mar_ref(ind.PAR_MRIN) +
                   ", its own marriage");
    ind.PAR_MRIN = 0;
    d.ind.put(rin, ind);
  }
}

void mend_addresses(DataSet& d, Lines* out) {
  for_each_stray_address(d, [&](int n, ADD& add, const std::string& why) {
    out->push_back("address " + std::to_string(n) + ": no longer names " + ind_ref(add.RIN) + why);
    add.RIN = 0;
    d.add.put(n, add);
  });
}

}  // namespace

// A spouse who is the other's parent. A spouse who is a child of this very marriage is
// reported as a child of its own marriage instead.
void check_married_to_child(DataSet& d, int mrin, const MAR& mar, Lines* out) {
  if (mar.HUSBAND == 0 || mar.WIFE == 0 || mar.HUSBAND == mar.WIFE) return;
  for (auto [parent, child] :
       {std::pair<int, int>{mar.HUSBAND, mar.WIFE}, std::pair<int, int>{mar.WIFE, mar.HUSBAND}}) {
    IND ind;
    if (!d.ind.get(child, &ind) || ind.PAR_MRIN == 0 || ind.PAR_MRIN == mrin) continue;
    const std::pair<int, int> parents = parents_of(d, child);
    if (parents.first == parent || parents.second == parent) {
      out->push_back(mar_ref(mrin) + ": " + ind_ref(parent) + " is married to its child " +
                     ind_ref(child));
    }
  }
}

void check_roles(DataSet& data, std::vector<std::string>* out) {
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    MAR mar;
    if (!data.mar.get(mrin, &mar)) continue;
    check_spouse_roles(data, mrin, mar, out);
    check_married_to_child(data, mrin, mar, out);
  }
  check_own_children(data, out);
  check_ancestry(data, out);
  check_addresses(data, out);
}

void repair_roles(DataSet& data, std::vector<std::string>* out) {
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    MAR mar;
    if (!data.mar.get(mrin, &mar)) continue;
    bool changed = mend_double_spouse(data, mrin, &mar, out);
    changed = mend_sexes(data, mrin, &mar, out) || changed;
    changed = mend_own_children(data, mrin, &mar, out) || changed;
    if (changed) data.mar.put(mrin, mar);
  }
  mend_own_parents(data, out);
  mend_addresses(data, out);
}

}  // namespace kledg
