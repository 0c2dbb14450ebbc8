#pragma once
// Deleting a place: the record is removed and every reference to it cleared.

#include "core/app.h"

namespace kledg {

// The place list "SELECT PLACE NAME TO DELETE"; Enter asks "Delete this name (Y/N)?" and only
// Y or y deletes. Individuals' birth, christening, death and burial places and marriages'
// places that named it become 0, all in one command.
void DELPLACE(App& app);

}  // namespace kledg
