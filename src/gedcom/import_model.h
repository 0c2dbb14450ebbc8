#pragma once
// The records of a GEDCOM file as read, before they are written to the data set: text already in
// code page 437 and cut to the widths of the fields, links still as the file's identifiers.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom/view_index.h"
#include "store/numbering.h"
#include "store/records.h"

namespace kledg {

// A link as written in the file.
struct XrefLine {
  std::string xref;  // without the "@" signs
  int line = 0;
  int target = -1;  // the record's index in the model once looked up; -1 when it names none
};

// A note: its lines as the file gives them (NOTE and CONT start a line, CONC continues one),
// or a pointer to a NOTE record.
struct ImportNote {
  std::vector<std::string> lines;
  std::optional<XrefLine> pointer;
  int line = 0;
};

// The entries of one record in one of the model's lists. A record's lines are read together, so
// its entries lie side by side; keeping them in shared lists saves a small list a record.
struct Span {
  int begin = 0;
  int end = 0;
  int size() const { return end - begin; }
};

// The individual's four event places, by the order of their fields here, and the place of a
// BAPM, which stands for the christening when there is no CHR.
enum PlaceField { kBirthPlace, kChristeningPlace, kDeathPlace, kBurialPlace, kBaptismPlace };

struct ImportPlace {
  PlaceField field;
  int name = 0;  // into ImportModel::place_names
};

struct ImportIndividual {
  std::string xref;
  int line = 0;  // the record's level-0 line; its IND is ImportModel::inds at the same index
  bool named = false;
  unsigned seen = 0;        // the facts read so far, one bit each: a repeated one is left out
  bool christened = false;  // a CHR was read, so a BAPM is not the christening
  Str<11> baptism_date;     // of a BAPM
  Span places;  // ImportModel::places, in the order of their lines; a later one for the same
                // event replaces an earlier one
  std::vector<ImportNote> notes;
  std::vector<ADD> addresses;  // ADD::RIN and ADD::NAME are set when written
  Span fams;                   // ImportModel::fams: at most 8, in file order
  Span famc;                   // ImportModel::famc
};

struct ImportChild {
  XrefLine ref;
  std::optional<Str<11>> seal_date;   // SLGC DATE
  std::optional<Str<3>> seal_temple;  // SLGC TEMP
};

struct ImportFamily {
  std::string xref;
  int line = 0;       // its MAR is ImportModel::mars at the same index
  unsigned seen = 0;  // the events read so far, one bit each
  int place = -1;     // into ImportModel::place_names; -1 for none
  std::optional<XrefLine> husband;
  std::optional<XrefLine> wife;
  Span children;  // ImportModel::children: at most 20
};

// A submitter's values; a field the file does not give keeps its value in the data set.
struct ImportSubmitter {
  std::string xref;
  int line = 0;
  bool present = false;
  std::optional<Str<32>> name;
  std::optional<Str<32>> address1;
  std::optional<Str<32>> address2;
  std::optional<Str<14>> phone;
  std::optional<Str<32>> stake;
  std::optional<Str<12>> stake_number;
};

struct NoteRecord {
  std::vector<std::string> lines;
  int line = 0;
  int line_count = 0;  // lines of the record, for the log when nothing refers to it
  bool used = false;
};

// A record in file order.
struct RecordRef {
  bool family = false;
  int index = 0;  // into individuals or families
};

// Individuals and families are vectors: a record moves while later ones are added, so only the
// record being read is held by pointer, and only until the next one starts.
struct ImportModel {
  std::vector<ImportIndividual> individuals;
  std::vector<ImportFamily> families;
  // The records themselves, by the same index: every field of an individual but the places,
  // links and notes; a family's dates, anniversary and temple. They are the records written,
  // in place, so the import holds them once.
  std::vector<IND> inds;
  std::vector<MAR> mars;
  std::vector<RecordRef> order;
  std::vector<ImportPlace> places;
  std::vector<XrefLine> fams;
  std::vector<XrefLine> famc;
  std::vector<ImportChild> children;
  // Each different place name once (code page 437, without trailing blanks), in the order first
  // read; a deque, so the views that index it stay good.
  std::deque<std::string> place_names;
  ViewIndex place_ids;
  std::unordered_map<std::string, NoteRecord> notes;
  std::vector<ImportSubmitter> submitters;  // in file order
  std::string header_submitter;             // the submitter the header names; empty if none
  bool trailer = false;                     // the last level-0 record read was TRLR
  int lines = 0;                            // GEDCOM lines read
  // How many individuals and families are read at the most (what the data set can still hold;
  // a family more, since one without a member that is held is not written), and how many
  // records past them were not.
  size_t individual_room = kMaxRecords;
  size_t family_room = 2 * kMaxRecords;
  int individuals_not_held = 0;
  int families_not_held = 0;
};

}  // namespace kledg
