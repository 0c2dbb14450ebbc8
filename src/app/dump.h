#pragma once
// kledg dump NAME [--json]: the records of one data file, one a line.

#include <ostream>
#include <string>
#include <vector>

#include "store/file_system.h"

namespace kledg {

// Prints the file's records to out; returns the exit status (messages go to err).
int run_dump(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err);

}  // namespace kledg
