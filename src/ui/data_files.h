#pragma once
// Files the program brings along (the manual, the help index, the printer definitions): the
// copy in the current directory wins, otherwise the installed copy is used.

#include <string>

#include "store/file_system.h"

namespace kledg {

// The directory under_prefix (as "share/kledg") of the installation the running executable
// belongs to, the prefix being the directory above the executable's own; ending with "/",
// empty when the executable cannot be found.
std::string installed_dir(const char* under_prefix);

// The directory of the installed data files, ../share/kledg/ next to the running executable,
// ending with "/"; empty when the executable cannot be found.
std::string installed_data_dir();

// The path of the data file name: cwd/name when it exists there (cwd absolute, without a
// trailing "/"), else the installed copy when that exists; empty when neither does.
std::string find_data_file(FileSystem& fs, const std::string& cwd, const char* name);

}  // namespace kledg
