#pragma once
// The GEDCOM export in the form of the GEDCOM 7 standard (version 7.0): UTF-8 lines without a
// length limit (long text is never cut or continued with CONC), the ordinances as the
// standard's structures, and this program's own fields that the standard has no tag for as
// extension tags declared in the header's SCHMA:
//   _FLAG1 .. _FLAG4 under INDI: the four user flags;
//   _STAKE under SUBM: the submitter's stake, with _STAKENO beneath it for the stake number;
//   _DATETEXT under an event or ordinance: a date typed as text that holds no year, which a
//   DATE cannot carry.
// What the data set keeps beside the records (kept.dat) is written in place, mapped to the
// standard (gedcom7/export7_kept.h).

#include <string>

#include "gedcom/export.h"
#include "gedcom/progress.h"
#include "store/clock.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

// The address under which the extension tags are documented (the manual's GEDCOM 7 section).
inline constexpr const char* kExtensionBase = "https://kindredledger.example/gedcom7/";

// Writes the data set to path as a GEDCOM 7.0 file, with when as its date and time. IoError
// when the file cannot be written; nothing in the data set changes.
Status export_gedcom7(FileSystem& fs, DataSet& data, const std::string& path, const DateTime& when,
                      GedcomProgress& progress, ExportResult* result);

// True for a file name that asks for this form by its suffix: "x.ged7".
bool is_gedcom7_file_name(const std::string& name);

// The text of such a file, as export_gedcom7 writes it.
std::string gedcom7_text(DataSet& data, const DateTime& when, GedcomProgress& progress,
                         ExportResult* result);

}  // namespace kledg
