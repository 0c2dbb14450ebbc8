#pragma once
// The "SET USER FLAGS" window: the captions and descriptions of the four yes/no flags of an
// individual (configuration fields 13-20).

#include "core/app.h"

namespace kledg {

// Four rows of a 4-character caption and a 30-character description; the cursor goes through
// the eight entries and wraps from the last to the first. Esc saves them and closes.
void set_user_flags(App& app);

}  // namespace kledg
