#pragma once
// The "SELECT PRINTER PORT" menu.

#include <array>

#include "core/app.h"
#include "screen/window.h"

namespace kledg {

// The ports in menu order.
inline constexpr std::array<const char*, 5> kPrinterPorts = {"LPT1", "LPT2", "LPT3", "COM1",
                                                             "COM2"};

// The menu at `at` (its top-left corner): Enter stores the chosen port in the configuration
// (saved) and closes; Esc closes.
void select_port(App& app, Position at);

}  // namespace kledg
