#pragma once
// The small menus of the configuration (port and country): a list of choices under a title,
// opened beside the choice that calls it.

#include <string>
#include <vector>

#include "core/app.h"
#include "screen/window.h"

namespace kledg {

// Shows the choices in a double-lined window whose top-left corner (shadow included) is at
// `at`, with the bar on choice `bar`. Up, Down, Home and End move the bar; Enter returns the
// choice (from 0); Esc returns -1.
int pick_menu(App& app, Position at, const std::string& title,
              const std::vector<std::string>& choices, int bar);

}  // namespace kledg
