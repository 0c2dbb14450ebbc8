#pragma once
// The kept GEDCOM lines of one record as an export writes them back: each slot's lines after
// the structure of the record they stood under, and a field's whole text in place of the field
// while the field still holds what the import stored.

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/gedcom_writer.h"
#include "store/data_set.h"

namespace kledg {

class KeptSet {
 public:
  KeptSet(DataSet& data, KeptOwner kind, int owner);
  bool empty() const { return lines_.empty(); }
  // True when the slot (and index, when not -1) holds lines to write.
  bool has(int slot, int index = -1) const;
  // The whole text (UTF-8, as the file wrote it) kept for the field `tag` of the slot while the
  // field holds `stored` (code page 437, without trailing blanks).
  bool whole(int slot, std::string_view tag, std::string_view stored, std::string* out) const;
  // True when the slot keeps a whole text for `tag`, whatever the field holds.
  bool has_whole(int slot, std::string_view tag) const;
  // Writes the slot's lines (of the index, when not -1) in their order.
  void write(GedcomWriter& w, int slot, int index = -1) const;
  const std::vector<KeptLine>& lines() const { return lines_; }

 private:
  DataSet& data_;
  std::vector<KeptLine> lines_;
};

// Writes one kept line: the level, the text as kept; values too long for a line go on in
// CONC lines.
void write_kept_line(GedcomWriter& w, int level, std::string_view text);
// The text of a place line as it is written now: the whole text while the place keeps the
// name the import stored, else the place's name (cp437 into *cp437); false when it names no
// place any more.
bool kept_place_text(DataSet& data, const KeptLine& line, std::string* utf8, std::string* cp437);

// The numbers of the records of their own the data set keeps, in order.
std::vector<int> kept_record_numbers(DataSet& data);

// Every record of its own the data set keeps (sources, repositories, notes, media...), in
// number order.
void write_kept_records(GedcomWriter& w, DataSet& data);

}  // namespace kledg
