#pragma once
// Family links as the drawn charts follow them: only live records count, so a link into a
// deleted or missing record draws nobody rather than failing.

#include <vector>

#include "store/data_set.h"

namespace kledg {

struct Parents {
  int mrin = 0;  // the parents' marriage; 0 when none is recorded
  int father = 0;
  int mother = 0;
};

// The parents of a live individual through IND::PAR_MRIN.
Parents parents_of(const DataSet& d, int rin);

// The individual's marriages that are live records: IND::MRIN entries up to the first 0.
std::vector<int> marriages_of(const DataSet& d, int rin);

// The other partner of a marriage, by the slot rin holds in it (husband or wife); 0 when the
// other slot is empty or holds nobody live.
int partner_in(const DataSet& d, int mrin, int rin);

// The live children of a marriage in their stored order, up to the first empty slot.
std::vector<int> children_of(const DataSet& d, int mrin);

}  // namespace kledg
