// The statistics report: a pass over the individuals, a pass over the marriages, then one
// page of figures.

#include "lists/statistics.h"

#include <string>

#include "lists/lists.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_run.h"
#include "store/text.h"

namespace kledg {

namespace {

// Gathers figures in two full passes over the data and prints them as a single page. create_report
// owns the StatisticsCounts that both passes add to, then fills in the note and place totals and
// passes everything to statistics_block. The page is made only when both passes reach their end,
// so a stopped run never prints partial figures.
constexpr int kHelpTopic = 18;
constexpr int kBodyLength = 55;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT STATISTICS REPORT";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kStatisticsTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

// Place records in the file, freed ones included (they are records; removed ones are not).
int place_records(const Table<PLA>& pla) {
  int n = 0;
  for (int i = 1; i <= pla.count(); ++i) {
    // count() is only the upper bound of the record numbers; live() decides which of them are
    // counted.
    if (pla.live(i)) ++n;
  }
  return n;
}

// False when stopped by "S".
bool individual_pass(App& app, ReportRun& run, StatisticsCounts* counts) {
  Table<IND>& table = app.data->ind;
  for (int rin = 1; rin <= table.count(); ++rin) {
    if (run.stopped()) return false;
    run.progress("Reading INDIVID.DAT " + std::to_string(rin));
    IND ind;
    // Skipping here keeps deleted individuals out of every total, including the divisor of the
    // percentages.
    if (!table.get(rin, &ind) || is_deleted(ind)) continue;
    count_individual(ind, rin, counts);
  }
  return true;
}

bool marriage_pass(App& app, ReportRun& run, StatisticsCounts* counts) {
  Table<MAR>& table = app.data->mar;
  for (int mrin = 1; mrin <= table.count(); ++mrin) {
    if (run.stopped()) return false;
    run.progress("Reading MARRIAGE.DAT " + std::to_string(mrin));
    MAR mar;
    if (!table.get(mrin, &mar) || is_empty_marriage(mar)) continue;
    // The individual table is passed along because the ages at marriage need the birth dates of
    // the spouses.
    count_marriage(mar, app.data->ind, counts);
  }
  return true;
}

void create_report(App& app) {
  ReportRun run(app, kStatisticsTitle);
  const ReportBasics& b = run.basics();
  StatisticsCounts counts;
  // The && keeps the marriage pass from starting once the individual pass was stopped.
  // run.complete() is reached either way.
  if (individual_pass(app, run, &counts) && marriage_pass(app, run, &counts)) {
    counts.history_notes = app.data->his.count();
    counts.place_names = place_records(app.data->pla);
    run.progress("Printing...");
    PageModel pages(run.output(),
                    {kBodyLength, PageBlock(), [&](int) { return statistics_footer(b); }});
    pages.detail(statistics_block(counts, b));
    pages.finish();
  }
  run.complete();
}

}  // namespace

void STATISTICS(App& app) {
  ReportDialog dialog(app, dialog_spec());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
