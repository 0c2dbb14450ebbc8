#pragma once
// Finding the data directory at start-up.

#include <string>

#include "store/config.h"
#include "store/status.h"

namespace kledg {

// Reads the configuration and checks that its data directory can be entered. If it cannot,
// the current directory becomes the data directory and that is saved in the configuration.
// *data_dir receives the data directory, absolute and ending with "/".
Status find_data_dir(Config& config, std::string* data_dir);

}  // namespace kledg
