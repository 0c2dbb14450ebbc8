// The date check as a report: one line per finding, RIN or MRIN, name and reason.

#include <string>
#include <vector>

#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "tools/date_check.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 3;  // the section on date entries, which describes the check
constexpr int kBodyLength = 50;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "DATE CHECK";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kDateCheckTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

// The titles must stand over the columns of finding_row: "RIN/MRIN" starts at 3 and takes eight
// characters, so "Name" falls at 12, and "Reason" is placed at 40.
std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  return {
      ReportLine().codes(3, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi})).str(),
      ReportLine().text(17, b.title).str(),
      ReportLine().text(28, "DATES THAT CANNOT ALL BE TRUE").str(),
      std::string(),
      ReportLine().text(9, "Date:").text(15, b.date).str(),
      ReportLine().text(3, "RIN/MRIN Name").text(40, "Reason").str(),
      ReportLine().repeat(3, 76, '=').str(),
  };
}

// The form feed comes last, so the page is thrown only after its number is out.
std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(3, 76, '-').str(),
      ReportLine().text(68, "Page").number(73, 3, page).str(),
      b.form_feed,
  };
}

// The letter is needed because RINs and MRINs are separate series: an individual 12 and a marriage
// 12 can both be listed.
std::string finding_row(const DateFinding& f) {
  ReportLine line;
  line.text(3, f.marriage ? "M" : "I").number(5, 5, f.number).text(12, f.name, 27);
  line.text(40, f.reason, 41);
  return line.str();
}

void create_report(App& app) {
  ReportRun run(app, kDateCheckTitle);
  const ReportBasics& b = run.basics();
  // The lambdas hold b by reference, so run and b are declared before pages and outlive it. The
  // header ignores the page number, which only the footer shows.
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  run.progress("Checking dates...");
  // The whole check is done before the first row is written; a stop is looked for only between
  // rows.
  std::vector<DateFinding> findings = find_impossible_dates(*app.data);
  bool impossible = false, unusual = false;
  for (const DateFinding& f : findings) {
    if (run.stopped()) break;
    // The unusual come last, under their own heading, which keeps to its first line.
    if (f.unusual && !unusual) {
      // Impossible findings come first in the list, so if none has been seen when the first
      // unusual one arrives, there are none.
      if (!impossible) pages.detail({ReportLine().text(12, "No impossible dates found.").str()});
      pages.detail(
          {std::string(), ReportLine().text(3, "Unusual, not impossible:").str(), finding_row(f)});
    } else {
      pages.detail({finding_row(f)});
    }
    // Set after the row is written: the test above must still find unusual false at the first
    // unusual finding, or the heading would never appear.
    impossible = impossible || !f.unusual;
    unusual = unusual || f.unusual;
  }
  // Both flags are tested because a list of unusual findings alone has already had this notice
  // above its heading.
  if (!impossible && !unusual)
    pages.detail({ReportLine().text(12, "No impossible dates found.").str()});
  pages.finish();
  run.complete();
}

}  // namespace

// Any command but Esc runs the check afresh on the current data, and the dialog then waits for the
// next one.
void DATECHECK(App& app) {
  ReportDialog dialog(app, dialog_spec());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
