#pragma once
// The confirmation before a printer is deleted.

#include <string>

#include "core/app.h"

namespace kledg {

// "Delete Printer" with the name (20 characters) and "[Y/N]:"; true only for Y (or y).
bool confirm_delete_printer(App& app, const std::string& name);

}  // namespace kledg
