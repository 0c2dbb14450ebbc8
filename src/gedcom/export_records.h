#pragma once
// The lines of a GEDCOM export: the header with the submitter, one record per individual and
// one per family, in this program's own form (Kindred Ledger's identifiers @I00012@, @F00005@,
// @S1@; a person's notes as one NOTE with CONT lines).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/gedcom_writer.h"
#include "store/clock.h"
#include "store/data_set.h"

namespace kledg {

// "@I00012@" for kind 'I' and number 12.
std::string gedcom_xref(char kind, int number);

// The header, with today's date and time and the file name, then the submitter record from the
// user information.
// k: what the data set keeps for the submitter, written under its lines.
class KeptSet;
void write_header(GedcomWriter& w, const std::string& file_name, const DateTime& when,
                  const USR& user, const KeptSet* k = nullptr);

// The lines the data set keeps for the submitter, after the submitter record's own.
void write_submitter_kept(GedcomWriter& w, DataSet& data);

// The record of individual rin. The MRIN of every family it names is marked in *families
// (indexed by MRIN); a family that will not be written (none, or without husband and wife) is
// not named. address false leaves the address out when nothing is kept beside the record (for
// a comparison with a record of a file that has none).
void write_individual(GedcomWriter& w, DataSet& data, int rin, const IND& ind,
                      std::vector<bool>* families, bool address = true);

// True when the individual has a sealing to parents but no parents' family that is written:
// the sealing goes out as the extension _SLGC.
bool sealing_is_extension(DataSet& data, const IND& ind);

// The record of family mrin (which has a husband or a wife).
void write_family(GedcomWriter& w, DataSet& data, int mrin, const MAR& mar);

// The name of place n; false when there is no such place, so no place line is written.
bool place_name(DataSet& data, int n, std::string* name);

// The address book entry of an individual: one under the whole stored name that is tied to
// this RIN, else one tied to no one of that name (the book is kept by name). An entry tied to a
// namesake is that namesake's, so it is not written twice.
bool find_address(DataSet& data, int rin, const IND& ind, ADD* out);

// The lines of an individual's notes chain that an export writes: without trailing blanks, and
// without the blank lines at the end, which are the chain's room, not text.
std::vector<std::string> exported_note_lines(DataSet& data, int rin, const IND& ind);

// True when family mrin is written: it exists and has a husband or a wife.
bool family_is_exported(DataSet& data, int mrin);

}  // namespace kledg
