#pragma once
// The marriage order editor.

#include "core/app.h"

namespace kledg {

// Lets the user renumber the marriages of rin and on F9 saves the new order in rin's
// IND::MRIN (the spouses' own orders stay); Esc leaves without a change. Nothing is shown
// when rin cannot be read. The caller shows marriage slot 1 afterwards.
void ORDERMAR(App& app, int rin);

}  // namespace kledg
