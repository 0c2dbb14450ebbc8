#pragma once
// Finding the data directory at start-up.

#include <string>

#include "store/config.h"
#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

// The data directory the configuration names, absolute and ending with "/"; the configuration's
// own directory when that one cannot be entered.
std::string configured_dir(const Config& config);

// Reads the configuration and checks that its data directory can be entered. If it cannot,
// the current directory becomes the data directory and that is saved in the configuration; the
// current directory named by its absolute path is saved as "./", so a copy of the directory
// opens itself. *data_dir receives the data directory, absolute and ending with "/".
Status find_data_dir(Config& config, std::string* data_dir);

// The line that says which directory is opened when the configuration names, by its absolute
// path, a data directory other than its own directory while its own directory holds a data set
// (a copy of a directory whose oft.cfg was written before "./" was stored); "" otherwise.
std::string other_data_dir_notice(FileSystem& fs, const Config& config, const std::string& dir);

}  // namespace kledg
