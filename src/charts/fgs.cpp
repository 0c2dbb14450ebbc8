// FGSREPORT2: the family group sheet, one to three pages a marriage on 80 columns.

#include <string>
#include <vector>

#include "charts/chart_text.h"
#include "charts/charts.h"
#include "charts/fgs_sheet.h"
#include "reports/report_line.h"

namespace kledg {

namespace {

constexpr int kNotesLimit = 15;
constexpr int kRuleCol = 6;
// With the rule starting in column 6, 74 characters end in column 79.
constexpr int kRuleWidth = 74;

std::string rule(char c) {
  return ReportLine().repeat(kRuleCol, kRuleWidth, c).str();
}

// "Born:", "Marr:", "Died:" and the like: caption, date and place.
std::string event_line(int col, const std::string& caption, const SheetEvent& e) {
  // Only the caption's column varies: "Born:" from 6 and "Chr:" from 7 both end in column 10, so
  // the colons line up.
  return ReportLine()
      .text(col, caption)
      .text(12, e.date, 11)
      .text(32, "Place:")
      .text(39, e.place, 32)
      .str();
}

std::string parent_line(const std::string& caption, const SheetPerson& parent) {
  return ReportLine()
      .text(6, caption)
      .text(14, parent.with_occupation, 49)
      .text(64, "Bir:")
      .text(69, parent.ind.BIRTHDATE.clip(), 11)
      .str();
}

// The first other marriage, and a pointer to the notes when there are more.
std::string other_marriages_text(App& app, const SheetPerson& p, int mrin) {
  if (p.rin == 0) return std::string();
  std::vector<MarriageEntry> others = other_marriages(p.ind, mrin);
  if (others.empty()) return std::string();
  std::string text = "  " + numbered_marriage(app, p.rin, others[0]);
  // add_couple_marriages writes the marriages this points to; its test for a third marriage has to
  // agree with this one for more than one other.
  if (others.size() > 1) text += "  (See Notes)";
  return text;
}

// A child's block line with a labelled date and place from column 11.
std::string child_event_line(ReportLine line, const LabelledEvent& e) {
  // The line comes in by value because the birth line already holds the sex in column 8, while the
  // death line starts empty. The label is cut to four characters, which keeps column 15 free for
  // the colon.
  return line.text(11, e.label, 4)
      .text(15, ":")
      .text(17, e.event.date, 11)
      .text(32, "Place:")
      .text(39, e.event.place, 32)
      .str();
}

std::string couple_line(const std::string& caption, const SheetPerson& p) {
  return ReportLine()
      .text(6, caption)
      .text(15, p.text, 40)
      .text(56, "Birth:")
      .text(63, p.ind.BIRTHDATE.clip(), 11)
      .str();
}

// "*" and the person text: the first line of a person's part of the notes.
std::string notes_name_line(const SheetPerson& p) {
  return ReportLine().text(6, "*").text(7, p.text, 34).str();
}

std::string notes_text_line(const std::string& text) {
  // 70 characters is the length of a stored note line, so notes print uncut; after "OthMarr: " 61
  // are left for the marriage.
  return ReportLine().text(8, text, 70).str();
}

// Supplies the lines for the parts of a plain sheet; the order of the parts and the page breaks
// are left to the code that calls it through SheetLayout. The add_ overrides are private and
// nothing here calls them directly, so they too are reached through the base class.
class PlainSheet : public SheetLayout {
 public:
  PlainSheet(App& app, const ReportBasics& b) : app_(app), b_(b) {}

  std::vector<std::string> header(const Sheet& sheet, int page) override {
    using P = PrinterCode;
    // Bold goes on in the first line and off in the fourth, so the title and the record number
    // print bold and the lines after them do not.
    return {
        ReportLine()
            .codes(6, printer_codes(b_.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 80)
            .str(),
        ReportLine().text(13, b_.title).str(),
        ReportLine().text(23, "FAMILY GROUP RECORD - MRIN:").number(51, 5, sheet.mrin).str(),
        ReportLine().codes(6, printer_codes(b_.dr, {P::kBoldOff}), 80).str(),
        ReportLine().text(9, "Date:").text(15, b_.date).text(68, "Page:").number(74, 2, page).str(),
    };
  }

  std::vector<std::string> husband_section(const Sheet& sheet) override {
    std::vector<std::string> lines = person_block("Husband", sheet.husband);
    // The marriage stands between the husband's birth and death lines; wife_section leaves it out,
    // so the two sections give it once.
    lines.push_back(event_line(6, "Marr:", sheet.marriage));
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
        ReportLine().text(7, "Sex                         CHILDREN").str(),
        ReportLine().text(7, "M/F       List each child (living or dead) in order of birth.").str(),
        rule('='),
    };
  }

