// PEDIGREE: the table of chart requests, and the charts made from it as entered (F3) or
// continued automatically up the tree (F4).

#include "charts/pedigree.h"

#include <string>

#include "charts/chart_text.h"
#include "charts/charts.h"
#include "linking/namesearch.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 13;
constexpr int kBodyLength = 61;
constexpr int kColumns = 4;  // Begin RIN, Chart No., Same as, On Chart
constexpr int kHeadingRows = 2;
constexpr int kEntryWidth = 5;
constexpr int kTableWidth = 28;
// Columns of the four entries in the table, from its left edge, under their headings.
constexpr int kEntryCols[kColumns] = {4, 11, 18, 23};
constexpr const char* kAutoFinishedText = "Finished...Press a key.";
constexpr const char* kStoppedText = "Printing Interupted!..Press a key.";

ReportDialogLayout dialog_layout() {
  ReportDialogLayout layout;
  layout.heading = "PEDIGREE CHARTS";
  layout.legend = {"F1-Help   Esc-Quit   F5-NameSearch", "F3-Create Report   F4-Create Auto",
                   "F7-View on Screen  F8-Print Report"};
  layout.title = kPedigreeTitle;
  layout.help_topic = kHelpTopic;
  layout.entry_rows = kHeadingRows + kDialogRequestRows;
  layout.report_keys = {Key::fn(3), Key::fn(4), Key::fn(5)};
  return layout;
}

// The dialog's ten rows of four entries: rows 1-10 of the request table.
class RequestEntries {
 public:
  explicit RequestEntries(ReportDialog& dialog) : dialog_(dialog) {
    Window& w = dialog.window();
    const int inside = w.inner_right() - w.inner_left() + 1;
    const int left = w.inner_left() + (inside - kTableWidth) / 2;
    w.put(dialog.entry_row(0), left + 4, "Begin  Chart   Same   On");
    w.put(dialog.entry_row(1), left + 4, "RIN    No.    as   Chart");
    for (int row = 0; row < kDialogRequestRows; ++row) {
      const int r = dialog.entry_row(kHeadingRows + row);
      std::string number = std::to_string(row + 1);
      w.put(r, left + 2 - static_cast<int>(number.size()), number);
      for (int col : kEntryCols) {
        dialog.form().add_field(r, left + col, kEntryWidth, FieldKind::kNumber, kDialogFieldAttr);
      }
    }
  }

  void read(RequestTable* table) const {
    for (int row = 0; row < kDialogRequestRows; ++row) {
      ChartRequest& q = (*table)[row];
      q = {value(row, 0), value(row, 1), value(row, 2), value(row, 3)};
    }
  }

  void show(const RequestTable& table) {
    for (int row = 0; row < kDialogRequestRows; ++row) {
      const ChartRequest& q = table[row];
      set(row, 0, q.begin_rin);
      set(row, 1, q.chart_no);
      set(row, 2, q.same_as);
      set(row, 3, q.on_chart);
    }
  }

  // The row (from 0) of the entry the cursor is in.
  int current_row() const { return dialog_.form().current() / kColumns; }
  void set_begin_rin(int row, int rin) { set(row, 0, rin); }

 private:
  int value(int row, int col) const {
    std::string v = dialog_.form().value(row * kColumns + col);
    return v.empty() ? 0 : std::stoi(v);
  }
  void set(int row, int col, int v) {
    dialog_.form().set_value(row * kColumns + col, v == 0 ? std::string() : std::to_string(v));
  }

  ReportDialog& dialog_;
};

// The report of one run: a chart page for each request, each ended by the form-feed line.
class PedigreeReport {
 public:
  PedigreeReport(App& app, ReportRun& run)
      : app_(app),
        run_(run),
        usr_(app.data->usr.at(1)),
        line_char_(run.basics().dr.F4[0]),
        pages_(run.output(),
               {kBodyLength, [this](int) { return pedigree_header(run_.basics(), usr_, request_); },
                nullptr}) {}

