/*
 * Settles who is husband and who is wife, and searches upwards through parents' marriages. Record
 * number 0 means no one, so it never matches a spouse slot or an ancestor. A sex other than "M" or
 * "F" fits either role, and choose_roles leaves its verdict to fits_role.
 */
#include "store/roles.h"

#include <vector>

namespace kledg {

int other_spouse(const MAR& mar, int rin) {
  if (rin == 0) return 0;
  if (mar.HUSBAND == rin) return mar.WIFE;
  if (mar.WIFE == rin) return mar.HUSBAND;
  return 0;
}

Role role_in(const MAR& mar, int rin) {
  if (rin != 0 && mar.HUSBAND == rin) return Role::kHusband;
  if (rin != 0 && mar.WIFE == rin) return Role::kWife;
  return Role::kNone;
}

bool fits_role(const Str<1>& sex, Role role) {
  if (role == Role::kHusband) return !(sex == "F");
  if (role == Role::kWife) return !(sex == "M");
  return true;
}

const char* role_sex(Role role) {
  if (role == Role::kHusband) return "M";
  if (role == Role::kWife) return "F";
  return " ";
}

void fix_blank_sex(IND* ind, Role role) {
  if (ind->SEX.clip().empty() && role != Role::kNone) ind->SEX = role_sex(role);
}

bool choose_roles(int a, const Str<1>& a_sex, int b, const Str<1>& b_sex, int* husband, int* wife) {
  if (a == b) return false;
  // With a "F" and b blank, no test holds and b becomes husband. With both "M", a stays husband
  // and fits_role then refuses b as wife.
  const bool a_husband = a_sex == "M" || b_sex == "F" || !(a_sex == "F" || b_sex == "M");
  *husband = a_husband ? a : b;
  *wife = a_husband ? b : a;
  const Str<1>& h_sex = a_husband ? a_sex : b_sex;
  const Str<1>& w_sex = a_husband ? b_sex : a_sex;
  return fits_role(h_sex, Role::kHusband) && fits_role(w_sex, Role::kWife);
}

bool is_ancestor_or_self(DataSet& data, int ancestor, int rin) {
  if (ancestor == 0 || rin == 0) return false;
  std::vector<bool> seen(data.ind.count() + 1, false);
  std::vector<int> todo{rin};
  while (!todo.empty()) {
    int at = todo.back();
    todo.pop_back();
    if (at == ancestor) return true;
    // Drops the 0 of an absent spouse and any number already visited, so a cycle in the parent
    // links still ends.
    if (at <= 0 || at > data.ind.count() || seen[at]) continue;
    seen[at] = true;
    IND ind;
    MAR mar;
    if (!data.ind.get(at, &ind) || ind.PAR_MRIN == 0 || !data.mar.get(ind.PAR_MRIN, &mar)) continue;
    todo.push_back(mar.HUSBAND);
    todo.push_back(mar.WIFE);
  }
  return false;
}

}  // namespace kledg
