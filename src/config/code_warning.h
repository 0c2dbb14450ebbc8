#pragma once
// The message for typed printer codes that hold a number above 255: such a number is no
// character, so it is left out of what goes to the printer, and the user is told which codes.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/records.h"

namespace kledg {

// The names of the printer's codes that hold a number above 255.
std::vector<std::string> codes_above_255(const PRT& printer);

// Shows "Codes above 255 are left out of: ..." with the code names; nothing when there are
// none.
void warn_codes_above_255(App& app, const std::vector<std::string>& names);

}  // namespace kledg
