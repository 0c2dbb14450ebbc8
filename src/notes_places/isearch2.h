#pragma once
// The individual-places search of the database search: the individuals that refer to one
// chosen place.

#include "core/app.h"

namespace kledg {

// F6 chooses the place through the place picker; F3 searches from the first individual, F4
// on from the last one examined (from the first when nothing was searched yet); without a
// chosen place F3 and F4 do nothing. A hit shows the individual and which of its birth,
// christening, death and burial places it is. Nothing is written.
void ISEARCH2(App& app);

}  // namespace kledg
