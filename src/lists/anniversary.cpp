// The anniversary list: married couples by day and month of marriage with the years married
// this year.

#include <optional>
#include <string>
#include <vector>

#include "lists/calendar_lists.h"
#include "lists/lists.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "reports/whole_notes.h"
#include "store/clock.h"
#include "store/key_index.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 24;
constexpr int kBodyLength = 66;
// The position of the question in the list that ANNIVERS passes to add_questions; the two must
// change together.
constexpr int kDeceasedField = 0;
constexpr int kNameWidth = 26;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT ANNIVERSARY LIST";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kAnniversaryTitle;
  layout.help_topic = kHelpTopic;
  // One row for the one question ANNIVERS asks; add_questions places each question on an entry row
  // of its own.
  layout.entry_rows = 1;
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  // The titles are set bold at 10 characters per inch. The second code line then changes to 16 per
  // inch, because the table reaches column 100 (19 + 82 - 1).
  return {
      ReportLine().codes(3, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi})).str(),
      ReportLine().text(15, b.title).str(),
      ReportLine().text(31, "ANNIVERSARY LIST").str(),
      ReportLine().codes(3, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      ReportLine().text(83, "Date:").text(89, b.date).str(),
      std::string(),
      ReportLine().text(87, "Wedding Years").str(),
      ReportLine()
          .text(19,
                "MRIN  RIN  Husband                    RIN  Wife                     Anniver  Marr")
          .str(),
      ReportLine().repeat(19, 82, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(19, 82, '-').str(),
      ReportLine()
          .text(20, "D - indicates at least one spouse is deceased")
          .text(91, "Page")
          .number(96, 3, page)
          .str(),
      b.form_feed,
  };
}

// A spouse as the list shows it.
struct Spouse {
  int rin = 0;
  std::string name;
  bool deceased = false;
};

// The spouse of RIN rin; one that cannot be read shows without a name and counts as living.
Spouse spouse_of(Table<IND>& table, int rin) {
  Spouse s;
  // Set before the read, so a spouse whose record is missing or deleted still shows the RIN that
  // the marriage holds.
  s.rin = rin;
  IND ind;
  if (!table.get(rin, &ind) || is_deleted(ind)) return s;
  s.name = report_name(ind.NAME);
  s.deceased = is_deceased(ind);
  return s;
}

std::string anniversary_line(const MAR& mar, int mrin, const Spouse& husband, const Spouse& wife,
                             int current_year) {
  // The first six characters of the marriage date are its day and month. The year is left out of
  // the line and serves only for the count of years.
  ReportLine line;
  line.number(19, 4, mrin)
      .number(24, 4, husband.rin)
      .text(29, husband.name, kNameWidth)
      .number(56, 4, wife.rin)
      .text(61, wife.name, kNameWidth)
      .text(88, mar.MARDATE.sub(1, 6));
  // One mark serves the couple, whichever spouse it is for. It stands in column 95, directly
  // before the three columns of the years.
  if (husband.deceased || wife.deceased) line.text(95, "D");
  // A plain difference of years: a marriage of 1950 listed in 1994 shows 44, even if the day is
  // still to come.
  const YearsSince years = years_since(mar.MARDATE, current_year);
  if (years.known) {
    line.number(96, 3, years.years);
  } else {
    // The question mark goes in column 99, just past the three columns a number would take, so the
    // two forms can be told apart at a glance.
    line.text(99, "?");
  }
  return line.str();
}

// The line of a marriage; nothing when the couple is not listed: a spouse unknown, no day
// and month, or a deceased spouse while the deceased are left out.
std::optional<std::string> marriage_line(App& app, int mrin, bool include_deceased,
                                         int current_year) {
  MAR mar;
  if (!app.data->mar.get(mrin, &mar)) return std::nullopt;
  // RIN 0 stands for an unknown spouse, so the two lookups below are made with real numbers.
  if (mar.HUSBAND == 0 || mar.WIFE == 0 || mar.ANNIV == 0) return std::nullopt;
  // These notes are taken before the deceased test, so a couple that is then left out has been
  // noted all the same.
  note_individual_wholes(*app.data, mar.HUSBAND);
  note_individual_wholes(*app.data, mar.WIFE);
  note_marriage_wholes(*app.data, mrin);
  const Spouse husband = spouse_of(app.data->ind, mar.HUSBAND);
  const Spouse wife = spouse_of(app.data->ind, mar.WIFE);
  // One deceased spouse is enough to drop the couple when the deceased are not wanted.
  if ((husband.deceased || wife.deceased) && !include_deceased) return std::nullopt;
  return anniversary_line(mar, mrin, husband, wife, current_year);
}

void create_report(App& app, bool include_deceased) {
  ReportRun run(app, kAnniversaryTitle);
  const ReportBasics& b = run.basics();
  // The header and footer functions hold b by reference, and b belongs to run. So run has to be
  // declared before pages and outlive it.
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  Table<MAR>& table = app.data->mar;
  // Read once, so that all the lines count to the same year even if the report runs past midnight
  // on New Year's Eve.
  const int current_year = now().year;
  // Counts the index entries read, including those that give no line, so it can run ahead of the
  // number of couples printed.
  int read = 0;
  // From the first known day: 0 is no anniversary.
  for (int ord = table.key_lower_bound_value(ANN_KEY, number_key(1));
       ord <= table.key_size(ANN_KEY); ++ord) {
    // Leaves the loop and not the function: a stopped report still goes through finish and
    // complete below.
    if (run.stopped()) break;
    run.progress("Reading Record #" + std::to_string(++read));
    std::optional<std::string> line =
        marriage_line(app, table.key_record(ANN_KEY, ord), include_deceased, current_year);
    if (line) pages.detail(*line);
  }
  // The page model writes to the run's output, so it has to finish its last page before the run is
  // completed.
  pages.finish();
  run.complete();
}

}  // namespace

void ANNIVERS(App& app) {
  ReportDialog dialog(app, dialog_spec());
  add_questions(dialog, {{"Include Desceased (y/n)?", ""}});
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    // The answer is read again for each command, so the user can change it between two reports
    // without leaving the dialog. Anything but Y leaves the deceased out.
    create_report(app, answered(dialog, kDeceasedField, 'Y'));
  }
}

}  // namespace kledg
