#pragma once
// Merging two places: every reference to the secondary place is turned into a reference to
// the primary one, and the secondary record is freed for the next new place.

#include "core/app.h"

namespace kledg {

// Chooses the primary, then the secondary place, confirms with "Merge the two Place Names
// (Y/N)?" and merges in one command, showing which record it is fixing; then starts again.
// Esc in either list leaves.
void MERGEPL(App& app);

}  // namespace kledg
