// FGSREPORT: the LDS family group sheet on 122 columns, with the ordinance data of everybody
// and the submitter block at the end of every page.

#include <string>
#include <vector>

#include "charts/chart_text.h"
#include "charts/charts.h"
#include "charts/fgs_sheet.h"
#include "reports/report_line.h"

namespace kledg {

namespace {

// Lays out the LDS variant of the family group sheet as fixed-column text and opens its dialog.
// FGSREPORT hands lds_layout to family_group_dialog; create_sheets then makes one LdsSheet for a
// run and asks it for each part in page order, writing the lines it returns. The layout writes
// nothing itself and builds each part from the arguments it gets, reading further records for
// parents, spouses and the submitter. Notes run the other way: page_end calls page_notes of the
// base class, which calls back the add_ methods here to fill a NotesArea.
constexpr int kNotesLimit = 10;
// The rules cover columns 17 to 122 (17 + 106 - 1). The body fields are placed by number inside
// that span, so changing either constant means moving them too.
constexpr int kRuleCol = 17;
constexpr int kRuleWidth = 106;

std::string rule(char c) {
  return ReportLine().repeat(kRuleCol, kRuleWidth, c).str();
}

// Caption, date and place from column `col`, the date at `date_col`.
ReportLine event_line(int col, const std::string& caption, int date_col, const SheetEvent& e) {
  // The date takes 11 columns: 23 to 33 with the couple's captions, 28 to 38 with a child's. Both
  // end before "Place:" at 43, so the place can stay fixed, and its end at 81 leaves the right
  // side free for ordinance().
  ReportLine line;
  line.text(col, caption).text(date_col, e.date, 11).text(43, "Place:").text(50, e.place, 32);
  return line;
}

// An ordinance caption, date and temple code at the right of a line.
ReportLine& ordinance(ReportLine& line, int col, const std::string& caption, const Str<11>& date,
                      const Str<3>& temple) {
  // Adds to the caller's line and returns that same line, so callers need a named ReportLine; a
  // temporary would not bind to the reference. Four-character captions go at 96 and five-character
  // ones at 95, which puts every colon in column 99.
  return line.text(col, caption).text(101, date.view(), 11).text(114, temple.view(), 3);
}

// The name has columns 17 to 51 and the text follows at once from 52 to 121. An empty name leaves
// the left part blank, which marks a line as continuing the person above.
std::string notes_line(const std::string& name, const std::string& text) {
  return ReportLine().text(17, name, 35).text(52, text, 70).str();
}

// Up to two other marriages, and a pointer to the notes when there are more.
std::string other_marriages_text(App& app, const SheetPerson& p, int mrin) {
  if (p.rin == 0) return std::string();
  std::vector<MarriageEntry> others = other_marriages(p.ind, mrin);
  std::string text;
  for (size_t i = 0; i < others.size() && i < 2; ++i) {
    text += "  " + numbered_marriage(app, p.rin, others[i]);
  }
  // Someone with five marriages has four others besides this sheet's: two are named and the
  // pointer is added. With exactly two others everything is already on the line.
  if (others.size() > 2) text += "  (See Notes)";
  return text;
}

// Takes the birth date straight from the record, so unlike a child block it does not let a
// christening stand in for a blank birth.
std::string couple_line(const std::string& caption, const SheetPerson& p) {
  return ReportLine()
      .text(17, caption)
      .text(26, p.text, 40)
      .text(97, "Birth:")
      .text(104, p.ind.BIRTHDATE.clip(), 11)
      .str();
}

// One instance serves all the sheets of a run, so nothing about a particular marriage may be kept
// in a member.
class LdsSheet : public SheetLayout {
 public:
  LdsSheet(App& app, const ReportBasics& b) : app_(app), b_(b) {}

