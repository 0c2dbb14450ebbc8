#pragma once
// The tools' command-line verbs: kledg undo, kledg redo, kledg merge RIN1 RIN2,
// kledg duplicates, kledg relate RIN1 RIN2, kledg show RIN, kledg sources. Each opens and locks the
// data set of the configured data directory as the GEDCOM commands do.

#include <ostream>
#include <string>
#include <vector>

#include "store/file_system.h"

namespace kledg {

// True for the verbs run_tool takes.
bool is_tool_verb(const std::string& verb);

// Runs a verb; returns the exit status: 0 on success, 1 with a one-line message on err when
// nothing could be done, 2 for wrong arguments.
int run_tool(FileSystem& fs, const std::string& cwd, const std::string& verb,
             const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kledg
