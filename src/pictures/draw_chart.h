#pragma once
// Draw Chart on the Tools menu: the chart's kind, RIN, generations, format, paper and file name
// in one window; F9 draws it and says which files were written.

#include "core/app.h"

namespace kledg {

void DRAWCHART(App& app);

}  // namespace kledg
