#pragma once
// Stored dates that a cut at 11 characters may have made (the date entries once took no more):
// text that is no date and fills all 11 characters ("12 March 18" from "12 March 1850"), and a
// three-digit year that is the start of a four-digit year of the same record ("12 Sep  185"
// beside a death in 1910), which no true date can be.

#include <vector>

#include "store/data_set.h"
#include "tools/date_check.h"

namespace kledg {

// The findings in RIN order, then the marriages' in MRIN order.
std::vector<DateFinding> find_cut_dates(const DataSet& data);

}  // namespace kledg
