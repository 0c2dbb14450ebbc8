#pragma once
// New orders of a marriage's children and of an individual's marriages: the check of the typed
// order numbers and the writes that follow it.

#include <vector>

#include "store/data_set.h"

namespace kledg {

// True when the numbers are a permutation of 1..n (n = their count). Row by row, each number
// takes its position when that lies in 1..n and is not yet taken; 0 (a blank input), a number
// above n or a repeat fails at once. No numbers at all pass.
bool is_order_permutation(const std::vector<int>& numbers);

// The children shown on the rows (rins[i], in their current slot order) go to the slots
// order[i] of marriage mrin; slots n+1 to 20 become 0; the marriage is rewritten. Writes
// nothing and returns false when order is no permutation, mrin cannot be read, or the rows are
// not exactly the marriage's children.
bool save_child_order(DataSet& data, int mrin, const std::vector<int>& rins,
                      const std::vector<int>& order);

// The marriages shown on the rows (mrins[i]) go to the marriage slots order[i] of individual
// rin, which is read again and rewritten; the spouses' own slot orders stay as they are. Writes
// nothing and returns false when order is no permutation, rin cannot be read, or the rows are
// not exactly the individual's marriages.
bool save_marriage_order(DataSet& data, int rin, const std::vector<int>& mrins,
                         const std::vector<int>& order);

}  // namespace kledg
