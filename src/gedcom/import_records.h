#pragma once
// Reading the lines of a GEDCOM file into the records to import. Each line is read in its place
// in its record's structure: a DATE belongs to the event line above it, a CONT to the NOTE or
// ADDR above it, and a line under one that is not read is not read either. Individuals and
// families are created at their level-0 line, so lines before a NAME or a HUSB have their
// record; only the first NAME names the individual.

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom/cp437_text.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom/import_log.h"
#include "gedcom/import_model.h"
#include "gedcom/view_index.h"

namespace kledg {

// The PLAC values read so far, as written in the file: places are named again and again, and
// one named before needs no reading again.
class SeenPlaces {
 public:
  // What the first PLAC line with the value gave.
  struct Place {
    int id = -1;                    // into the model's place names; -1 for a blank one
    std::vector<Replacement> lost;  // for the log, which lists them at every line
    std::string cut;                // the value as cut, when it was
    std::string freed_mark;         // the name, when it reads as the mark of a freed record
  };
  // The place of a value; nullptr when it was not read before.
  const Place* find(std::string_view value) const;
  // Adds a value not read before.
  void add(std::string_view value, Place place);

 private:
  std::deque<std::string> values_;  // a deque, so the index's views of them stay good
  std::vector<Place> places_;       // by the numbers in index_
  ViewIndex index_;
};

// The number of a place name in the model's list of names, added when new.
int place_name_id(ImportModel* model, std::string_view name);

class RecordReader {
 public:
  RecordReader(const Cp437Encoder& encoder, ImportModel* model, ImportLog* log);
  // Reads one line; lines after the TRLR record are counted and otherwise not read.
  void read(const GedcomLine& line);
  // Ends the reading: call once after the last line. Its closing notes go to log.
  void finish(ImportLog* log) const;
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
  // Lets a map keyed by tags be searched with a view of a line's tag.
  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  using TagMap = std::unordered_map<std::string, int, TagHash, std::equal_to<>>;
  // A line above the current one; tag points into the text being read.
  struct Frame {
    int level = 0;
    std::string_view tag;
    Tag id = Tag::kOther;
    Role role = Role::kRecord;
    int detail = 0;       // the event, or the child's index
    int ignored_as = -1;  // kIgnored: the log's counter its lines are counted under
    int path = -1;        // its entry in paths_, found when a line under it is not read
  };
  // The tag path of lines that are read ("INDI.BIRT"), with the log's counters for lines under
  // it that are not. A frame's path is found from the one above it, once a line under it is not
  // read, so a path is not written out and looked up line after line.
  struct TagPath {
    std::string text;                    // as the log names it; empty above the records
    std::array<int, kTagCount> known{};  // the path one known tag longer; 0 until found
    TagMap other;                        // the same for other tags
    TagMap groups;                       // a tag not read under it: the log's counter
    // The last of groups looked up: lines under one path repeat the same tags, record after
    // record.
    std::string last_tag;
    int last_group = -1;
  };

  void start_record(const GedcomLine& line);
  void push_frame(const GedcomLine& line, Role role, int detail, int ignored_as);
  Role header_line(const GedcomLine& line, const Frame& parent);
  Role submitter_line(const GedcomLine& line, const Frame& parent);
  Role individual_line(const GedcomLine& line, const Frame& parent);
  Role individual_fact(const GedcomLine& line);
  // A _FLAGn line: the flag is set; false for any other line.
  bool user_flag(const GedcomLine& line);
  // A FAMS or FAMC line.
  void family_link(const GedcomLine& line);
  Role event_detail(const GedcomLine& line, int event);
  // True the first time the current record has the fact of this bit; a later one is logged as
  // left out, so the first is kept whole rather than mixed with it.
  bool first_of_its_kind(const GedcomLine& line, unsigned bit, const char* what);
  Role note_detail(const GedcomLine& line, ImportNote* note);
  Role address_detail(const GedcomLine& line);
  Role family_line(const GedcomLine& line, const Frame& parent);
  Role family_fact(const GedcomLine& line);
  Role child(const GedcomLine& line);
  Role note_record_line(const GedcomLine& line);

  // The value in code page 437, with "@@" read as "@"; replaced characters are logged, and kept
  // in lost_ until the next call. The view is of the line or of a buffer that the next call
  // reuses, so keep a copy of it.
  std::string_view text(const GedcomLine& line);
  // The same for a piece of a line's value.
  std::string_view text_of(std::string_view value, int line_number);
  // The stored name of a NAME line; full_name_ receives it before it is cut to 32 characters.
  Str<32> name(const GedcomLine& line);
  // The same, with a value longer than width logged as cut.
  std::string_view field(const GedcomLine& line, int width);
  // The entry of a PLAC line's place; -1 for a blank one. Logged as a field 32 wide.
  int place(const GedcomLine& line);
  // Logs that a PLAC line's place reads as the mark of a freed record: every line is logged, as
  // every line with a cut or replaced value is.
  void freed_mark_dropped(const GedcomLine& line, std::string_view name);
  Str<11> date(const GedcomLine& line);
  // The identifier of a pointer value; false (logged) when the value is not a pointer.
  bool pointer(const GedcomLine& line, XrefLine* out);
  // The log's counter for a line with this tag under the current frames.
  int ignored_group(std::string_view tag);
  // The log's counter for a line with this tag under the path; the lines of a record that is not
  // read are counted under the record's tag ("SOUR records").
  int group_under(int path, std::string_view tag);
  // The path of a line that is read under parent, added when new.
  int child_path(int parent, const Frame& line);
  void continue_address(const GedcomLine& line);

  const Cp437Encoder& encoder_;
  ImportModel* model_;
  ImportLog* log_;
  Kind kind_ = Kind::kNone;
  std::vector<Frame> frames_;
  // The record being read, of kind kIndividual or kFamily; it stays where it is until the next
  // record of its kind starts.
  ImportIndividual* person_ = nullptr;
  IND* ind_ = nullptr;  // its record
  ImportFamily* family_ = nullptr;
  MAR* mar_ = nullptr;  // its record
  NoteRecord* note_record_ = nullptr;
  bool address_memory_ = false;  // the last level-1 line other than CONT and PHON was ADDR
  int address_lines_ = 0;        // lines of the last address so far
  int last_child_ = -1;          // the family's last CHIL, for a level-1 SLGC
  bool began_with_header_ = false;
  bool any_record_ = false;
  std::vector<TagPath> paths_;  // paths_[0] is above every record
  SeenPlaces places_seen_;
  std::string unescaped_;  // reused by text()
  std::string converted_;  // reused by text()
  std::string full_name_;  // reused for the NAME before it is cut
  bool name_made_safe_ = false;
  std::vector<Replacement> lost_;
  const Str<32> unnamed_;
  int header_lines_ = 0;
  int lines_after_trailer_ = 0;
  int first_line_after_trailer_ = 0;
};

}  // namespace kledg
