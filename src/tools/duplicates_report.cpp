// The possible duplicates as a report: score, then both individuals with RIN, name and years.

#include <string>
#include <vector>

#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "store/text.h"
#include "tools/duplicates.h"

namespace kledg {

namespace {

// Turns the duplicate search into a printed or viewed report by way of the shared report classes.
// DUPLICATES loops on its dialog, and each command other than Esc builds a fresh report.
// create_report takes the finished, sorted list from find_duplicates and passes each pair on as
// two rows, while the page model calls back for headers and footers. The column numbers in
// page_header and pair_rows have to be changed together, since nothing else ties them.
constexpr int kHelpTopic = 1;  // the main screen's section, which describes the tools
constexpr int kBodyLength = 50;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "POSSIBLE DUPLICATES";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kDuplicatesTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  return {
      ReportLine().codes(3, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi})).str(),
      ReportLine().text(17, b.title).str(),
      ReportLine().text(28, "POSSIBLE DUPLICATES").str(),
      std::string(),
      ReportLine().text(9, "Date:").text(15, b.date).str(),
      ReportLine().text(3, "Score   RIN Name").text(50, "Years").str(),
      ReportLine().repeat(3, 76, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(3, 76, '-').str(),
      ReportLine().text(68, "Page").number(73, 3, page).str(),
      b.form_feed,
  };
}

// A pair as two lines, a person each, the names whole.
std::vector<std::string> pair_rows(const DataSet& data, const DuplicatePair& pair) {
  std::vector<std::string> rows;
  for (int rin : {pair.first, pair.second}) {
    ReportLine line;
    // The score stands on the first person's row only, which marks where a pair begins.
    if (rin == pair.first) line.number(3, 5, pair.score);
    // A RIN 5 wide from column 9 ends at 13, below the heading's RIN at 11 to 13.
    line.number(9, 5, rin).text(15, display_name(data.ind.at(rin).NAME), 34);
    line.text(50, duplicate_years(data, rin), 10);
    rows.push_back(line.str());
  }
  return rows;
}

void create_report(App& app) {
  ReportRun run(app, kDuplicatesTitle);
  // Both page callbacks use b by reference, so run has to outlive pages; declaring it first
  // ensures that.
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  run.progress("Looking for duplicates...");
  std::vector<DuplicatePair> pairs = find_duplicates(*app.data);
  // Pairs come best first, so a run stopped partway has already listed the highest scores.
  for (const DuplicatePair& p : pairs) {
    if (run.stopped()) break;
    pages.detail(pair_rows(*app.data, p));
  }
  if (pairs.empty()) pages.detail({ReportLine().text(15, "No possible duplicates found.").str()});
  pages.finish();
  run.complete();
}

}  // namespace

void DUPLICATES(App& app) {
  ReportDialog dialog(app, dialog_spec());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
