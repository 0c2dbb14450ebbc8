#pragma once
// A change of sex reaches the individual's own marriages and spouses only: each of its
// marriages whose role no longer fits turns round, and each spouse then holding the other role
// takes the sex of that role. A spouse married elsewhere in the role it had stops the change,
// since that marriage would then hold a husband who is not male or a wife who is not female.

#include <map>
#include <string>

#include "store/data_set.h"
#include "store/roles.h"

namespace kledg {

struct SexChange {
  bool fits = true;                  // false: a spouse's other marriage stops the change
  int blocking_spouse = 0;           // that spouse's RIN
  Role blocking_role = Role::kNone;  // the role it holds in that other marriage
  std::map<int, IND> people;         // spouses whose sex changes, by RIN (never the individual)
  std::map<int, MAR> marriages;      // marriages that turn round, by MRIN
};

// What giving individual rin (whose record is ind) the sex new_sex takes. With no marriage
// to turn round, marriages is empty.
SexChange plan_sex_change(DataSet& data, int rin, const IND& ind, const std::string& new_sex);

// The message that refuses a change that does not fit, naming the spouse that stops it.
std::string sex_change_refusal(DataSet& data, const SexChange& change);

// Whether one of the marriages of rin (whose record is ind) gives it the role.
bool holds_role(DataSet& data, int rin, const IND& ind, Role role);

// Writes the spouses and marriages of a change that fits.
void apply_sex_change(DataSet& data, const SexChange& change);

}  // namespace kledg
