// TSUBMIT: the individual form, one page for each of up to 30 individuals with everything
// recorded about the person.

#include <string>
#include <vector>

#include "charts/chart_text.h"
#include "charts/charts.h"
#include "charts/slot_entries.h"
#include "individual/place_name.h"
#include "linking/namesearch.h"
#include "reports/catalogue.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "reports/whole_notes.h"

namespace kledg {

namespace {

// Runs the dialog for individual forms and writes one form per chosen person. TSUBMIT fills the
// slots, by typing or name search, and passes them to create_forms, which reads each individual
// and calls write_form. That collects the lines of all sections in print order, from small
// functions that each return finished fixed-column text, and only then sends them to the run's
// output. Parents and marriages are read from their own records on the way, and fields stay blank
// where a record cannot be read.
constexpr int kHelpTopic = 27;
// Shared by the cut in form_name and the name fields of parents and spouses: a parent's name fills
// columns 18 to 49 and so ends before "Birth:" at 52.
constexpr int kNameWidth = 32;

ReportDialogLayout dialog_layout() {
  ReportDialogLayout layout;
  layout.heading = "INDIVIDUAL FORM";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Individ  F5-NameSearch",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kIndividualFormTitle;
  layout.help_topic = kHelpTopic;
  layout.entry_rows = kSlotRows;
  // TSUBMIT tests only for F5 and takes any other key it gets as the order to create forms, so a
  // key added here needs its own branch there.
  layout.report_keys = {Key::fn(3), Key::fn(5)};
  return layout;
}

void append(std::vector<std::string>* lines, const std::vector<std::string>& more) {
  lines->insert(lines->end(), more.begin(), more.end());
}

// Covers columns 7 to 76, the same span as the 70-column note lines.
std::string rule(char c) {
  return ReportLine().repeat(7, 70, c).str();
}

// The display name in at most 32 characters.
std::string form_name(const IND& ind) {
  return report_name(ind.NAME).substr(0, kNameWidth);
}

std::vector<std::string> page_header(const ReportBasics& b, const IND& ind, int rin) {
  using P = PrinterCode;
  std::string number = std::to_string(rin);
  // Pads the RIN on the left to five places, so 24 becomes "   24". The size test is needed
  // because the subtraction is unsigned and would wrap for a RIN of more than five digits.
  number.insert(0, number.size() < 5 ? 5 - number.size() : 0, ' ');
  // Name, hyphen and five-place number come to at most 32 + 1 + 5 = 38 characters, which fits the
  // 40 columns the text is centred in.
  return {
      ReportLine().codes(1, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi}), 80).str(),
      ReportLine().text(34, "INDIVIDUAL FORM").str(),
      ReportLine().text(21, centred(form_name(ind) + "-" + number, 40)).str(),
      ReportLine().codes(1, printer_codes(b.dr, {P::kBoldOff}), 80).str(),
      ReportLine().text(58, "Date:").text(64, b.date).str(),
      rule('='),
  };
}

// Captions are six characters wide, some padded as in "Chr. :", so their colons align in column
// 20, before the date at 22.
std::string event_line(App& app, const std::string& caption, const Str<11>& date, int place) {
  return ReportLine()
      .text(15, caption)
      .text(22, date.view(), 11)
      .text(35, place_text(app, place), 32)
      .str();
}

// The start column differs so that each caption ends at column 40: 34 characters from 7, 10 from
// 31 and 12 from 29. A changed caption needs a new start column.
std::string ordinance_line(int col, const std::string& caption, const Str<11>& date,
                           const Str<3>& temple) {
  return ReportLine().text(col, caption).text(42, date.view(), 11).text(60, temple.view(), 3).str();
}

// The line is taken by value so that the first flag can arrive with "FLAGS:" already on it while
// the others start from an empty line.
std::string flag_line(ReportLine line, const Str<4>& caption, const Str<30>& description,
                      const Str<1>& flag) {
  return line.text(16, caption.view(), 4)
      .text(21, description.view(), 30)
      .text(57, flag.view(), 1)
      .str();
}

// The flag captions and descriptions are not fixed text but come from the DR record in pairs: F13
// and F14 belong to FLAG1, F15 and F16 to FLAG2, and so on up to FLAG4.
std::vector<std::string> vital_lines(App& app, const IND& ind, const DR& dr) {
  return {
      ReportLine()
          .text(15, "Occupation:")
          .text(27, ind.OCCUP.view(), 32)
          .text(61, "Sex:")
          .text(66, ind.SEX.view(), 1)
          .str(),
      event_line(app, "Birth:", ind.BIRTHDATE, ind.BIRTHPLACE),
      event_line(app, "Chr. :", ind.CHRDATE, ind.CHRPLACE),
      event_line(app, "Death:", ind.DEATHDATE, ind.DEATHPLACE),
      event_line(app, "Bur. :", ind.BURDATE, ind.BURPLACE),
      rule('-'),
      ordinance_line(7, "LDS ORDINANCE DATA:       Baptism:", ind.BAPDATE, ind.BAPTEMP),
      ordinance_line(31, "Endowment:", ind.ENDDATE, ind.ENDTEMP),
      ordinance_line(29, "Seal to Par:", ind.SEALDATE, ind.SEALTEMP),
      rule('-'),
      flag_line(ReportLine().text(7, "FLAGS:"), dr.F13, dr.F14, ind.FLAG1),
      flag_line(ReportLine(), dr.F15, dr.F16, ind.FLAG2),
      flag_line(ReportLine(), dr.F17, dr.F18, ind.FLAG3),
      flag_line(ReportLine(), dr.F19, dr.F20, ind.FLAG4),
      rule('='),
  };
}

