#pragma once
// Deleting an individual: its links are taken out of the marriages around it, its notes are
// released and its record becomes a deleted record that the next new individual reuses.

#include "store/data_set.h"

namespace kledg {

// In order: each of rin's marriages loses rin as husband or wife and its date, anniversary,
// place, sealing date and temple; a marriage left with neither spouse also loses its children
// (their PAR_MRIN becomes 0). Rin leaves its parents' child list (the gap closes). Its notes
// chain is released (ten lines at most). Its record becomes "@^@" with every other field blank
// or 0. All writes are made together in memory. Returns false (writing nothing) when rin cannot
// be read.
bool delete_individual(DataSet& data, int rin);

}  // namespace kledg
