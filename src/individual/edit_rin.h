#pragma once
// The individual editor.

#include <string>

#include "core/app.h"

namespace kledg {

// Edits individual rin, or creates one when rin is 0 (reusing a deleted record). title is shown
// centred on row 3; sex_default fills a blank sex. Returns the RIN edited or created (0 when
// none could be created); app.new_individual tells whether one was created.
int EDIT_RIN(App& app, int rin, const std::string& title, const std::string& sex_default);

}  // namespace kledg
