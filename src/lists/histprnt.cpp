// The notes list: the history notes of every individual who has them, in RIN order.

#include <cstdio>
#include <string>
#include <vector>

#include "lists/lists.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 22;
constexpr int kBodyLength = 68;
// Notes fill columns 54 to 123. That is clear of the name, which ends at 48, and within the rules,
// which run from 11 to 124.
constexpr int kNoteCol = 54;
constexpr int kNoteWidth = 70;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT HISTORY NOTES";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kHistoryNotesTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  // The narrow 16 per inch pitch is set after the titles, because the table is 114 columns wide.
  return {
      ReportLine()
          .codes(11, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 80)
          .str(),
      ReportLine().text(14, b.title).str(),
      ReportLine().text(33, "HISTORY NOTES").str(),
      ReportLine().codes(11, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      ReportLine().text(89, "Date:").text(95, b.date).str(),
      ReportLine().text(12, "RIN   Name                                      History Notes").str(),
      ReportLine().repeat(11, 114, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(11, 114, '=').str(),
      ReportLine().text(107, "Page:").number(113, 4, page).str(),
      b.form_feed,
  };
}

// RIN 42 becomes "00042". The width is a minimum, so a number of more than five digits is printed
// whole.
std::string five_digits(int rin) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", rin);
  return text;
}

// The rule, then the RIN, the name and the first note line.
std::vector<std::string> individual_block(const IND& ind, int rin, const HIS& first) {
  return {ReportLine().repeat(11, 114, '-').str(),
          ReportLine()
              .text(11, five_digits(rin))
              .text(17, report_name(ind.NAME), 32)
              .text(kNoteCol, first.NOTE.view(), kNoteWidth)
              .str()};
}

// The individual's block and the non-blank lines of the rest of the chain (ten lines at most
// in all); a blank line is passed over but the chain goes on.
void write_notes(App& app, PageModel& pages, const IND& ind, int rin) {
  HIS line;
  // A failed read is replaced by an empty record, so the individual still gets a rule and a name
  // and nothing is printed from a partly filled one.
  if (!app.data->his.get(ind.HISTORY, &line)) line = HIS();
  pages.detail(individual_block(ind, rin, line));
  // Starts at 1 because the block above has already used the first line. The limit also ends a
  // chain that points back to itself, which the test for a zero pointer alone would follow
  // forever.
  for (int further = 1; further < kNotesLines && line.NEXTPTR != 0; ++further) {
    // Each read overwrites line, so its NEXTPTR then leads on to the following note. A record that
    // cannot be read ends the notes, as there is no pointer left to follow.
    if (!app.data->his.get(line.NEXTPTR, &line)) break;
    // A blank line prints nothing but still uses up one turn of the limit.
    if (!line.NOTE.blank()) {
      pages.detail(ReportLine().text(kNoteCol, line.NOTE.view(), kNoteWidth).str());
    }
  }
}

void create_report(App& app) {
  ReportRun run(app, kHistoryNotesTitle);
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  // RINs run from 1 to the record count, and going through them directly, without an index, is
  // what gives the RIN order.
  const int count = app.data->ind.count();
  for (int rin = 1; rin <= count; ++rin) {
    if (run.stopped()) break;
    // Shown before the record is tested, so the number keeps moving through long stretches of
    // individuals without notes.
    run.progress("Reading Records.. " + std::to_string(rin));
    IND ind;
    // The read has to come first, since the other tests look at the record it fills. HISTORY is
    // the number of the first note record, and 0 means there are none.
    if (!app.data->ind.get(rin, &ind) || ind.HISTORY == 0 || is_deleted(ind)) continue;
    write_notes(app, pages, ind, rin);
  }
  // A stop breaks out to here, so the page in hand is ended before the run is completed.
  pages.finish();
  run.complete();
}

}  // namespace

void HISTPRNT(App& app) {
  ReportDialog dialog(app, dialog_spec());
  // Returns to the dialog after each report, so several can be made until Esc is pressed.
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
