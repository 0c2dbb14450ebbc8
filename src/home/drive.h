#pragma once
// Choosing the data directory, and emptying the data set.

#include <string>

#include "core/app.h"

namespace kledg {

// The "SELECT DRIVE AND DIRECTORY" window. Returns 1 when a directory was selected and
// opened, else 0. The command string argument is not used.
int DRIVE(App& app, const std::string& command);

// The "CREATE EMPTY DATA FILES" window: empties the data set after a Y.
void DATAFILE(App& app);

}  // namespace kledg
