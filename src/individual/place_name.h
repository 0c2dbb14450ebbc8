#pragma once
// The place picker and the reading of typed place entries.

#include <string>

#include "core/app.h"

namespace kledg {

// Lists place names (mode 1 alphabetically from the typed text, mode 2 by record number) and
// returns the chosen name, or "" when nothing was chosen. *picked (when given) receives the
// chosen record's number, 0 for none: places may share a name, so callers link the record.
std::string PLACE_NAME(App& app, const std::string& text, int mode, int* picked = nullptr);

// The place reference for a typed place entry: a record number that names a place, a name
// that exists (exact, through the place key), or a new place. 0 for a blank entry or an
// unknown number; 0 after a message for the mark of a freed record. When a new place cannot
// be added because the file is full, *full is set and 0 is returned.
int place_reference(App& app, const std::string& typed, bool* full);

// The text a place entry shows for a reference: the name, or blank when it does not resolve.
std::string place_text(App& app, int place);

}  // namespace kledg
