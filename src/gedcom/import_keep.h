#pragma once
// Keeping what the records cannot hold. Once an import has written its records, each record of
// the file is set beside the export of what the data set now holds for it: every line the
// export would not write back (a source, a citation, a residence, a second name, a custom tag)
// is kept under its record at its place, and every value the export would write differently (a
// date with its qualifier, a name in another script, a long place) is kept whole beside its
// field. Records of other kinds (sources, repositories, notes, media) are kept whole. Pointers
// are rewritten to the identifiers the export writes, so what is kept stays linked.

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/cp437_text.h"
#include "gedcom/import_log.h"
#include "store/data_set.h"

namespace kledg {

struct KeepInput {
  std::string_view utf8;   // the file's text
  std::vector<int> rins;   // the RIN of the file's n-th INDI record; 0 = not written
  std::vector<int> mrins;  // the MRIN of the file's n-th FAM record
  std::string submitter;   // the submitter read into the user information; empty if none
  bool gedcom7 = false;    // the text is GEDCOM 7: its values are kept in the 5.5 form
};

struct KeepOutcome {
  int lines = 0;    // kept lines
  int wholes = 0;   // whole texts kept beside fields
  int records = 0;  // records kept whole
  int places = 0;   // place records added for the places of kept events
  bool full = false;
};

// Adds to data.kept; the counts by tag go to the log.
KeepOutcome keep_the_rest(const KeepInput& in, DataSet& data, const Cp437Encoder& encoder,
                          ImportLog* log);

}  // namespace kledg
