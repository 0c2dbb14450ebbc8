#pragma once
// Renaming a place: every individual and marriage that refers to it shows the new name, since
// they hold only its record number.

#include "core/app.h"

namespace kledg {

// The place list "SELECT PLACE NAME TO EDIT"; Enter opens the name for editing.
void EDITPL(App& app);

}  // namespace kledg
