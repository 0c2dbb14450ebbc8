#pragma once
// The list of an individual's marriages: choosing one, adding one, deleting one.

#include "core/app.h"

namespace kledg {

// Modes of the list.
constexpr int kMultMarAddRow = 0;    // the first free slot shows "--Add Marriage--"
constexpr int kMultMarNoAddRow = 1;  // it shows an empty row (Enter there still adds)

// Lists the marriages of rin. Enter on a marriage returns its slot (1-8); Enter on the first
// free slot adds a marriage through the marriage editor and Del on a marriage opens the
// deletion window, both staying in the list; Esc returns 0. Returns 0 at once when rin cannot
// be read.
int MULTMAR(App& app, int rin, int mode);

}  // namespace kledg
