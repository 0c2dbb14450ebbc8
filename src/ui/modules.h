#pragma once
// The parts of the program that need large libraries (cairo and pango for the drawn charts,
// libzip for GEDZIP archives) are loadable modules in ../lib/kledg/ beside the executable, so
// that starting the program does not load those libraries: a module is loaded when its feature
// is first used.

#include <string>

#include "store/status.h"

namespace kledg {

// The path of the installed module name ("draw" gives PREFIX/lib/kledg/draw.so); empty when
// the executable cannot be found.
std::string installed_module_path(const char* name);

// The address of the function entry in the module at path into *address, the module loaded on
// first use and kept loaded. When the module cannot be loaded or lacks entry, an error whose
// message is unavailable (as "Drawn charts are not available"), then what is missing and where
// it was looked for.
Status load_module(const std::string& path, const char* entry, const char* unavailable,
                   void** address);

}  // namespace kledg
