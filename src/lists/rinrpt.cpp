// The individual list, in name or RIN order, with birth and death places or with user flags.

#include <string>
#include <vector>

#include "individual/place_name.h"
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

// Lists individuals in one of two orders and one of two column layouts. The mode, fixed when
// RINRPT is called, picks titles and order; the key pressed in the dialog picks the layout for
// each report. create_report turns a position into a RIN, gathers the printable values in
// ListValues and passes them to the line builder of the chosen layout. Heading and line builders
// carry their own column numbers, so a moved column must be changed in both.
constexpr int kHelpTopic = 20;
constexpr int kBodyLength = 66;

enum class Layout { kPlaces, kFlags };

// The leading blanks in sorted_by are part of the layout: page_header prints the text from column
// 15, and they push it towards the middle.
struct Mode {
  const char* name;
  const char* title;
  const char* sorted_by;
};

const Mode& mode_of(int mode) {
  // Static storage keeps the returned reference valid for the dialog and for the heading callback.
  static const Mode kModes[] = {
      {"ALPHA INDIVIDUAL LIST", kRinReport1Title, "            Sorted by Name (Surname first)"},
      {"RIN SORTED LIST", kRinReport2Title, "     Sorted by Record Identification Number (RIN)"},
  };
  // Any mode other than 2 means name order. rin_at makes the same test, so title and order agree.
  return kModes[mode == 2 ? 1 : 0];
}

ReportDialogLayout dialog_spec(const Mode& m) {
  ReportDialogLayout layout;
  layout.heading = std::string("PRINT ") + m.name;
  layout.legend = {"F1-Help                   Esc-Quit", "F3-Create-Report:Birth/Death/Place",
                   "F4-Create-Report:Birth/Death/Flags", "F7-View on Screen F8-Print Report"};
  layout.title = m.title;
  layout.help_topic = kHelpTopic;
  // Both keys start a report; RINRPT tells them apart by testing for F4.
  layout.report_keys = {Key::fn(3), Key::fn(4)};
  return layout;
}

std::string column_heading(const DR& dr, Layout layout) {
  ReportLine line;
  line.text(9, "RIN  Sex  Name                     MRIN");
  if (layout == Layout::kPlaces) {
    return line.text(51, " Birth(Chr)    Place                         Death(Bur)    Place").str();
  }
  // The four flag headings come from the DR record and are 4 wide. They start at 86, 92, 98 and
  // 104, the columns where flags_line prints the one-character flags.
  return line.text(51, " Birth(Chr)    Death(Bur)         ")
      .text(86, dr.F13.view(), 4)
      .text(92, dr.F15.view(), 4)
      .text(98, dr.F17.view(), 4)
      .text(104, dr.F19.view(), 4)
      .str();
}

std::vector<std::string> page_header(const ReportBasics& b, const Mode& m, Layout layout) {
  using P = PrinterCode;
  return {
      ReportLine()
          .codes(9, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 80)
          .str(),
      ReportLine().text(15, b.title).str(),
      ReportLine().text(28, "INDIVIDUAL RECORD REPORT").str(),
      ReportLine().text(15, m.sorted_by).str(),
      ReportLine().codes(9, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi}), 80).str(),
      ReportLine().text(113, "Date:").text(119, b.date).str(),
      ReportLine().repeat(9, 122, '=').str(),
      column_heading(b.dr, layout),
      ReportLine().repeat(9, 122, '-').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(9, 122, '=').str(),
      ReportLine()
          .text(13, "* Indicates Multiple Marriages")
          .text(118, "Page:")
          .number(124, 3, page)
          .str(),
      b.form_feed,
  };
}

// A date with its place; the flag tells that the christening (or burial) stands in for it.
struct Event {
  std::string date;
  std::string place;
  bool substitute = false;
};

// The event's own date and place, or the other one's when the own date is blank and the
// other's is not.
Event event_of(App& app, const Str<11>& date, int place, const Str<11>& other_date,
               int other_place) {
  // The dates alone decide, and the place follows the chosen date. With a blank birth date and a
  // christening date, the christening place is shown even if a birth place is recorded. With both
  // dates blank, the event's own place is kept and no mark is set.
  if (date.blank() && !other_date.blank()) {
    return {other_date.str(), place_text(app, other_place), true};
  }
  return {date.str(), place_text(app, place), false};
}

