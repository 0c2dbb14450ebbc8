#pragma once
// Creating a marriage together with a new spouse.

#include "core/app.h"

namespace kledg {

// Asks for a new spouse of rin in the individual editor, writes a new marriage of the two
// (the individual of sex "M" is the husband, any other, "?" too, the wife) and puts its MRIN
// into the first free marriage slot of both, as the editor creates the spouse. Returns the
// MRIN; 0 when nothing was created (rin cannot be read, the editor was left with nothing
// typed, or marriage.dat is full, which a message box says).
int create_marriage(App& app, int rin);

}  // namespace kledg
