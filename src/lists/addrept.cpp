// The address book printed in name order: as a list with telephone numbers, or as mailing
// labels.

#include <functional>
#include <string>
#include <vector>

#include "lists/lists.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 28;
constexpr int kListBodyLength = 50;
constexpr int kNameWidth = 40;

struct Mode {
  const char* name;   // the dialog's title
  const char* title;  // the catalogue title
};

const Mode& mode_of(int mode) {
  static const Mode kModes[] = {{"ADDRESS LIST", kAddressListTitle},
                                {"MAILING LABELS", kMailLabelsTitle}};
  return kModes[mode == 2 ? 1 : 0];
}

ReportDialogLayout dialog_spec(const Mode& m) {
  ReportDialogLayout layout;
  layout.heading = std::string("PRINT ") + m.name;
  layout.legend = {"F1-Help                   Esc-Quit", "F3-Create-Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = m.title;
  layout.help_topic = kHelpTopic;
  return layout;
}

// Today's date as the address list shows it: "21 DEC 1994", from the "DEC 21,1994" of the
// other page headers.
std::string day_month_year(const std::string& report_date) {
  return report_date.substr(4, 2) + " " + report_date.substr(0, 3) + " " + report_date.substr(7);
}

// The form feed followed by the initialisation code, in the address list's 60 columns.
std::string list_form_feed(const DR& dr) {
  return ReportLine().codes(1, std::string(1, kFormFeed) + dr.F6.clip(), 60).str();
}

std::vector<std::string> list_header(const ReportBasics& b) {
  using P = PrinterCode;
  return {
      ReportLine()
          .codes(1, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 80)
          .str(),
      std::string(),
      ReportLine().text(16, b.title).str(),
      ReportLine().text(35, "ADDRESS LIST").str(),
      ReportLine().codes(1, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      ReportLine().text(7, "Date:").text(13, day_month_year(b.date)).str(),
      ReportLine().repeat(7, 117, '=').str(),
      std::string(),
  };
}

std::vector<std::string> list_footer(const ReportBasics& b) {
  return {ReportLine().repeat(7, 117, '-').str(), list_form_feed(b.dr)};
}

std::string entry_name(const ADD& add) {
  return report_name(add.NAME).substr(0, kNameWidth);
}

std::vector<std::string> list_entry(const ADD& add) {
  return {ReportLine()
              .text(7, entry_name(add), 60)
              .text(81, "Phone:")
              .text(88, add.PHONE.view(), 20)
              .str(),
          ReportLine()
              .text(12, add.ADD1.view(), 36)
              .text(49, add.ADD2.view(), 36)
              .text(86, add.ADD3.view(), 36)
              .str(),
          std::string()};
}

// Six lines at column 9, blank address lines included, so every label has the same height.
std::vector<std::string> label(const ADD& add) {
  const std::string name = entry_name(add);
  std::vector<std::string> lines;
  for (std::string_view text :
       {std::string_view(name), add.ADD1.view(), add.ADD2.view(), add.ADD3.view()}) {
    lines.push_back(ReportLine().text(9, text, 60).str());
  }
  lines.resize(6);
  return lines;
}

// Each entry in ANAMEKEY order, through the run's progress and stop test.
void for_each_entry(App& app, ReportRun& run, const std::function<void(const ADD&)>& write) {
  const Table<ADD>& t = app.data->add;
  const int size = t.key_size(ANAMEKEY);
  for (int o = 1; o <= size; ++o) {
    if (run.stopped()) return;
    run.progress("Reading Records.. " + std::to_string(o));
    write(t.at(t.key_record(ANAMEKEY, o)));
  }
}

void create_list(App& app) {
  ReportRun run(app, kAddressListTitle);
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {kListBodyLength, [&](int) { return list_header(b); },
                                 [&](int) { return list_footer(b); }});
  // The first page is there even for an empty address book.
  pages.new_page();
  for_each_entry(app, run, [&](const ADD& add) { pages.detail(list_entry(add)); });
  pages.finish();
  run.complete();
}

void create_labels(App& app) {
  ReportRun run(app, kMailLabelsTitle);
  const ReportBasics& b = run.basics();
  LineSink& out = run.output();
  using P = PrinterCode;
  out.line(ReportLine().codes(1, printer_codes(b.dr, {P::kInit, P::k10Cpi})).str());
  for_each_entry(app, run, [&](const ADD& add) {
    for (const std::string& line : label(add)) out.line(line);
  });
  out.line(b.form_feed);
  run.complete();
}

}  // namespace

void ADDREPT(App& app, int mode) {
  ReportDialog dialog(app, dialog_spec(mode_of(mode)));
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    if (mode == 2) {
      create_labels(app);
    } else {
      create_list(app);
    }
  }
}

}  // namespace kledg
