#pragma once
// The lines of a GEDCOM export: the header with the submitter, one record per individual and
// one per family, in this program's own form (Kindred Ledger's identifiers @I00012@, @F00005@,
// @S1@; one NOTE line per note line).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/clock.h"
#include "store/data_set.h"

namespace kledg {

// Collects the lines of a GEDCOM file as UTF-8 text.
class GedcomWriter {
 public:
  GedcomWriter();
  // One line: head (level, tag, any pointer), then a blank and the value (code page 437) with
  // each "@" written twice, as GEDCOM escapes it. The line is cut to 79 characters, written
  // without trailing blanks and ended by CR LF.
  void line(std::string_view head, std::string_view value);
  void line(std::string_view head) { line(head, std::string_view()); }
  const std::string& text() const { return out_; }
  // Makes room for about this many bytes of text.
  void reserve(size_t bytes) { out_.reserve(bytes); }

 private:
  std::array<std::string, 256> utf8_;  // each code page 437 code as UTF-8
  std::string line_;
  std::string out_;
};

// "@I00012@" for kind 'I' and number 12.
std::string gedcom_xref(char kind, int number);

// The header, with today's date and time and the file name, then the submitter record from the
// user information.
void write_header(GedcomWriter& w, const std::string& file_name, const DateTime& when,
                  const USR& user);

// The record of individual rin. The MRIN of every family it names is marked in *families
// (indexed by MRIN); a family that will not be written (none, or without husband and wife) is
// not named.
void write_individual(GedcomWriter& w, DataSet& data, int rin, const IND& ind,
                      std::vector<bool>* families);

// The record of family mrin (which has a husband or a wife).
void write_family(GedcomWriter& w, DataSet& data, int mrin, const MAR& mar);

// The name of place n; false when there is no such place, so no place line is written.
bool place_name(DataSet& data, int n, std::string* name);

// The address book entry of an individual: an entry under the whole stored name that is not
// tied to another individual, preferring one written exactly so and linked to this RIN.
bool find_address(DataSet& data, int rin, const IND& ind, ADD* out);

// True when family mrin is written: it exists and has a husband or a wife.
bool family_is_exported(DataSet& data, int mrin);

}  // namespace kledg
