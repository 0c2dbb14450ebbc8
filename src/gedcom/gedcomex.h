#pragma once
// GEDCOMEX: the "GEDCOM Export Utility" screen of the Utilities menu.

#include "core/app.h"

namespace kledg {

// Asks for a file name and exports the data set to it on F9, as often as asked; F1 shows help
// topic 39, Esc returns.
void GEDCOMEX(App& app);

}  // namespace kledg
