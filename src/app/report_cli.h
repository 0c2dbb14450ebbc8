#pragma once
// kledg report NAME [--utf8]: an existing report file of the data directory as plain text on
// standard output (kledg report pedigree | less), one line each, a form feed at each page end.

#include <ostream>
#include <string>
#include <vector>

#include "store/file_system.h"

namespace kledg {

// Prints the report; its text is UTF-8 with --utf8 or in a UTF-8 locale, code page 437
// otherwise. Returns 0 when printed, 1 when the report cannot be read, 2 for arguments not
// understood.
int run_report(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err);

}  // namespace kledg
