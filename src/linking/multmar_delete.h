#pragma once
// The window that confirms and carries out the deletion of a marriage record.

#include "core/app.h"

namespace kledg {

// Shows marriage mrin (husband, wife, number of children) and asks "Delete this marriage
// [y/n]:"; only y or Y deletes it (delete_marriage), in one step. F1 shows help and asks
// again. Returns true when the marriage was deleted.
bool delete_marriage_window(App& app, int mrin);

}  // namespace kledg