// A parent's two lines: name and birth, then death; only the captions when not recorded.
std::vector<std::string> parent_lines(App& app, const std::string& caption, int rin) {
  IND parent;
  const bool known = read_live(app, rin, &parent);
  // Clears whatever a failed read may have left, because both dates below are printed without
  // another check of `known`.
  if (!known) parent = IND();
  return {
      ReportLine()
          .text(10, caption)
          .text(18, known ? form_name(parent) : std::string(), kNameWidth)
          .text(52, "Birth:")
          .text(59, parent.BIRTHDATE.view(), 11)
          .str(),
      ReportLine().text(52, "Death:").text(59, parent.DEATHDATE.view(), 11).str(),
  };
}

std::vector<std::string> parents_lines(App& app, const IND& ind) {
  MAR mar;
  // With a blank MAR both parents still go through parent_lines, so the section keeps its captions
  // and its number of lines. The heading of the marriages is added at the end here, ahead of the
  // lines from marriage_lines.
  if (ind.PAR_MRIN == 0 || !app.data->mar.get(ind.PAR_MRIN, &mar)) mar = MAR();
  std::vector<std::string> lines = parent_lines(app, "FATHER:", mar.HUSBAND);
  lines.push_back(rule('-'));
  append(&lines, parent_lines(app, "MOTHER:", mar.WIFE));
  lines.push_back(rule('='));
  lines.push_back(ReportLine().text(7, "MARRIAGES").str());
  return lines;
}

// The number has a single column, which is enough for positions 1 to 8. The full stop after it is
// fixed and prints for the "--none--" line too.
std::string marriage_line(const std::string& number, const std::string& spouse,
                          const std::string& date) {
  return ReportLine()
      .text(7, number, 1)
      .text(8, ".")
      .text(10, spouse, kNameWidth)
      .text(44, "Marr:")
      .text(50, date, 11)
      .str();
}

// One line per marriage with the other spouse and the date.
std::vector<std::string> marriage_lines(App& app, const IND& ind, int rin) {
  std::vector<int> mrins = marriages_of(ind);
  if (mrins.empty()) return {marriage_line("", "--none--", "")};
  std::vector<std::string> lines;
  for (size_t j = 0; j < mrins.size(); ++j) {
    MAR mar;
    std::string spouse;
    std::string date;
    const bool read = app.data->mar.get(mrins[j], &mar);
    const int other = read ? other_spouse(mar, rin) : 0;
    IND partner;
    // Spouse and date are filled in together, only when the marriage can be read and the other
    // spouse is live. Otherwise the line keeps its number with both fields blank, so later
    // marriages are still numbered by their place in the list.
    if (read && read_live(app, other, &partner)) {
      spouse = form_name(partner);
      note_marriage_wholes(*app.data, mrins[j]);
      date = mar.MARDATE.str();
    }
    lines.push_back(marriage_line(std::to_string(j + 1), spouse, date));
  }
  return lines;
}

void write_form(App& app, ReportRun& run, const IND& ind, int rin) {
  LineSink& out = run.output();
  std::vector<std::string> lines = page_header(run.basics(), ind, rin);
  append(&lines, vital_lines(app, ind, run.basics().dr));
  append(&lines, parents_lines(app, ind));
  append(&lines, marriage_lines(app, ind, rin));
  lines.push_back(rule('='));
  lines.push_back(ReportLine().text(7, "NOTES").str());
  // All notes go out, blank lines included, with no limit and no new page header, so long notes
  // simply make the form longer. The form feed comes after them.
  for (const std::string& note : note_chain(app, ind)) {
    lines.push_back(ReportLine().text(7, note, 70).str());
  }
  lines.push_back(rule('='));
  lines.push_back(run.basics().form_feed);
  for (const std::string& line : lines) out.line(line);
}

void create_forms(App& app, const std::array<int, kSlotCount>& rins) {
  ReportRun run(app, kIndividualFormTitle);
  for (int i = 0; i < kSlotCount; ++i) {
    // The stop is looked at between forms, not inside write_form, so a form that has been started
    // is written out in full.
    if (run.stopped()) break;
    // The first empty slot ends the run, and slots filled after it are not printed.
    if (rins[i] == 0) break;
    IND ind;
    // A slot that names no live individual is passed over.
    if (!read_live(app, rins[i], &ind)) continue;
    // Numbered by slot, not by forms written: if slot 2 is passed over, the form of slot 3 is
    // announced as page 3.
    run.progress("Creating Page #" + std::to_string(i + 1));
    write_form(app, run, ind, rins[i]);
  }
  // Reached after a stop as well as after the last form, since both leave the loop by a break or
  // its end.
  run.complete();
}

}  // namespace

void TSUBMIT(App& app) {
  ReportDialog dialog(app, dialog_layout());
  SlotEntries slots(dialog, "RIN:");
  // The key individual is offered in the first slot; typing replaces it.
  slots.set(0, dialog.live_key_rin());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    // Remembered before the search or the report runs, so the result goes to the slot F5 was
    // pressed in and the cursor can be put back there afterwards.
    const int slot = slots.current();
    if (k.is_fn(5)) {
      const int rin = NAMESEARCH(app, kSearchPlain);
      // A search that returns 0 leaves the slot as it was; storing the 0 would empty it and make
      // create_forms stop there.
      if (rin != 0) slots.set(slot, rin);
    } else {
      create_forms(app, slots.values());
    }
    dialog.form().set_current(slot);
  }
}

}  // namespace kledg
