#pragma once
// kledg import FILE and kledg export FILE: the GEDCOM import and export of the Utilities menu
// without screens, on the data set of the configured data directory. The data directory is
// locked while they run; the import commits once, at its end, so a failure leaves the data set
// as it was.

#include <ostream>
#include <string>
#include <vector>

#include "store/file_system.h"

namespace kledg {

// Each returns the exit status: 0 on success, 1 with a one-line message on err otherwise (2 for
// wrong arguments). cwd is the current directory, absolute; progress draws a progress bar on
// err (for a terminal).
int run_import(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, bool progress);
int run_export(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, bool progress);

}  // namespace kledg