  // Writes the chart of a request; false when stopped by "S". counter: the automatic mode's
  // continuation counter (nullptr in the manual mode).
  bool chart(const ChartRequest& request, int* counter, ChartBlocks* blocks) {
    request_ = request;
    if (!fill_chart(
            app_, request.begin_rin, line_char_, [this] { return run_.stopped(); }, blocks)) {
      return false;
    }
    pages_.new_page();
    PedigreeGrid grid(*blocks, line_char_, counter);
    for (int r = 1; r <= kGridRows; ++r) {
      if (run_.stopped()) return false;
      pages_.detail(ReportLine().text(9, grid.row(r)));
    }
    pages_.detail(std::string());
    pages_.detail(ReportLine().repeat(9, 124, '='));
    return true;
  }
  void form_feed() { pages_.detail(run_.basics().form_feed); }
  void finish() { pages_.finish(); }

 private:
  App& app_;
  ReportRun& run_;
  USR usr_;
  char line_char_;
  ChartRequest request_;
  PageModel pages_;
};

std::string chart_progress(int row) {
  return "Creating Chart #" + std::to_string(row);
}

// F3: a chart for each row from row 1 to the first without a Begin RIN; a row that names no
// live individual is passed over.
void manual_run(App& app, const RequestTable& table) {
  ReportRun run(app, kPedigreeTitle);
  PedigreeReport report(app, run);
  for (int i = 0; i < kManualRequestRows; ++i) {
    const ChartRequest& request = table[i];
    if (request.begin_rin == 0) break;
    if (live_rin(app, request.begin_rin) == 0) continue;
    run.progress(chart_progress(i + 1));
    ChartBlocks blocks;
    if (!report.chart(request, nullptr, &blocks)) break;
    report.form_feed();
    if (run.stopped()) break;
  }
  report.finish();
  run.complete(kFinishedText, kStoppedText);
}

// Appends a request for each great-grandparent on the chart of `request`; *count is the
// number of requests in the table, which holds 100 at most.
void add_continuations(const ChartBlocks& blocks, const ChartRequest& request, RequestTable* table,
                       int* count) {
  for (int k = 8; k <= kChartPositions; ++k) {
    if (blocks.rin[k] == 0) continue;
    if (*count >= kMaxChartRequests) return;
    ChartRequest& next = (*table)[*count];
    next = {blocks.rin[k], (*table)[*count - 1].chart_no + 1, k, request.chart_no};
    ++*count;
  }
}

// F4: charts from row 1, every great-grandparent continued on a chart of its own, numbered on
// from row 1's Chart No.; each processed row's Begin RIN becomes 0.
void automatic_run(App& app, RequestTable* table) {
  // The run starts from row 1 alone: rows left from an earlier run must not be taken for the
  // continuations of this one.
  for (int i = 1; i < kMaxChartRequests; ++i) (*table)[i] = ChartRequest();
  ReportRun run(app, kPedigreeTitle);
  PedigreeReport report(app, run);
  int count = 1;
  int counter = (*table)[0].chart_no;
  for (int i = 0; i < kMaxChartRequests; ++i) {
    const ChartRequest request = (*table)[i];
    if (request.begin_rin == 0) break;
    if (live_rin(app, request.begin_rin) != 0) {
      run.progress(chart_progress(i + 1));
      ChartBlocks blocks;
      if (!report.chart(request, &counter, &blocks)) break;
      add_continuations(blocks, request, table, &count);
      report.form_feed();
      if (run.stopped()) break;
    }
    (*table)[i].begin_rin = 0;
  }
  report.finish();
  run.complete(kAutoFinishedText, kStoppedText);
}

}  // namespace

void PEDIGREE(App& app) {
  RequestTable table{};
  ReportDialog dialog(app, dialog_layout());
  RequestEntries entries(dialog);
  // The key individual is offered as the first chart's start; typing replaces it.
  entries.set_begin_rin(0, dialog.live_key_rin());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    if (k.is_fn(5)) {
      if (entries.current_row() != 0) continue;
      const int rin = NAMESEARCH(app, kSearchPlain);
      if (rin != 0) entries.set_begin_rin(0, rin);
      dialog.form().set_current(0);
      continue;
    }
    entries.read(&table);
    if (k.is_fn(3)) {
      manual_run(app, table);
    } else {
      automatic_run(app, &table);
    }
    entries.show(table);
    dialog.form().set_current(0);
  }
}

}  // namespace kledg
