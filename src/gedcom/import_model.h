#pragma once
// The records of a GEDCOM file as read, before they are written to the data set: text already in
// code page 437 and cut to the widths of the fields, links still as the file's identifiers.

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/records.h"

namespace kledg {

// A link as written in the file.
struct XrefLine {
  std::string xref;  // without the "@" signs
  int line = 0;
};

// A note: its lines as the file gives them (NOTE and CONT start a line, CONC continues one),
// or a pointer to a NOTE record.
struct ImportNote {
  std::vector<std::string> lines;
  std::optional<XrefLine> pointer;
  int line = 0;
};

// The individual's four event places, by the order of their fields here.
enum PlaceField { kBirthPlace, kChristeningPlace, kDeathPlace, kBurialPlace };

struct ImportPlace {
  PlaceField field;
  std::string name;  // code page 437, without trailing blanks
};

struct ImportIndividual {
  std::string xref;
  int line = 0;  // the record's level-0 line
  IND ind;       // every field but the places, links and notes
  bool named = false;
  std::vector<ImportPlace> places;  // in the order of their lines; a later one for the same
                                    // event replaces an earlier one
  std::vector<ImportNote> notes;
  std::vector<ADD> addresses;  // ADD::RIN and ADD::NAME are set when written
  std::vector<XrefLine> fams;  // at most 8, in file order
  std::vector<XrefLine> famc;
};

struct ImportChild {
  XrefLine ref;
  std::optional<Str<11>> seal_date;   // SLGC DATE
  std::optional<Str<3>> seal_temple;  // SLGC TEMP
};

struct ImportFamily {
  std::string xref;
  int line = 0;
  MAR mar;  // dates, anniversary and temple; links and place are set when written
  std::optional<std::string> place;
  std::optional<XrefLine> husband;
  std::optional<XrefLine> wife;
  std::vector<ImportChild> children;  // at most 20
};

// The submitter's values; a field the file does not give keeps its value in the data set.
struct ImportSubmitter {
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

// Individuals and families are deques: a record stays where it is while later ones are added.
struct ImportModel {
  std::deque<ImportIndividual> individuals;
  std::deque<ImportFamily> families;
  std::vector<RecordRef> order;
  std::unordered_map<std::string, NoteRecord> notes;
  ImportSubmitter submitter;
  bool trailer = false;  // the last level-0 record read was TRLR
  int lines = 0;         // GEDCOM lines read
};

}  // namespace kledg
