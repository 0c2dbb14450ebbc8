#pragma once
// The "PRINTER SETUP" window: a printer's name and its fifteen typed codes.

#include "core/app.h"
#include "store/records.h"

namespace kledg {

// Edits the printer until Esc, which takes the name and all fifteen codes as they stand;
// returns true when that changed the record. Codes that hold a number above 255 are pointed
// out before the window closes.
bool edit_printer(App& app, PRT* printer);

}  // namespace kledg
