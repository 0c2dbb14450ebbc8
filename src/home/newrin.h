#pragma once
// Asking for a RIN.

#include "core/app.h"

namespace kledg {

// Asks "Enter RIN:" until the number names an existing individual that is not deleted;
// returns it, or 0 when the user pressed Esc.
int NEWRIN(App& app);

}  // namespace kledg
