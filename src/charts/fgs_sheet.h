#pragma once
// The family group sheet of one marriage, shared by the plain and the LDS sheet: the persons
// it shows and their texts, the order of its parts and its pages (children 1-6 on page 1,
// 7-16 on page 2, 17-20 on page 3), and the dialog of 30 MRINs. Each sheet's own layout
// fills in the parts.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "reports/report_text.h"
#include "store/records.h"

namespace kledg {

inline constexpr int kSheetSlots = 30;
inline constexpr int kPersonTextWidth = 40;

// A date as stored and the name of its place (blank when there is none).
struct SheetEvent {
  std::string date;
  std::string place;
};

// A person of the sheet; everything blank (RIN 0) when the sheet has nobody there.
struct SheetPerson {
  int rin = 0;
  IND ind;
  std::string text;             // "Mary JONES-0024"
  std::string with_occupation;  // "Mary JONES-0024 (Teacher)"
  SheetEvent birth;
  SheetEvent christening;
  SheetEvent death;
  SheetEvent burial;
};

// The person of a RIN; blank when it names no live individual.
SheetPerson sheet_person(App& app, int rin);

// The person text: the name, "-" and the RIN in four digits, at most 40 characters.
std::string person_text(const IND& ind, int rin);
// The person text with " (", the occupation and ")" when there is one; an occupation that
// does not fit in the 40 characters is cut and still closed with ")".
std::string person_text_with_occupation(const IND& ind, int rin);

// One of a person's marriages: its place in the person's list (1-8) and its MRIN.
struct MarriageEntry {
  int index = 0;
  int mrin = 0;
};
// The person's marriages other than mrin, in the person's order.
std::vector<MarriageEntry> other_marriages(const IND& ind, int mrin);
// The numbered marriage text of a person's marriage: "2. 0045:Mary JONES-0024", the other
// spouse's person text after the MRIN (nothing when the marriage has no other spouse).
std::string numbered_marriage(App& app, int rin, const MarriageEntry& entry);

// The father and mother of a person (from IND::PAR_MRIN); blank when not recorded.
struct SheetParents {
  SheetPerson father;
  SheetPerson mother;
};
SheetParents parents_of(App& app, const IND& ind);

// A child's first marriage, with the spouse's person text; blank without one.
struct ChildMarriage {
  SheetEvent marriage;
  std::string spouse;
};
ChildMarriage first_marriage(App& app, const IND& ind, int rin);

// The birth and death a child block shows: the christening or burial standing in when its
// own date is blank. The label is "Born" or " Chr", "Died" or " Bur".
struct LabelledEvent {
  std::string label;
  SheetEvent event;
};
LabelledEvent shown_birth(const SheetPerson& p);
LabelledEvent shown_death(const SheetPerson& p);

// The notes lines of a page: at most `limit`, then blank lines to the limit.
class NotesArea {
 public:
  explicit NotesArea(int limit) : limit_(limit) {}
  // Adds a line; nothing once the area is full.
  void add(const std::string& line);
  bool full() const { return static_cast<int>(lines_.size()) >= limit_; }
  // The lines, filled with blank lines to the limit.
  std::vector<std::string> lines() const;

 private:
  int limit_;
  std::vector<std::string> lines_;
};

// The marriage a sheet is made for, with its couple.
struct Sheet {
  int mrin = 0;
  MAR mar;
  SheetEvent marriage;
  SheetPerson husband;
  SheetPerson wife;
};

// The parts of a sheet in a layout's own columns.
class SheetLayout {
 public:
  virtual ~SheetLayout() = default;
  virtual std::vector<std::string> header(const Sheet& sheet, int page) = 0;
  // The husband's block, the marriage line and his death block.
  virtual std::vector<std::string> husband_section(const Sheet& sheet) = 0;
  // The wife's block and her death block.
  virtual std::vector<std::string> wife_section(const Sheet& sheet) = 0;
  virtual std::vector<std::string> children_heading() = 0;
  // Child block c (1-20); an empty block for a blank person.
  virtual std::vector<std::string> child_block(int c, const SheetPerson& child) = 0;
  virtual std::string separator() = 0;
  // The couple at the top of pages 2 and 3.
  virtual std::vector<std::string> couple_block(const Sheet& sheet) = 0;
  // What ends a page: the notes area for the persons of the page (on page 1 the husband and
  // wife, then the children of the page) and whatever the layout adds.
  virtual std::vector<std::string> page_end(const Sheet& sheet, int page,
                                            const std::vector<SheetPerson>& children) = 0;

 protected:
  // The notes area of a page, in the order every layout fills it: the notes of the page's
  // persons, on page 1 the couple's other marriages, then the children's other marriages.
  NotesArea page_notes(const Sheet& sheet, int page, const std::vector<SheetPerson>& children,
                       int limit);
  // The layout's lines for one person's notes and other marriages.
  virtual void add_notes(const SheetPerson& p, NotesArea* notes) = 0;
  virtual void add_couple_marriages(const SheetPerson& p, int mrin, NotesArea* notes) = 0;
  virtual void add_child_marriages(const SheetPerson& child, NotesArea* notes) = 0;
};

using MakeSheetLayout = std::unique_ptr<SheetLayout> (*)(App& app, const ReportBasics& b);

// The persons whose notes a page carries: the couple on page 1, then the page's children.
std::vector<const SheetPerson*> page_persons(const Sheet& sheet, int page,
                                             const std::vector<SheetPerson>& children);

// The dialog of 30 MRIN slots ("FAMILY GROUP SHEETS" and its LDS variant): F3 writes the
// sheets in the layout `make` gives, F5 fills the current slot through a name search and the
// person's marriage list.
void family_group_dialog(App& app, const std::string& heading, MakeSheetLayout make);

// Writes the sheets of the slots up to the first empty one into famgs.rpt.
void create_sheets(App& app, const std::array<int, kSheetSlots>& mrins, MakeSheetLayout make);

}  // namespace kledg
