#pragma once
// The "SELECT COUNTRY" menu: the national character set the printer is switched to.

#include <array>

#include "core/app.h"
#include "screen/window.h"

namespace kledg {

// The countries in menu order; country n (from 1) selects the printer's code 7 + n.
inline constexpr std::array<const char*, 8> kPrinterCountries = {
    "Denmark", "France", "Germany", "Italy", "Spain", "Sweden", "United Kingdom", "United States"};

// The menu at `at` (its top-left corner): Enter stores the chosen country as its number, "-"
// and its name ("7-United Kingdom") in the configuration (saved) and closes; Esc closes.
void select_country(App& app, Position at);

}  // namespace kledg
