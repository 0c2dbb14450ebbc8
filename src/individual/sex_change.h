#pragma once
// A change of sex that keeps every marriage's husband male and its wife female: each marriage
// whose role no longer fits turns round, and each spouse that then holds the other role takes
// its sex, through that spouse's other marriages in turn, as far as the change reaches.

#include <map>
#include <string>

#include "store/data_set.h"
#include "store/roles.h"

namespace kledg {

struct SexChange {
  bool fits = true;              // false: some individual would need both sexes
  std::map<int, IND> people;     // spouses whose sex changes, by RIN (never the individual)
  std::map<int, MAR> marriages;  // marriages that turn round, by MRIN
};

// What giving individual rin (whose record is ind) the sex new_sex takes. With no marriage
// to turn round, marriages is empty.
SexChange plan_sex_change(DataSet& data, int rin, const IND& ind, const std::string& new_sex);

// Whether one of the marriages of rin (whose record is ind) gives it the role.
bool holds_role(DataSet& data, int rin, const IND& ind, Role role);

// Writes the spouses and marriages of a change that fits.
void apply_sex_change(DataSet& data, const SexChange& change);

}  // namespace kledg