  std::vector<std::string> header(const Sheet& sheet, int page) override {
    using P = PrinterCode;
    // The title lines print at 10 characters an inch and the rest at 16: a line of 122 columns
    // would take 12.2 inches at the first pitch but about 7.6 at the second. The set-up codes are
    // sent again with each page's header.
    return {
        ReportLine()
            .codes(17, printer_codes(b_.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 80)
            .str(),
        ReportLine().text(15, b_.title).str(),
        ReportLine().text(24, "FAMILY GROUP RECORD - MRIN:").number(52, 5, sheet.mrin).str(),
        ReportLine().codes(17, printer_codes(b_.dr, {P::kBoldOff, P::k16Cpi}), 80).str(),
        ReportLine()
            .text(60, "Date:")
            .text(66, b_.date)
            .text(105, "Page:")
            .number(111, 2, page)
            .str(),
    };
  }

  std::vector<std::string> husband_section(const Sheet& sheet) override {
    // The marriage line goes between the christening and the death, with the couple's sealing from
    // the MAR record at its right. The wife's section has no such line because it is the same
    // marriage.
    std::vector<std::string> lines = person_block("Husband", sheet.husband);
    ReportLine marriage = event_line(17, "Marr:", 23, sheet.marriage);
    lines.push_back(
        ordinance(marriage, 95, "Seal:", sheet.mar.SEALDATE, sheet.mar.SEALPLACE).str());
    append(&lines, death_block("Wives", sheet.husband, sheet.mrin));
    return lines;
  }

  std::vector<std::string> wife_section(const Sheet& sheet) override {
    std::vector<std::string> lines = person_block("Wife", sheet.wife);
    append(&lines, death_block("Husbands", sheet.wife, sheet.mrin));
    return lines;
  }

  std::vector<std::string> children_heading() override {
    return {
        rule('='),
        ReportLine()
            .text(18,
                  "Sex                         CHILDREN                                          "
                  " LDS ORDINANCE DATA")
            .str(),
        ReportLine()
            .text(18,
                  "M/F       List each child (living or dead) in order of birth.                  "
                  "  for Children")
            .str(),
        rule('='),
    };
  }

  // Also called for empty child slots, where the number and captions still print with blank
  // fields. That gives a page its full set of blocks once it is begun.
  std::vector<std::string> child_block(int c, const SheetPerson& child) override {
    const IND& ind = child.ind;
    ChildMarriage marriage = first_marriage(app_, ind, child.rin);
    LabelledEvent birth = shown_birth(child);
    LabelledEvent death = shown_death(child);
    ReportLine born = event_line(22, birth.label, 28, birth.event);
    // Labels from shown_birth and shown_death are four characters without a colon, so they fill
    // columns 22 to 25 and the colon is set at 26, in line with the one in "Marr:".
    born.text(17, "----").text(26, ":");
    ReportLine married = event_line(22, "Marr:", 28, marriage.marriage);
    // Column 19 is the middle of the "M/F" heading, which starts at 18.
    married.text(19, ind.SEX.view(), 1);
    ReportLine died = event_line(22, death.label, 28, death.event);
    died.text(26, ":");
    return {
        ReportLine()
            .number(18, 2, c)
            .text(20, ". Name:")
            .text(28, child.with_occupation, 54)
            .text(83, "Spouse:")
            .text(91, marriage.spouse, 32)
            .str(),
        ordinance(born, 96, "Bap:", ind.BAPDATE, ind.BAPTEMP).str(),
        ordinance(married, 96, "End:", ind.ENDDATE, ind.ENDTEMP).str(),
        ordinance(died, 95, "SPar:", ind.SEALDATE, ind.SEALTEMP).str(),
    };
  }

  std::string separator() override { return rule('-'); }

  std::vector<std::string> couple_block(const Sheet& sheet) override {
    return {rule('='), couple_line("Husband:", sheet.husband), rule('-'),
            couple_line("Wife   :", sheet.wife), rule('=')};
  }

  std::vector<std::string> page_end(const Sheet& sheet, int page,
                                    const std::vector<SheetPerson>& children) override {
    // The area is always ten lines, blank ones included, so the submitter block follows at the
    // same distance however few notes there are.
    NotesArea notes = page_notes(sheet, page, children, kNotesLimit);
    std::vector<std::string> lines = {
        ReportLine().text(17, "==NOTES").repeat(24, kRuleWidth - 7, '=').str()};
    append(&lines, notes.lines());
    append(&lines, submitter_block());
    return lines;
  }

 private:
  static void append(std::vector<std::string>* lines, const std::vector<std::string>& more) {
    lines->insert(lines->end(), more.begin(), more.end());
  }

  // The label has seven columns, just enough for "Husband", so the colon at 24 lines up for the
  // wife as well.
  std::vector<std::string> person_block(const std::string& label, const SheetPerson& p) {
    const IND& ind = p.ind;
    ReportLine born = event_line(17, "Born:", 23, p.birth);
    ReportLine christened = event_line(18, "Chr:", 23, p.christening);
    return {
        rule('='),
        ReportLine()
            .text(17, label, 7)
            .text(24, ":")
            .text(26, p.with_occupation, 70)
            .text(97, "LDS ORDINANCE DATA")
            .str(),
        rule('-'),
        ordinance(born, 96, "Bap:", ind.BAPDATE, ind.BAPTEMP).str(),
        ordinance(christened, 96, "End:", ind.ENDDATE, ind.ENDTEMP).str(),
    };
  }

  // The mrin is that of the sheet's own marriage, which the "Other" line leaves out. The parents
  // are looked up through the person's record and come back blank when none are recorded, leaving
  // only the captions.
  std::vector<std::string> death_block(const std::string& label, const SheetPerson& p, int mrin) {
    SheetParents parents = parents_of(app_, p.ind);
    ReportLine died = event_line(17, "Died:", 23, p.death);
    return {
        ordinance(died, 95, "SPar:", p.ind.SEALDATE, p.ind.SEALTEMP).str(),
        event_line(18, "Bur:", 23, p.burial).str(),
        ReportLine().text(17, "Father:").text(25, parents.father.with_occupation, 70).str(),
        ReportLine().text(17, "Mother:").text(25, parents.mother.with_occupation, 70).str(),
        ReportLine()
            .text(17, "Other")
            .text(23, label, 8)
            .text(31, ":")
            .text(33, other_marriages_text(app_, p, mrin), 88)
            .str(),
    };
  }

  // The person's non-blank note lines, the person text beside the first.
  void add_notes(const SheetPerson& p, NotesArea* notes) override {
    if (p.rin == 0 || p.ind.HISTORY == 0) return;
    bool first = true;
    for (const std::string& line : note_chain(app_, p.ind)) {
      // Skipped before `first` is cleared, so blank lines at the start neither use up the area nor
      // cost the person the name beside the first real line.
      if (line.find_first_not_of(' ') == std::string::npos) continue;
      notes->add(notes_line(first ? p.text : std::string(), line));
      first = false;
    }
  }

  // Husband and wife with three or more marriages: the other marriages after the two their
  // "Other" line names.
  void add_couple_marriages(const SheetPerson& p, int mrin, NotesArea* notes) override {
    // MRIN[2] is the third marriage. With five marriages and the sheet made for the second, the
    // others are 1, 3, 4 and 5; the "Other" line names 1 and 3, and the loop from index 2 adds 4
    // and 5.
    if (p.rin == 0 || p.ind.MRIN[2] == 0) return;
    std::vector<MarriageEntry> others = other_marriages(p.ind, mrin);
    notes->add(notes_line(p.text, "OthMarr:"));
    for (size_t i = 2; i < others.size(); ++i) {
      notes->add(notes_line("", "OthMarr: " + numbered_marriage(app_, p.rin, others[i])));
    }
  }

  // A child with a second marriage: the marriages after the first, which the block shows.
  void add_child_marriages(const SheetPerson& child, NotesArea* notes) override {
    if (child.ind.MRIN[1] == 0) return;
    notes->add(notes_line(child.text, "OthMarr:"));
    std::vector<int> mrins = marriages_of(child.ind);
    for (size_t i = 1; i < mrins.size(); ++i) {
      // Positions count from 1, so i = 1 gives the entry "2.", the child's second marriage.
      const MarriageEntry entry{static_cast<int>(i) + 1, mrins[i]};
      notes->add(notes_line("", "OthMarr: " + numbered_marriage(app_, child.rin, entry)));
    }
  }

  // The submitter's name and address with the proxy options, from the user record as it is
  // now.
  std::vector<std::string> submitter_block() {
    const USR usr = app_.data->usr.at(1);
    return {
        rule('='),
        ReportLine()
            .text(17,
                  "Name and Address of Submitter:                      Check one option for all "
                  "individuals on this form:")
            .str(),
        ReportLine()
            .text(17, usr.UNAME.view(), 32)
            .text(69, "[ ] A. Please provide all proxies at any temple.")
            .str(),
        ReportLine()
            .text(17, usr.UADD1.view(), 32)
            .text(69, "[ ] B. I will provide proxies for []Bap []End []Seal")
            .str(),
        ReportLine()
            .text(17, usr.UADD2.view(), 32)
            .text(76, "at the _______________ temple.")
            .str(),
        ReportLine().text(17, "Phone:").text(24, usr.PHONE.clip()).str(),
        ReportLine()
            .text(17, "Stake:")
            .text(24, usr.USTAKE.view(), 32)
            .text(57, usr.STAKENO.view(), 12)
            .str(),
        rule('-'),
        ReportLine()
            .text(17,
                  "Relationship of Submitter to Husband _____________________________ Wife "
                  "_____________________________")
            .str(),
    };
  }

  // Both are held by reference and must outlive the layout.
  App& app_;
  const ReportBasics& b_;
};

// The signature has to match MakeSheetLayout, since it is passed on as a plain function pointer.
std::unique_ptr<SheetLayout> lds_layout(App& app, const ReportBasics& b) {
  return std::make_unique<LdsSheet>(app, b);
}

}  // namespace

void FGSREPORT(App& app) {
  family_group_dialog(app, "FAMILY GROUP SHEETS - LDS", lds_layout);
}

}  // namespace kledg
