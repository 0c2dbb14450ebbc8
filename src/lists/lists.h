#pragma once
// The list reports of the whole database.

#include "app/app.h"

namespace kledg {

// The individual list: mode 1 in name order ("ALPHA INDIVIDUAL LIST", rinrpt1.rpt), mode 2 in
// RIN order ("RIN SORTED LIST", rinrpt2.rpt); F3 writes it with places, F4 with user flags.
void RINRPT(App& app, int mode);

// The marriage list in MRIN order (mrinrpt.rpt).
void MRINRPT(App& app);

}  // namespace kledg
