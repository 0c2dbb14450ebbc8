#pragma once
// Mends what the checker finds, as far as that can be done without losing anything a user
// typed: dates are laid into their 11-character form, derived values are recomputed, slot gaps
// closed, references to records that do not exist dropped (notes pointers off the file too),
// notes chains that come round to their own lines ended, and back links added where the other
// side is unambiguous. Everything else (a deleted individual with fields left, a notes chain
// longer than ten lines or shared, a link that two records claim) is left for a person to
// judge.

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// Makes the mends in memory and returns one line for each change made, with the record
// numbers involved; nothing is written to disk.
std::vector<std::string> repair_data_set(DataSet& data);

}  // namespace kledg
