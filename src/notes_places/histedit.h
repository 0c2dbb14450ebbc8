#pragma once
// The notes editor: the ten lines of an individual's history notes.

#include <string>

#include "core/app.h"

namespace kledg {

// Edits the notes of rin, shown under its display name; Esc saves all ten lines. The chain is
// created (or lengthened to ten lines) on opening. When history.dat cannot take the lines, a
// message says so and nothing is written; an individual that cannot be read, or a deleted one,
// opens nothing.
void HISTEDIT(App& app, int rin, const std::string& display_name);

}  // namespace kledg
