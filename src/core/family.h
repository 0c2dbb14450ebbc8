#pragma once
// Family group loading: fills the family group table for a key individual and one of its
// marriages.

#include "core/app.h"

namespace kledg {

// Fills the positions it finds: 1 the key individual, 2 the spouse of its marriage number
// (1-8), 3-4 its parents, 5-24 the children of that marriage. The caller clears the table first.
void LOADFAMILY(App& app, int rin, int marriage_number);

}  // namespace kledg
