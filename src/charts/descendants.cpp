// DESCEND: an individual and his or her descendants, one line per person and marriage, each
// generation indented four places more, down to 14 generations.

#include <string>
#include <vector>

#include "charts/chart_text.h"
#include "charts/charts.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 15;
constexpr int kBodyLength = 67;
constexpr int kMaxLevel = 14;
constexpr int kLineWidth = 112;

ReportDialogLayout dialog_layout() {
  ReportDialogLayout layout;
  layout.heading = "PRINT DESCENDANTS CHART";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report  F5-NameSearch",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kDescendantsTitle;
  layout.help_topic = kHelpTopic;
  layout.rin_prompt = "Enter RIN:";
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b, const std::string& name) {
  using P = PrinterCode;
  return {
      ReportLine()
          .text(1, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 60)
          .str(),
      ReportLine().text(18, b.title).str(),
      ReportLine().text(31, "DESCENDANTS CHART for").str(),
      ReportLine().text(18, centred(name, 50)).str(),
      ReportLine().text(2, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      ReportLine().text(24, "GENERATION NUMBER").text(99, "Date:").text(105, b.date).str(),
      ReportLine().text(9, "1   2   3   4   5   6   7   8   9  10  11  12  13  14").str(),
      ReportLine().repeat(9, 113, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(9, 113, '-').str(),
      ReportLine().text(106, "Page").number(111, 3, page).str(),
      b.form_feed,
  };
}

// A RIN right-aligned in four characters; blank for nobody (0).
std::string rin_field(int rin) {
  std::string digits = rin == 0 ? std::string() : std::to_string(rin);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  return digits;
}

// The line of an individual and one marriage (mrin 0: an individual without marriages).
std::string person_line(App& app, const IND& ind, int rin, int level, int mrin, const MAR& mar) {
  std::string line(static_cast<size_t>(4 * (level - 1)), ' ');
  line += report_name(ind.NAME) + "-" + rin_field(rin) + " (" + ind.BIRTHDATE.str();
  if (mrin == 0) return line + ")";
  const int spouse_rin = spouse_by_sex(ind, mar);
  IND spouse;
  const bool known = read_live(app, spouse_rin, &spouse);
  line += ") m. ";
  if (known) line += report_name(spouse.NAME);
  return line + "-" + rin_field(known ? spouse_rin : 0);
}

class DescendantsChart {
 public:
  DescendantsChart(App& app, ReportRun& run, PageModel& pages)
      : app_(app), run_(run), pages_(pages) {}

  // Writes level k for the individual and, below each marriage, the children's levels; false
  // once "S" stops the chart.
  bool level(int rin, int k) {
    IND ind;
    if (!read_live(app_, rin, &ind)) return true;
    for (int m = 0; m < static_cast<int>(ind.MRIN.size()); ++m) {
      const int mrin = ind.MRIN[m];
      if (m > 0 && mrin == 0) break;
      MAR mar;
      if (mrin != 0 && !app_.data->mar.get(mrin, &mar)) continue;
      write(person_line(app_, ind, rin, k, mrin, mar));
      if (mrin == 0) break;
      if (run_.stopped()) return false;
      if (k < kMaxLevel && !children(mar, k + 1)) return false;
    }
    return true;
  }

 private:
  bool children(const MAR& mar, int k) {
    for (int16_t child : mar.CHILD) {
      if (child == 0) break;
      if (!level(child, k) || run_.stopped()) return false;
    }
    return true;
  }
  void write(const std::string& line) {
    pages_.detail(ReportLine().text(9, line.substr(0, kLineWidth)));
  }

  App& app_;
  ReportRun& run_;
  PageModel& pages_;
};

void create_report(App& app, int rin) {
  ReportRun run(app, kDescendantsTitle);
  IND start;
  if (!read_live(app, rin, &start)) return;
  run.progress("Creating Descendent Chart...");
  const ReportBasics& b = run.basics();
  const std::string name = report_name(start.NAME);
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b, name); },
                                 [&](int page) { return page_footer(b, page); }});
  DescendantsChart chart(app, run, pages);
  chart.level(rin, 1);
  pages.finish();
  run.complete();
}

}  // namespace

void DESCEND(App& app) {
  ReportDialog dialog(app, dialog_layout());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app, dialog.rin());
  }
}

}  // namespace kledg
