#pragma once
// Who counts as living, so that a site published from the data set can keep them private.

#include <vector>

#include "store/data_set.h"

namespace kledg {

// By RIN (index 0 unused): true for a live individual who counts as living in current_year.
// A person is living when no death or burial is recorded and they were born (or christened)
// less than 100 years ago; without such a date, when a child was born or a marriage took place
// less than 80 years ago; with no dated fact at all, when a child counts as living by the same
// rule.
std::vector<bool> living_people(const DataSet& d, int current_year);

}  // namespace kledg
