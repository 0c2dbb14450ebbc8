#pragma once
// Dates typed before the editors laid them out ("3 Feb 1870", "1850") read wrongly in every
// list; the repair lays them into the 11-character form.

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// Lays every stored date of individuals and marriages into the 11-character form, appending
// one line per changed date to *changes. A date that already reads right (at most the case of
// its month differs) and text that is not a date are left as they are.
void normalise_stored_dates(DataSet& data, std::vector<std::string>* changes);

}  // namespace kledg
