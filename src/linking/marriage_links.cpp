#include "linking/marriage_links.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "linking/slot_lists.h"
#include "store/roles.h"
#include "store/text.h"

namespace kledg {

namespace {

int16_t& spouse_field(MAR& marriage, Parent parent) {
  return parent == Parent::kFather ? marriage.HUSBAND : marriage.WIFE;
}

// Reads the individual a typed or chosen RIN names, refusing what cannot be linked.
LinkResult read_linkable(Table<IND>& ind, int rin, IND* person) {
  if (rin < 1 || rin > ind.count() || !ind.get(rin, person)) return LinkResult::kNoIndividual;
  // A deleted record must stay blank: an MRIN written into it would come back as a link to
  // an individual who no longer exists.
  if (is_deleted(*person)) return LinkResult::kErased;
  return LinkResult::kLinked;
}

// The first slot holding 0 in a packed list; nullptr when the list is full.
template <size_t N>
int16_t* first_free(std::array<int16_t, N>& slots) {
  for (int16_t& slot : slots) {
    if (slot == 0) return &slot;
  }
  return nullptr;
}

// A new parent of the marriage's children must be none of them nor below any of them.
LinkResult parent_fits_children(DataSet& data, const MAR& marriage, int rin) {
  for (int16_t child : marriage.CHILD) {
    if (child == 0) break;
    if (child == rin) return LinkResult::kOwnChild;
    if (is_ancestor_or_self(data, child, rin)) return LinkResult::kOwnAncestor;
  }
  return LinkResult::kLinked;
}

// The two parents of rin through its parents' marriage (0 for none).
std::pair<int, int> parents_of(DataSet& data, int rin) {
  IND ind;
  MAR mar;
  if (rin == 0 || !data.ind.get(rin, &ind) || ind.PAR_MRIN == 0 ||
      !data.mar.get(ind.PAR_MRIN, &mar))
    return {0, 0};
  return {mar.HUSBAND, mar.WIFE};
}

bool is_parent_of(DataSet& data, int parent, int child) {
  if (parent == 0 || child == 0) return false;
  const std::pair<int, int> p = parents_of(data, child);
  return p.first == parent || p.second == parent;
}

// Whether rin is married to one of these individuals (a marriage of rin names one as spouse).
bool married_to_one_of(DataSet& data, const IND& person, int rin, const std::vector<int>& others) {
  for (int16_t m : person.MRIN) {
    MAR mar;
    if (m == 0 || !data.mar.get(m, &mar)) continue;
    const int spouse = mar.HUSBAND == rin ? mar.WIFE : mar.HUSBAND;
    if (spouse != 0 && std::find(others.begin(), others.end(), spouse) != others.end()) return true;
  }
  return false;
}

}  // namespace

LinkResult link_parent(DataSet& data, int mrin, Parent parent, int rin) {
  MAR marriage;
  if (!data.mar.get(mrin, &marriage)) return LinkResult::kNoMarriage;
  if (spouse_field(marriage, parent) != 0) return LinkResult::kOccupied;
  IND person;
  LinkResult readable = read_linkable(data.ind, rin, &person);
  if (readable != LinkResult::kLinked) return readable;
  const Role role = parent == Parent::kFather ? Role::kHusband : Role::kWife;
  if (role_in(marriage, rin) != Role::kNone) return LinkResult::kBothSpouses;
  if (!fits_role(person.SEX, role)) return LinkResult::kWrongSex;
  LinkResult family = parent_fits_children(data, marriage, rin);
  if (family != LinkResult::kLinked) return family;
  // Nobody marries their own parent or child, nor becomes the parent of their spouse.
  const int other = parent == Parent::kFather ? marriage.WIFE : marriage.HUSBAND;
  std::vector<int> children;
  for (int16_t c : marriage.CHILD) {
    if (c != 0) children.push_back(c);
  }
  if (is_parent_of(data, rin, other) || is_parent_of(data, other, rin) ||
      married_to_one_of(data, person, rin, children))
    return LinkResult::kParentSpouse;
  int16_t* slot = first_free(person.MRIN);
  if (slot == nullptr) return LinkResult::kMarriagesFull;

  fix_blank_sex(&person, role);
  *slot = static_cast<int16_t>(mrin);
  spouse_field(marriage, parent) = static_cast<int16_t>(rin);
  data.ind.put(rin, person);
  data.mar.put(mrin, marriage);
  return LinkResult::kLinked;
}

LinkResult link_child(DataSet& data, int mrin, int rin) {
  MAR marriage;
  if (!data.mar.get(mrin, &marriage)) return LinkResult::kNoMarriage;
  IND child;
  LinkResult readable = read_linkable(data.ind, rin, &child);
  if (readable != LinkResult::kLinked) return readable;
  if (child.PAR_MRIN != 0) return LinkResult::kHasParents;
  if (role_in(marriage, rin) != Role::kNone) return LinkResult::kOwnChild;
  for (int spouse : {static_cast<int>(marriage.HUSBAND), static_cast<int>(marriage.WIFE)}) {
    if (is_ancestor_or_self(data, rin, spouse)) return LinkResult::kOwnAncestor;
  }
  // Nor a child of their own spouse.
  if (married_to_one_of(data, child, rin, {marriage.HUSBAND, marriage.WIFE}))
    return LinkResult::kParentSpouse;
  int16_t* slot = first_free(marriage.CHILD);
  if (slot == nullptr) return LinkResult::kChildrenFull;

  *slot = static_cast<int16_t>(rin);
  child.PAR_MRIN = static_cast<int16_t>(mrin);
  data.ind.put(rin, child);
  data.mar.put(mrin, marriage);
  return LinkResult::kLinked;
}

bool unlink_parent(DataSet& data, int mrin, Parent parent) {
  MAR marriage;
  if (!data.mar.get(mrin, &marriage)) return false;
  const int rin = spouse_field(marriage, parent);
  if (rin == 0) return false;
  IND person;
  if (data.ind.get(rin, &person) && close_marriage_slot(person, mrin)) data.ind.put(rin, person);
  spouse_field(marriage, parent) = 0;
  data.mar.put(mrin, marriage);
  return true;
}

bool unlink_child(DataSet& data, int mrin, int slot) {
  MAR marriage;
  if (slot < 1 || slot > 20 || !data.mar.get(mrin, &marriage)) return false;
  const int rin = marriage.CHILD[slot - 1];
  if (rin == 0) return false;
  IND child;
  // A child that names other parents keeps them: only this marriage's side is undone.
  if (data.ind.get(rin, &child) && child.PAR_MRIN == mrin) {
    child.PAR_MRIN = 0;
    data.ind.put(rin, child);
  }
  // The slot itself closes, even when the same RIN stands in an earlier one as well.
  std::move(marriage.CHILD.begin() + slot, marriage.CHILD.end(), marriage.CHILD.begin() + slot - 1);
  marriage.CHILD.back() = 0;
  data.mar.put(mrin, marriage);
  return true;
}

std::string link_message(LinkResult result) {
  switch (result) {
    case LinkResult::kErased:
      return "This RIN has been erased!";
    case LinkResult::kHasParents:
      return "This person already has parents.";
    case LinkResult::kMarriagesFull:
      return "This person already has 8 marriages.";
    case LinkResult::kChildrenFull:
      return "This marriage already has 20 children.";
    case LinkResult::kBothSpouses:
      return "This person is already the other spouse.";
    case LinkResult::kWrongSex:
      return kRoleMismatch;
    case LinkResult::kOwnChild:
      return "No one can be a child of their own marriage.";
    case LinkResult::kOwnAncestor:
      return "No one can be their own ancestor.";
    case LinkResult::kParentSpouse:
      return "No one can be married to their own parent or child.";
    default:
      return "";
  }
}

}  // namespace kledg
