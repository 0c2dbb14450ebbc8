#pragma once
// kledg site DIR [--title TEXT] [--include-living] [--home RIN]: the web site of the data set
// of the configured data directory; kledg site --list-living: whom the site keeps private.

#include <ostream>
#include <string>
#include <vector>

#include "site/site_files.h"
#include "store/data_set.h"
#include "store/file_system.h"

namespace kledg {

// The title a site gets when none is given: the user's report title, or "Family history".
std::string default_site_title(const DataSet& d);

// The sentence that tells what was written: "Wrote 52 pages to site (3 living people shown as
// Living)."
std::string site_written_message(const SiteResult& result, const std::string& dir);

// Returns the exit status: 0 when done, 1 with a one-line message on err when the site could
// not be written, 2 for arguments not understood. A relative DIR is taken from files_dir (where
// the command was typed), or from cwd when that is empty.
int run_site(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err, bool progress,
             const std::string& files_dir = "");

inline constexpr const char* kSiteUsage =
    "usage: kledg site DIR [--title TEXT] [--include-living] [--home RIN]\n"
    "       kledg site --list-living\n";

}  // namespace kledg
