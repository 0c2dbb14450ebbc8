#pragma once
// The kept GEDCOM lines (kept.dat) against the records they belong to: lines of individuals
// that are deleted or missing, of marriages no one is in, of own records without their first
// line; citations and other pointers to records that are not there; place references to
// places that are not there; pieces of text that follow no line.

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

void check_kept(DataSet& data, std::vector<std::string>* out);
// Mends them: the lines of missing owners and the pointers to missing records (each with the
// lines under it) are removed; a place reference to a missing place becomes none.
void repair_kept(DataSet& data, std::vector<std::string>* out);

}  // namespace kledg
