#pragma once
// The family tree chooser.

#include "core/app.h"

namespace kledg {

// Draws four generations from rin and lets the user walk them: Up to the father, Down to the
// mother, Left back to the child (from the root down to a child through the marriage list and
// the child list), the tree shifting past the fourth generation. Returns the RIN chosen with
// Enter, or 0 on Esc. Going down leaves the chosen family loaded in the family group table.
int CHTREE(App& app, int rin);

}  // namespace kledg
