#pragma once
// The help viewer: the manual in a scrolling window, opened at a screen's topic.

#include "core/app.h"

namespace kledg {

// Shows the manual from the line of help topic 1-43; F2 index, F3 line number, F4 search.
void HELPER(App& app, int topic);

}  // namespace kledg
