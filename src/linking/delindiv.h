#pragma once
// Deleting an individual after a Y/N confirmation.

#include <string>

#include "core/app.h"

namespace kledg {

// Shows rin and its display name and asks "Delete Individual (Y/N)?"; only Y or y deletes it
// (delete_individual), in one step with no wait for a key. Individual 1, and a RIN that cannot
// be read, are never offered: nothing is shown.
void DELINDIV(App& app, int rin, const std::string& display_name);

}  // namespace kledg
