#pragma once
// The user (submitter) information window.

#include "core/app.h"

namespace kledg {

// Edits record 1 of userid.dat; Esc saves.
void USERID(App& app);

}  // namespace kledg
