#pragma once
// The one-line window for the character that draws the lines of pedigree-style charts.

#include "core/app.h"
#include "screen/window.h"

namespace kledg {

// "Enter pedigree line codes:" with the configured character, in a window at `at` (its
// top-left corner); Enter saves it, Esc closes without saving.
void set_pedigree_line(App& app, Position at);

}  // namespace kledg
