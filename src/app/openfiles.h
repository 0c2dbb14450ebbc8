#pragma once
// Start-up: finding the data directory and opening its data set.

#include "app/app.h"

namespace kledg {

// Reads the configuration, falls back to the current directory when the data directory cannot
// be entered (saving that), and opens the data set of the data directory unless it is open.
Status OPENFILES(App& app);

// The program: OPENFILES, then the home screen, then the last commit. A failure is returned
// for the caller to report once the terminal is given back.
Status KLEDG(App& app);

}  // namespace kledg
