#pragma once
// Deleting a marriage record: the spouses and children stay, only the links go.

#include "store/data_set.h"

namespace kledg {

// Takes mrin out of its husband's and wife's marriage slots (closing the gap), gives its
// children no parents, and clears the record in place (husband, wife, dates, anniversary,
// place and temple blank or 0, no children); the MRIN stays, as an empty marriage. All writes
// are made together in memory. Returns false (writing nothing) when mrin cannot be read.
bool delete_marriage(DataSet& data, int mrin);

}  // namespace kledg
