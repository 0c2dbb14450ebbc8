// The time-line report: the saved entries as bars under the years 1700 to 2050.

#include <string>
#include <vector>

#include "lists/lists.h"
#include "lists/timeline.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "store/clock.h"

namespace kledg {

namespace {

// Lists the saved entries with a name on the left and a slice of a longer bar on the right.
// create_report reads the table in record order, entry_line cuts the visible part out of what
// bar_text returns, and the column numbers in rule, page_header and entry_line have to agree for
// bars to stand under their years.
constexpr int kHelpTopic = 17;
constexpr int kBodyLength = 68;
constexpr int kNameWidth = 37;
constexpr int kBarFrom = 22;  // the scale position printed first
constexpr int kBarWidth = 80;
constexpr int kEntriesBetweenRules = 4;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT TIME LINE";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kTimeLineTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

// The rule under the heading and between groups of entries: "+" under every year label.
std::string rule() {
  // The text starts at column 9, so after 37 dashes the plus signs fall at 46, 56 and so on up to
  // 126. The one at 56 is under the label 1700, which covers 54 to 57; the total length of 119
  // matches the footer rule.
  std::string text(kNameWidth, '-');
  for (int i = 0; i < 8; ++i) text += "+---------";
  text += "+-";
  return ReportLine().text(9, text).str();
}

std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  ReportLine years;
  years.text(12, "Name");
  const char* labels[] = {"1700", "1750", "1800", "1850", "1900", "1950", "2000", "2050"};
  // Ten columns stand for fifty years: 1700 starts at 54 and 2050 at 124.
  for (int i = 0; i < 8; ++i) years.text(54 + 10 * i, labels[i]);
  return {
      ReportLine().codes(1, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi})).str(),
      ReportLine().text(16, b.title).str(),
      ReportLine().text(35, "TIME LINE").str(),
      ReportLine().codes(1, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi}), 30).str(),
      ReportLine().text(106, "Date:").text(112, b.date).str(),
      std::string(),
      years.str(),
      rule(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b) {
  return {ReportLine().repeat(9, 119, '-').str(), b.form_feed};
}

std::string entry_line(const TL& entry, char line_char, int current_year) {
  const std::string bar = bar_text(entry, line_char, current_year);
  // The size test keeps substr from throwing on a short bar, which prints as blank. Positions 22
  // to 101 of the bar land in columns 47 to 126.
  const std::string shown = bar.size() >= kBarFrom ? bar.substr(kBarFrom - 1, kBarWidth) : "";
  return ReportLine().text(9, entry.NAME.view(), kNameWidth).text(47, shown).str();
}

void create_report(App& app) {
  ReportRun run(app, kTimeLineTitle);
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int) { return page_footer(b); }});
  const char line_char = b.dr.F4[0];
  // Read once, so every entry of a report is drawn against the same year.
  const int current_year = now().year;
  Table<TL>& tl = app.data->tl;
  int printed = 0;
  for (int n = 1; n <= tl.count(); ++n) {
    if (run.stopped()) break;
    run.progress("Creating Time Line Report...");
    TL entry;
    if (!tl.get(n, &entry)) continue;
    pages.detail(entry_line(entry, line_char, current_year));
    // Only printed entries are counted, not unreadable ones. Ten entries give two rules, after the
    // fourth and the eighth; with exactly eight, the list ends in a rule.
    if (++printed % kEntriesBetweenRules == 0) pages.detail(rule());
  }
  pages.finish();
  run.complete();
}

}  // namespace

void PRTIMELINE(App& app) {
  ReportDialog dialog(app, dialog_spec());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