  std::vector<std::string> child_block(int c, const SheetPerson& child) override {
    // Read once for both the "Marr:" and the "Spouse:" line, so the date and the name belong to
    // the same marriage.
    ChildMarriage marriage = first_marriage(app_, child.ind, child.rin);
    return {
        ReportLine().number(7, 2, c).text(9, ". Name:").text(17, child.with_occupation, 63).str(),
        child_event_line(ReportLine().text(8, child.ind.SEX.view(), 1), shown_birth(child)),
        ReportLine()
            .text(11, "Marr:")
            .text(17, marriage.marriage.date, 11)
            .text(32, "Place:")
            .text(39, marriage.marriage.place, 32)
            .str(),
        ReportLine().text(9, "Spouse:").text(17, marriage.spouse, 38).str(),
        child_event_line(ReportLine(), shown_death(child)),
    };
  }

  std::string separator() override { return rule('-'); }

  std::vector<std::string> couple_block(const Sheet& sheet) override {
    return {rule('='), couple_line("Husband:", sheet.husband), rule('-'),
            couple_line("Wife   :", sheet.wife), rule('=')};
  }

  std::vector<std::string> page_end(const Sheet& sheet, int page,
                                    const std::vector<SheetPerson>& children) override {
    NotesArea notes = page_notes(sheet, page, children, kNotesLimit);
    // "==NOTES" fills columns 6 to 12 and 67 signs follow from 13, so the line ends in column 79
    // like the other rules.
    std::vector<std::string> lines = {
        ReportLine().text(6, "==NOTES").repeat(13, kRuleWidth - 7, '=').str()};
    append(&lines, notes.lines());
    return lines;
  }

 private:
  static void append(std::vector<std::string>* lines, const std::vector<std::string>& more) {
    // The two lists must be different vectors: a vector may not insert its own range.
    lines->insert(lines->end(), more.begin(), more.end());
  }

  std::vector<std::string> person_block(const std::string& label, const SheetPerson& p) {
    return {
        rule('='),
        ReportLine().text(6, label, 7).text(13, ":").text(15, p.with_occupation, 65).str(),
        rule('-'),
        event_line(6, "Born:", p.birth),
        event_line(7, "Chr:", p.christening),
    };
  }

  std::vector<std::string> death_block(const std::string& label, const SheetPerson& p, int mrin) {
    SheetParents parents = parents_of(app_, p.ind);
    return {
        event_line(6, "Died:", p.death),
        event_line(7, "Bur:", p.burial),
        parent_line("Father:", parents.father),
        parent_line("Mother:", parents.mother),
        ReportLine()
            .text(6, "Other")
            .text(12, label, 8)
            .text(20, ":")
            .text(22, other_marriages_text(app_, p, mrin), 58)
            .str(),
    };
  }

  // The person's note lines up to the first blank one, under the person's name.
  void add_notes(const SheetPerson& p, NotesArea* notes) override {
    if (p.rin == 0 || p.ind.HISTORY == 0) return;
    // The lines are gathered first so that a chain starting with a blank line leaves no name
    // without notes under it. note_chain keeps blank lines, which is why the end is looked for
    // here.
    std::vector<std::string> lines;
    for (const std::string& line : note_chain(app_, p.ind)) {
      if (line.find_first_not_of(' ') == std::string::npos) break;
      lines.push_back(line);
    }
    if (lines.empty()) return;
    notes->add(notes_name_line(p));
    for (const std::string& line : lines) notes->add(notes_text_line(line));
  }

  // Husband and wife with three or more marriages: the other marriages after the first
  // other one, which their "Other" line names.
  void add_couple_marriages(const SheetPerson& p, int mrin, NotesArea* notes) override {
    // A zero third entry means at most one other marriage, which the "Other" line already shows.
    // Marriages 10, 20 and 30 on the sheet of 20 give 10 in that line and 30 here.
    if (p.rin == 0 || p.ind.MRIN[2] == 0) return;
    std::vector<MarriageEntry> others = other_marriages(p.ind, mrin);
    notes->add(notes_name_line(p));
    for (size_t i = 1; i < others.size(); ++i) {
      notes->add(notes_text_line("OthMarr: " + numbered_marriage(app_, p.rin, others[i])));
    }
  }

  // A child with a second marriage: the marriages after the first, which the block shows.
  void add_child_marriages(const SheetPerson& child, NotesArea* notes) override {
    if (child.ind.MRIN[1] == 0) return;
    notes->add(notes_name_line(child));
    std::vector<int> mrins = marriages_of(child.ind);
    for (size_t i = 1; i < mrins.size(); ++i) {
      // The entry pairs the marriage's place, counted from 1, with its MRIN: for marriages 7 and 9
      // it is {2, 9}.
      const MarriageEntry entry{static_cast<int>(i) + 1, mrins[i]};
      notes->add(notes_text_line("OthMarr: " + numbered_marriage(app_, child.rin, entry)));
    }
  }

  App& app_;
  // A reference, so the basics given to the constructor have to outlive the layout.
  const ReportBasics& b_;
};

// family_group_dialog gets this function, not a finished layout, because a PlainSheet needs the
// ReportBasics that is handed over in the call.
std::unique_ptr<SheetLayout> plain_layout(App& app, const ReportBasics& b) {
  return std::make_unique<PlainSheet>(app, b);
}

}  // namespace

void FGSREPORT2(App& app) {
  family_group_dialog(app, "FAMILY GROUP SHEETS", plain_layout);
}

}  // namespace kledg
