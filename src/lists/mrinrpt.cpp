// The marriage list in MRIN order.

#include <string>
#include <vector>

#include "individual/place_name.h"
#include "lists/lists.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "reports/whole_notes.h"
#include "store/text.h"

namespace kledg {

namespace {

// Turns the marriage table into a paged list with one detail line per usable record. MRINRPT owns
// the dialog and calls create_report again for each command until Esc, so every report starts with
// a fresh ReportRun and PageModel. The run supplies the basics and the output; the page model gets
// the body length and two callbacks that build heading and footer lines. Spouses are looked up by
// RIN while a line is being built.
constexpr int kHelpTopic = 21;
constexpr int kBodyLength = 67;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT MARRIAGE LIST";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kMrinReportTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

// The second code line has to come after the titles and before the table, because it switches from
// bold 10 cpi to 16 cpi for rules that reach from column 9 to 130.
std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  return {
      ReportLine()
          .codes(9, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 80)
          .str(),
      ReportLine().text(15, b.title).str(),
      ReportLine().text(29, "MARRIAGE RECORD REPORT").str(),
      ReportLine().codes(9, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi}), 80).str(),
      ReportLine().text(109, "Date:").text(115, b.date).str(),
      ReportLine().repeat(9, 122, '=').str(),
      ReportLine()
          .text(9,
                "MRIN   RIN  Husband                    RIN  Wife                        "
                "Marriage   Place                   Sealing")
          .str(),
      ReportLine().repeat(9, 122, '-').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(9, 121, '=').str(),
      ReportLine().text(116, "Page").number(121, 4, page).str(),
      b.form_feed,
  };
}

// A spouse's name; blank when there is none (RIN 0) or the record does not name anyone.
std::string spouse_name(App& app, int rin) {
  IND ind;
  // The order of the tests matters: ind holds a record only after get succeeds, so is_deleted must
  // come last.
  if (rin == 0 || !app.data->ind.get(rin, &ind) || is_deleted(ind)) return std::string();
  note_individual_wholes(*app.data, rin);
  return report_name(ind.NAME);
}

// The third argument of text is the column width. The husband's name starts at 20 and is 26 wide,
// so it ends at 45 and leaves 46 free before the wife's RIN at 47.
std::string marriage_line(App& app, const MAR& mar, int mrin) {
  return ReportLine()
      .number(9, 4, mrin)
      .number(15, 4, mar.HUSBAND)
      .text(20, spouse_name(app, mar.HUSBAND), 26)
      .number(47, 4, mar.WIFE)
      .text(52, spouse_name(app, mar.WIFE), 26)
      .text(79, mar.MARDATE.view(), 11)
      .text(91, place_text(app, mar.MARPLACE), 23)
      .text(115, mar.SEALDATE.view(), 11)
      .text(127, mar.SEALPLACE.view(), 3)
      .str();
}

void create_report(App& app) {
  ReportRun run(app, kMrinReportTitle);
  const ReportBasics& b = run.basics();
  // The callbacks hold b by reference, so run must be declared before pages and outlive it.
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  const int count = app.data->mar.count();
  for (int i = 1; i <= count; ++i) {
    if (run.stopped()) break;
    run.progress("Reading Records.. " + std::to_string(i));
    MAR mar;
    // The loop index is also the printed MRIN, so a skipped record leaves a gap in the numbers.
    if (!app.data->mar.get(i, &mar) || is_empty_marriage(mar)) continue;
    note_marriage_wholes(*app.data, i);
    pages.detail(marriage_line(app, mar, i));
  }
  pages.finish();
  run.complete();
}

}  // namespace

void MRINRPT(App& app) {
  ReportDialog dialog(app, dialog_spec());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
