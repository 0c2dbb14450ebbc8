#pragma once
// kledg check [--repair]: every broken invariant of the data set, one line each; with --repair
// the mends that lose nothing typed are made, printed and committed; with --dates the dates
// that cannot all be true are listed instead.

#include <ostream>
#include <string>
#include <vector>

#include "store/file_system.h"

namespace kledg {

// The data directory of a command-line verb: the configured one, or the current directory
// when it cannot be entered. Ends with "/".
std::string configured_data_dir(FileSystem& fs, const std::string& cwd);
// One line on err naming the data directory a verb opens, when oft.cfg names another directory
// than its own by its absolute path while its own holds a data set.
void tell_other_data_dir(FileSystem& fs, const std::string& cwd, std::ostream& err);

// Checks (and with --repair mends) the data set the configuration names, holding its lock.
// Returns 0 when the data set is clean (after the repair, with --repair; no impossible dates,
// with --dates), 1 when problems are left or it cannot be opened, 2 for arguments not
// understood.
int run_check(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
              std::ostream& out, std::ostream& err);

}  // namespace kledg
