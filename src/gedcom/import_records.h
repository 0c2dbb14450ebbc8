#pragma once
// Reading the lines of a GEDCOM file into the records to import. Each line is read in its place
// in its record's structure: a DATE belongs to the event line above it, a CONT to the NOTE or
// ADDR above it, and a line under one that is not read is not read either. Individuals and
// families are created at their level-0 line, so lines before a NAME or a HUSB have their
// record; only the first NAME names the individual.

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/cp437_text.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom/import_log.h"
#include "gedcom/import_model.h"

namespace kledg {

class RecordReader {
 public:
  RecordReader(const Cp437Encoder& encoder, ImportModel* model, ImportLog* log);
  // Reads one line; lines after the TRLR record are counted and otherwise not read.
  void read(const GedcomLine& line);
  // Ends the reading: call once after the last line.
  void finish();
  // True when the first record of the file was HEAD.
  bool began_with_header() const { return began_with_header_; }

 private:
  enum class Kind { kNone, kHeader, kSubmitter, kIndividual, kFamily, kNote, kTrailer, kOther };
  // What a line is, for the lines below it.
  enum class Role {
    kRecord,
    kUsed,
    kIgnored,
    kEvent,
    kNote,
    kAddress,
    kChild,
    kMarriage,
    kSealSpouse,
    kSealParents,
    kSubmitterAddress,
    kStake,
    kNoteRecord,
  };
  // A line above the current one; tag points into the text being read.
  struct Frame {
    int level = 0;
    std::string_view tag;
    Role role = Role::kRecord;
    int detail = 0;       // the event, or the child's index
    int ignored_as = -1;  // kIgnored: the log's counter its lines are counted under
  };

  void start_record(const GedcomLine& line);
  Role header_line(const GedcomLine& line);
  Role submitter_line(const GedcomLine& line, const Frame& parent);
  Role individual_line(const GedcomLine& line, const Frame& parent);
  Role individual_fact(const GedcomLine& line);
  Role event_detail(const GedcomLine& line, int event);
  Role note_detail(const GedcomLine& line, ImportNote* note);
  Role address_detail(const GedcomLine& line);
  Role family_line(const GedcomLine& line, const Frame& parent);
  Role family_fact(const GedcomLine& line);
  Role note_record_line(const GedcomLine& line);

  // The value in code page 437, with "@@" read as "@"; replaced characters are logged. The view
  // is of the line or of a buffer that the next call reuses, so keep a copy of it.
  std::string_view text(const GedcomLine& line);
  // The same, with a value longer than width logged as cut.
  std::string_view field(const GedcomLine& line, int width);
  // The place name's entry in the model's list of names, added when new.
  int place_id(std::string_view name);
  Str<11> date(const GedcomLine& line);
  // The identifier of a pointer value; false (logged) when the value is not a pointer.
  bool pointer(const GedcomLine& line, XrefLine* out);
  // The log's counter for a line with this tag under the current frames.
  int ignored_group(std::string_view tag);
  void continue_address(const GedcomLine& line);

  const Cp437Encoder& encoder_;
  ImportModel* model_;
  ImportLog* log_;
  Kind kind_ = Kind::kNone;
  std::vector<Frame> frames_;
  NoteRecord* note_record_ = nullptr;
  bool address_memory_ = false;  // the last level-1 line other than CONT and PHON was ADDR
  int address_lines_ = 0;        // lines of the last address so far
  int last_child_ = -1;          // the family's last CHIL, for a level-1 SLGC
  bool began_with_header_ = false;
  bool any_record_ = false;
  std::string path_;       // reused for building tag paths
  std::string unescaped_;  // reused by text()
  std::string converted_;  // reused by text()
  std::vector<Replacement> lost_;
  const Str<32> unnamed_;
  int header_lines_ = 0;
  int lines_after_trailer_ = 0;
  int first_line_after_trailer_ = 0;
};

}  // namespace kledg
