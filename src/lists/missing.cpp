// The missing-information list: for every individual, which dates and places of birth, death
// and marriage are still to be found.

#include <string>
#include <vector>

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

constexpr int kHelpTopic = 25;
constexpr int kBodyLength = 46;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "PRINT MISSING INFORMATION";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kMissingInfoTitle;
  layout.help_topic = kHelpTopic;
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b) {
  using P = PrinterCode;
  // The whole table fits the 10 per inch pitch: its rules end at column 78, so no second code line
  // is needed to narrow the print.
  return {
      ReportLine().codes(3, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi})).str(),
      ReportLine().text(17, b.title).str(),
      ReportLine().text(30, "MISSING INFORMATION LIST").str(),
      std::string(),
      ReportLine()
          .text(9, "Date:")
          .text(15, b.date)
          .text(45, "\"X\" indicates Missing Information")
          .str(),
      ReportLine().repeat(45, 34, '-').str(),
      ReportLine().text(45, "Birth Birth Death Death Marr Marr").str(),
      ReportLine()
          .text(9, "RIN  Name                            Date Place  Date Place Date Place")
          .str(),
      ReportLine().repeat(8, 71, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(8, 71, '-').str(),
      ReportLine().text(68, "Page").number(73, 3, page).str(),
      b.form_feed,
  };
}

// The six marks of an individual: true where the fact is missing.
struct MissingMarks {
  bool birth_date = false;
  bool birth_place = false;
  bool death_date = false;
  bool death_place = false;
  bool marriage_date = false;
  bool marriage_place = false;
  // Decides whether the individual is listed at all; a new mark has to be added here too, or
  // someone lacking just that fact would be left out.
  bool any() const {
    return birth_date || birth_place || death_date || death_place || marriage_date ||
           marriage_place;
  }
};

// A christening stands in for the birth date and a burial for the death date, but not for
// their places. Marriages count from slot 1 up to the first empty slot.
MissingMarks missing_marks(App& app, const IND& ind) {
  MissingMarks m;
  // Either date is enough to clear the mark, so it is set when both are blank.
  m.birth_date = ind.BIRTHDATE.blank() && ind.CHRDATE.blank();
  m.birth_place = ind.BIRTHPLACE == 0;
  // Set by blank dates alone: nothing here asks whether the individual is still living.
  m.death_date = ind.DEATHDATE.blank() && ind.BURDATE.blank();
  m.death_place = ind.DEATHPLACE == 0;
  // The two marriage marks are shared by all the marriages. If one lacks its date and another its
  // place, both are set and the line does not tell which marriage is meant. Someone with no
  // marriage gets neither.
  for (int16_t mrin : ind.MRIN) {
    // The slots are filled from the front, so the first 0 ends the list and any number after it is
    // not looked at.
    if (mrin == 0) break;
    MAR mar;
    // A marriage that cannot be read sets no mark, and the following slots are still examined.
    if (!app.data->mar.get(mrin, &mar)) continue;
    if (mar.MARDATE.blank()) m.marriage_date = true;
    if (mar.MARPLACE == 0) m.marriage_place = true;
  }
  return m;
}

std::string missing_line(const IND& ind, int rin, const MissingMarks& m) {
  ReportLine line;
  line.number(8, 4, rin).text(13, report_name(ind.NAME), 32);
  // Pairs each mark with the column centred under its heading. The headings start at 45, so the
  // first "Birth" covers 45 to 49 and its X goes at 47; the first "Marr" covers 69 to 72 and has
  // its X at 71. A shift of the header text needs the same shift here.
  const struct {
    bool marked;
    int col;
  } marks[] = {{m.birth_date, 47},  {m.birth_place, 53},   {m.death_date, 59},
               {m.death_place, 65}, {m.marriage_date, 71}, {m.marriage_place, 76}};
  for (const auto& mark : marks) {
    if (mark.marked) line.text(mark.col, "X");
  }
  return line.str();
}

void create_report(App& app) {
  ReportRun run(app, kMissingInfoTitle);
  const ReportBasics& b = run.basics();
  // Both functions refer to b, which lives in run, so run must be declared first and outlast the
  // page model.
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b); },
                                 [&](int page) { return page_footer(b, page); }});
  const int count = app.data->ind.count();
  for (int rin = 1; rin <= count; ++rin) {
    // Breaking out, not returning, lets the pages written so far be finished and the run
    // completed.
    if (run.stopped()) break;
    run.progress("Reading Record #" + std::to_string(rin));
    IND ind;
    // Deleted records are passed over before the marks are worked out, as their blank fields would
    // otherwise show as missing facts.
    if (!app.data->ind.get(rin, &ind) || is_deleted(ind)) continue;
    MissingMarks m = missing_marks(app, ind);
    if (m.any()) {
      // Done inside the test, so an individual with nothing missing is neither noted nor printed.
      note_individual_wholes(*app.data, rin);
      pages.detail(missing_line(ind, rin, m));
    }
  }
  pages.finish();
  run.complete();
}

}  // namespace

void MISSING(App& app) {
  ReportDialog dialog(app, dialog_spec());
  // The dialog asks no questions, so each command but Esc simply makes the report again from the
  // current records.
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app);
  }
}

}  // namespace kledg
