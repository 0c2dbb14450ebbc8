#pragma once
// GEDCOMIN: the "GEDCOM Import Utility" screen of the Utilities menu.

#include "core/app.h"

namespace kledg {

// Asks for a file name and imports that file into the data set on F9, as often as asked; F1
// shows help topic 38, Esc returns. What could not be carried is listed in import.log in the
// data directory.
void GEDCOMIN(App& app);

}  // namespace kledg
