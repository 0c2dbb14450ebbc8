#pragma once
// kledg --sample: loads the sample family (sample.ged, from the current directory or the
// installed copy) into an empty data set, through the same import as kledg import.

#include <ostream>
#include <string>

#include "store/file_system.h"

namespace kledg {

inline constexpr const char* kSampleFile = "sample.ged";

// Imports the sample family into the data set of the configured data directory when that holds
// no records. Returns 0 when it was imported; 1 with a message on err, and nothing changed, when
// the data set already holds records, the sample cannot be found or the import fails. cwd is the
// current directory, absolute; progress draws a progress bar on err (for a terminal).
int run_sample(FileSystem& fs, const std::string& cwd, std::ostream& out, std::ostream& err,
               bool progress);

}  // namespace kledg
