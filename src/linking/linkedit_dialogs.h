#pragma once
// The two small dialogs of the linkage editor: which marriage to edit, and which individual
// to link to it.

#include "core/app.h"

namespace kledg {

// Asks "Enter MRIN:", starting from 0 (a new marriage). F3 looks for an individual with the
// name search and takes the MRIN of the first marriage, or of the one chosen in the list of
// marriages when there are more; the dialog stays open. Enter gives true with *mrin the number
// in the input; Esc gives false.
bool ask_mrin(App& app, int* mrin);

// Asks "Enter RIN:". F3 opens the name search with purpose (its checks refuse who cannot be
// linked there), and a chosen individual closes the dialog. Returns the RIN typed (Enter) or
// chosen; 0 on Esc.
int ask_link_rin(App& app, int purpose);

}  // namespace kledg
