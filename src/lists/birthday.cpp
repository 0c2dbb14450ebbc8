// The birthday list: individuals by day and month of birth (or by name) with the age they
// reach this year.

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

constexpr int kHelpTopic = 23;
constexpr int kBodyLength = 47;
// Field numbers follow the order of the questions in BIRTHDAY; swapping the questions there
// without these would swap their answers.
constexpr int kOrderField = 0;
constexpr int kDeceasedField = 1;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT BIRTHDAY LIST";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kBirthdayTitle;
  layout.help_topic = kHelpTopic;
  layout.entry_rows = 2;
  return layout;
}

// BIRTHDAY fills this by position from two bools, so a change in the order of the fields would
// compile and quietly exchange the two answers.
struct Choice {
  bool by_date = true;
  bool include_deceased = false;
};

std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  return {
      ReportLine()
          .codes(3, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi}), 60)
          .str(),
      ReportLine().text(16, b.title).str(),
      ReportLine().text(34, "BIRTHDAY LIST").str(),
      std::string(),
      ReportLine().text(49, "Date:").text(55, b.date).str(),
      std::string(),
      ReportLine().text(14, "RIN  Name                             Birthday   Age").str(),
      ReportLine().repeat(13, 55, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(13, 55, '-').str(),
      ReportLine()
          .text(14, "D - indicates deceased individual            Page")
          .number(64, 3, page)
          .str(),
      b.form_feed,
  };
}

std::string birthday_line(const IND& ind, int rin, bool deceased, int current_year) {
  ReportLine line;
  // The RIN takes columns 13 to 16, the name 18 to 49 and the day and month start at 53. The D and
  // the age then follow without a gap, at 62 and 63.
  line.number(13, 4, rin).text(18, report_name(ind.NAME), 32).text(53, ind.BIRTHDATE.sub(1, 6));
  if (deceased) line.text(62, "D");
  // The age reached in the current year, not the age today: someone born in 1950 shows 44
  // throughout 1994.
  const YearsSince age = years_since(ind.BIRTHDATE, current_year);
  if (age.known) {
    line.number(63, 3, age.years);
  } else {
    // Set one column past the three of the age, as there is no number to show.
    line.text(66, "?");
  }
  return line.str();
}

// The key and its first ordinal: BDAY_KEY from the first known day (0 is no birthday), or
// the whole NAME_KEY.
int first_ordinal(const Table<IND>& ind, bool by_date) {
  // Entries with key 0 sort first in BDAY_KEY. If twelve individuals have no birthday, the lower
  // bound of 1 is ordinal 13 and the loop never reads those twelve.
  return by_date ? ind.key_lower_bound_value(BDAY_KEY, number_key(1)) : 1;
}

void create_report(App& app, const Choice& choice) {
  ReportRun run(app, kBirthdayTitle);
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  Table<IND>& table = app.data->ind;
  // Must be the same index that first_ordinal chose, since an ordinal has a meaning only within
  // its own index.
  const int key = choice.by_date ? BDAY_KEY : NAME_KEY;
  const int current_year = now().year;
  int read = 0;
  for (int ord = first_ordinal(table, choice.by_date); ord <= table.key_size(key); ++ord) {
    if (run.stopped()) break;
    // Counted from 1 whatever the first ordinal is, and before the tests below, so skipped
    // individuals count too.
    run.progress("Reading Record #" + std::to_string(++read));
    const int rin = table.key_record(key, ord);
    IND ind;
    // The BIRTHDAY test matters for the name order, which starts at ordinal 1 and so meets
    // individuals without a birthday. The read comes first because the other two tests look at
    // what it filled in.
    if (!table.get(rin, &ind) || is_deleted(ind) || ind.BIRTHDAY == 0) continue;
    const bool deceased = is_deceased(ind);
    if (deceased && !choice.include_deceased) continue;
    // Reached after all the tests, so just the individuals that get a line are noted.
    note_individual_wholes(*app.data, rin);
    pages.detail(birthday_line(ind, rin, deceased, current_year));
  }
  // Also reached after a stop, so the pages are closed before the run is completed.
  pages.finish();
  run.complete();
}

}  // namespace

void BIRTHDAY(App& app) {
  ReportDialog dialog(app, dialog_spec());
  add_questions(dialog, {{"Sorted by Date/Name (D/N)?", "D"}, {"Include Desceased (Y/N)?", ""}});
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    // Any letter but D sorts by name, and any but Y leaves the deceased out. Both answers are
    // taken afresh for each report.
    create_report(app, {answered(dialog, kOrderField, 'D'), answered(dialog, kDeceasedField, 'Y')});
  }
}

}  // namespace kledg
