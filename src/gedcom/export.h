#pragma once
// The GEDCOM export without its screen: every individual that is not deleted, the families they
// name in ascending MRIN order, and the submitter, as a UTF-8 GEDCOM 5.5 file. The set of
// families is kept in memory; no work file is written.

#include <string>

#include "gedcom/progress.h"
#include "store/clock.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

struct ExportResult {
  int individuals = 0;
  int families = 0;
  // Sealings to parents of individuals without a parents' family in the file, which the
  // standard's SLGC cannot hold: written as the extension _SLGC.
  int extension_sealings = 0;
};

// Writes the data set to path (replacing a file of that name), with file_name in the header's
// FILE line and when as its date and time. IoError when the file cannot be created or written;
// nothing in the data set changes.
Status export_gedcom(FileSystem& fs, DataSet& data, const std::string& path,
                     const std::string& file_name, const DateTime& when, GedcomProgress& progress,
                     ExportResult* result);

}  // namespace kledg
