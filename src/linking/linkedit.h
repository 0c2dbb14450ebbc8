#pragma once
// The linkage editor.

#include "core/app.h"

namespace kledg {

// Edits the links of one marriage record: asks which marriage (0 makes a new, empty one),
// then links and unlinks its father, mother and children, both ways at once.
void LINKEDIT(App& app);

}  // namespace kledg