struct ListValues {
  int rin = 0;
  std::string sex;
  std::string name;
  int mrin = 0;
  bool more_marriages = false;
  Event birth;
  Event death;
};

ListValues list_values(App& app, const IND& ind, int rin) {
  ListValues v;
  // Runs for each listed individual in either layout, even though the flags layout prints no
  // places.
  note_individual_wholes(*app.data, rin);
  v.rin = rin;
  v.sex = ind.SEX.str();
  v.name = report_name(ind.NAME);
  v.mrin = ind.MRIN[0];
  // The second slot is enough to tell: marriages fill the slots from the front, and the first one
  // supplies the printed MRIN.
  v.more_marriages = ind.MRIN[1] > 0;
  v.birth = event_of(app, ind.BIRTHDATE, ind.BIRTHPLACE, ind.CHRDATE, ind.CHRPLACE);
  v.death = event_of(app, ind.DEATHDATE, ind.DEATHPLACE, ind.BURDATE, ind.BURPLACE);
  return v;
}

// The columns both layouts share: RIN, sex, name, MRIN and the multiple-marriage mark.
ReportLine line_start(const ListValues& v) {
  ReportLine line;
  // The name covers 16 to 42 and the MRIN 44 to 47, so the multiple-marriage mark at 48 sits
  // directly behind the number.
  line.number(9, 4, v.rin).text(14, v.sex, 1).text(16, v.name, 27).number(44, 4, v.mrin);
  if (v.more_marriages) line.text(48, "*");
  return line;
}

// The marks c and b stand directly in front of their dates, at 50 and 94. The death place, 24 wide
// from 107, ends at 130 together with the page rules.
std::string places_line(const ListValues& v) {
  ReportLine line = line_start(v);
  if (v.birth.substitute) line.text(50, "c");
  line.text(51, v.birth.date, 11).text(63, v.birth.place, 30);
  if (v.death.substitute) line.text(94, "b");
  line.text(95, v.death.date, 11).text(107, v.death.place, 24);
  return line.str();
}

// The flags are read from the record itself because ListValues does not hold them. The birth date
// starts at 52 here, one column further right than in places_line.
std::string flags_line(const ListValues& v, const IND& ind) {
  ReportLine line = line_start(v);
  if (v.birth.substitute) line.text(51, "c");
  line.text(52, v.birth.date, 11);
  if (v.death.substitute) line.text(65, "b");
  line.text(66, v.death.date, 11)
      .text(86, ind.FLAG1.view(), 1)
      .text(92, ind.FLAG2.view(), 1)
      .text(98, ind.FLAG3.view(), 1)
      .text(104, ind.FLAG4.view(), 1);
  return line.str();
}

// The RIN of the i-th individual in the mode's order.
int rin_at(App& app, int mode, int i) {
  // In RIN order the position is the RIN itself; otherwise the name index translates it. Both run
  // from 1 to the record count, so create_report needs one loop only.
  return mode == 2 ? i : app.data->ind.key_record(NAME_KEY, i);
}

void create_report(App& app, int mode, Layout layout) {
  const Mode& m = mode_of(mode);
  ReportRun run(app, m.title);
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b, m, layout); },
                                 [&](int page) { return page_footer(b, page); }});
  const int count = app.data->ind.count();
  for (int i = 1; i <= count; ++i) {
    if (run.stopped()) break;
    run.progress("Reading Records.. " + std::to_string(i));
    const int rin = rin_at(app, mode, i);
    IND ind;
    // Filtering happens after the RIN lookup, so the progress number counts positions read, not
    // lines printed.
    if (!app.data->ind.get(rin, &ind) || is_deleted(ind)) continue;
    ListValues v = list_values(app, ind, rin);
    pages.detail(layout == Layout::kPlaces ? places_line(v) : flags_line(v, ind));
  }
  pages.finish();
  run.complete();
}

}  // namespace

void RINRPT(App& app, int mode) {
  ReportDialog dialog(app, dialog_spec(mode_of(mode)));
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    // Every command except F4 and Esc produces the places layout.
    create_report(app, mode, k.is_fn(4) ? Layout::kFlags : Layout::kPlaces);
  }
}

}  // namespace kledg
