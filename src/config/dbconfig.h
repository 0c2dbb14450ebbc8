#pragma once
// The program configuration: printer, port, country, pedigree line character and user flags.

#include "core/app.h"

namespace kledg {

// The "PROGRAM CONFIGURATION" window. Each choice stores what is taken in it at once; leaving
// with Esc prepares the selected printer's codes (configuration fields 6-12) for the reports.
void DBCONFIG(App& app);

}  // namespace kledg
