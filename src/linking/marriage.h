#pragma once
// The marriage editor.

#include "core/app.h"

namespace kledg {

// Edits marriage slot (1-8) of individual rin, creating the marriage with a new spouse when
// the slot is empty.
void MARRIAGE(App& app, int rin, int slot);

}  // namespace kledg
