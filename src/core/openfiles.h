#pragma once
// Start-up: finding the data directory and opening its data set.

#include "core/app.h"

namespace kledg {

// Reads the configuration, falls back to the current directory when the data directory cannot
// be entered (saving that), and opens the data set of the data directory unless it is open.
Status OPENFILES(App& app);

}  // namespace kledg
