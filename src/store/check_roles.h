#pragma once
// Findings about who plays which part in a family: spouses by role and sex, no one their own
// child or ancestor or married to their own child, and address entries that name a living
// individual. Part of the data-set checker and of its repair.

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// Appends one line per finding to *out.
void check_roles(DataSet& data, std::vector<std::string>* out);

// Mends the findings whose mend is unambiguous, appending one line per change to *out: a
// spouse named twice keeps the role its sex fits, husband and wife whose sexes are the wrong
// way round change places, a child link that makes someone a child of their own marriage is
// cut, and an address entry forgets an individual that is not there.
void repair_roles(DataSet& data, std::vector<std::string>* out);

}  // namespace kledg
