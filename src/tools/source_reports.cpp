// The reports of facts and sources: Individual Summary (a person, or everyone, with the
// citations as numbered endnotes), Source List (each source and who cites it for what) and
// Facts Without Sources (dated or placed vital facts nobody has cited, by surname).

#include "tools/source_reports.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "store/key_index.h"
#include "store/text.h"
#include "tools/kept_edit.h"
#include "tools/show.h"
#include "tools/sources.h"

namespace kledg {

namespace {

// Builds three printed reports by one path: a dialog hands over commands until Esc, each command
// starts a ReportRun, and a PageModel sets the lines between a common header and footer. The text
// comes from the data side (show_person, source_entries, where_cited, fact_rows), and the summary
// and the source list wrap it to one width as screen text. In each report the run is made before
// the pages that write to its output, stopped() is asked between items, and finish() on the pages
// comes before complete() on the run, after a stop as well.
constexpr int kHelpTopic = 1;  // the main screen's section, which describes these reports
constexpr int kBodyLength = 50;
// Text starts at column 3, so a full line ends at column 76 (3 + 74 - 1).
constexpr int kTextWidth = 74;

// A null prompt leaves rin_prompt as the layout has it; of the three reports only the summary asks
// for a RIN.
ReportDialogLayout dialog_spec(const char* heading, const char* title, const char* prompt) {
  ReportDialogLayout layout;
  layout.heading = heading;
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report"};
  layout.title = title;
  layout.help_topic = kHelpTopic;
  if (prompt != nullptr) layout.rin_prompt = prompt;
  return layout;
}

// Both lambdas hold b by reference, so the basics must outlive the PageModel that calls them. The
// heading is copied, since callers pass a temporary string.
PageLayout page_spec(const ReportBasics& b, const std::string& heading) {
  auto header = [&b, heading](int) {
    using P = PrinterCode;
    // The heading is centred on column 40: the 18 characters of INDIVIDUAL SUMMARY start at 40 - 9
    // = 31.
    return std::vector<std::string>{
        ReportLine()
            .codes(3, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi}))
            .str(),
        ReportLine().text(17, b.title).str(),
        ReportLine().text(40 - static_cast<int>(heading.size()) / 2, heading).str(),
        std::string(),
        ReportLine().text(9, "Date:").text(15, b.date).str(),
        ReportLine().repeat(3, 76, '=').str(),
    };
  };
  auto footer = [&b](int page) {
    // The form feed comes last, so the page is thrown only after its number is printed.
    return std::vector<std::string>{
        ReportLine().repeat(3, 76, '-').str(),
        ReportLine().text(68, "Page").number(73, 3, page).str(),
        b.form_feed,
    };
  };
  return {kBodyLength, header, footer};
}

// A text in lines of the report's width, the later ones indented.
std::vector<std::string> wrapped(const std::string& text, int indent) {
  std::vector<std::string> out;
  std::string rest = text;
  int col = 3;
  while (!rest.empty()) {
    // Later lines start further in and lose that much room: with indent 4 the first line takes 74
    // characters and the others 70.
    const size_t room = static_cast<size_t>(kTextWidth - (col - 3));
    // A space exactly at room still counts, since the cut falls before it and leaves a line of
    // room characters.
    size_t cut = rest.size() <= room ? rest.size() : rest.rfind(' ', room);
    // A word longer than the line has no space to break at and is cut at the full width. The cut
    // is thus at least 1, and that is what ends the loop: rest gets shorter each round.
    if (cut == std::string::npos || cut == 0) cut = std::min(room, rest.size());
    out.push_back(ReportLine().text(col, rest.substr(0, cut)).str());
    rest = rest.substr(cut);
    while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    col = 3 + indent;
  }
  // An empty text still gives one line, so blank lines in the input stay blank lines on the page.
  if (out.empty()) out.push_back(std::string());
  return out;
}

// The person as show_person gives it, without the kept lines as GEDCOM.
std::vector<std::string> summary_of(const DataSet& data, int rin) {
  std::vector<std::string> out;
  bool skipping = false;
  for (const std::string& line : show_person(data, rin)) {
    // The headings are compared before screen_text touches the line. With no "Citations:" after
    // "Kept lines:", the rest of the person is left out.
    if (line == "Kept lines:") skipping = true;
    if (line == "Citations:") skipping = false;
    if (!skipping) out.push_back(screen_text(line));
  }
  return out;
}

// The range is tested before live() and at(), so a number typed in the dialog or read from a
// marriage can be passed as it is. Record numbers start at 1.
bool is_person(const DataSet& data, int rin) {
  return rin > 0 && rin <= data.ind.count() && data.ind.live(rin) && !is_deleted(data.ind.at(rin));
}

void create_summary(App& app, int rin) {
  ReportRun run(app, kSummaryTitle);
  PageModel pages(run.output(), page_spec(run.basics(), "INDIVIDUAL SUMMARY"));
  run.progress("Writing the summary...");
  const DataSet& data = *app.data;
  std::vector<int> rins;
  // Zero or less means everyone. A RIN that is no live person leaves the list empty, and the
  // report then holds one line saying so.
  if (rin > 0) {
    if (is_person(data, rin)) rins.push_back(rin);
  } else {
    for (int n = 1; n <= data.ind.count(); ++n) {
      if (is_person(data, n)) rins.push_back(n);
    }
  }
  for (int r : rins) {
    if (run.stopped()) break;
    // A person is gathered in one block, closed by a blank line, and handed to the pages in a
    // single call.
    std::vector<std::string> block;
    for (const std::string& line : summary_of(data, r)) {
      std::vector<std::string> w = wrapped(line, 4);
      block.insert(block.end(), w.begin(), w.end());
    }
    block.push_back(std::string());
    pages.detail(block);
  }
  if (rins.empty()) pages.detail({ReportLine().text(15, "No individual to summarise.").str()});
  pages.finish();
  run.complete();
}

void create_source_list(App& app) {
  ReportRun run(app, kSourceListTitle);
  PageModel pages(run.output(), page_spec(run.basics(), "SOURCE LIST"));
  run.progress("Listing the sources...");
  const DataSet& data = *app.data;
  std::vector<SourceEntry> sources = source_entries(data);
  for (const SourceEntry& e : sources) {
    if (run.stopped()) break;
    SourceFields s = read_source(data, e.number);
    std::vector<std::string> block = wrapped(e.title, 4);
    // An empty field prints nothing, not even its caption. These values are UTF-8 and are
    // converted here; e.title and c.what are in code page 437 already and are passed on as they
    // are.
    auto detail = [&](const char* caption, const std::string& value) {
      if (value.empty()) return;
      std::vector<std::string> w =
          wrapped(std::string("  ") + caption + ": " + screen_text(value), 6);
      block.insert(block.end(), w.begin(), w.end());
    };
    detail("Author", s.author);
    detail("Publication", s.publication);
    detail("Abbreviation", s.abbreviation);
    detail("Repository", s.repository);
    detail("Address", s.repository_address);
    detail("Call number", s.call_number);
    detail("Notes", s.notes);
    std::vector<Citing> cites = where_cited(data, e.number);
    // The number is the length of the list printed under it, not e.cited. The colon is there only
    // when places follow: "Cited 0 times", but "Cited 1 time:".
    block.push_back(ReportLine()
                        .text(5, "Cited " + std::to_string(cites.size()) +
                                     (cites.size() == 1 ? " time" : " times") +
                                     (cites.empty() ? "" : ":"))
                        .str());
    pages.detail(block);
    // Each place goes out in a call of its own, so a stop can take effect in the middle of a
    // source with many citations.
    for (const Citing& c : cites) {
      if (run.stopped()) break;
      pages.detail(wrapped("      " + c.what, 8));
    }
    pages.detail({std::string()});
  }
  if (sources.empty()) pages.detail({ReportLine().text(15, "No sources.").str()});
  pages.finish();
  run.complete();
}

// A finished report line with the two values it is sorted by, so no record has to be read again
// after the sort.
struct Uncited {
  std::string key;  // the surname and given names, folded, for the order
  int rin = 0;
  std::string line;
};

// Empty for no place (0), a number out of range, a dead record and a freed place alike, so callers
// need only test the text.
std::string place_of(const DataSet& data, int n) {
  if (n <= 0 || n > data.pla.count() || !data.pla.live(n)) return "";
  PLA p = data.pla.at(n);
  return is_freed_place(p) ? "" : p.NAME.clip();
}

std::string uncited_line(int rin, const IND& p, const char* fact, const std::string& date,
                         const std::string& place) {
  // One blank column parts the fields: the name has columns 9 to 34 and the fact starts at 36, the
  // date has 49 to 59 and the place starts at 61.
  return ReportLine()
      .number(3, 5, rin)
      .text(9, display_name(p.NAME), 26)
      .text(36, fact, 12)
      .text(49, date, 11)
      .text(61, place, 18)
      .str();
}

}  // namespace

std::vector<std::string> facts_without_sources(const DataSet& data) {
  std::vector<Uncited> rows;
  for (int rin = 1; rin <= data.ind.count(); ++rin) {
    if (!is_person(data, rin)) continue;
    const IND p = data.ind.at(rin);
    std::vector<FactRow> facts = fact_rows(data, rin, 0);
    // The four arrays are read side by side by k, so a further fact needs its entry at the same
    // index in each and a higher loop limit. The dates point into p, which lives until the end of
    // the round.
    const Str<11>* dates[] = {&p.BIRTHDATE, &p.CHRDATE, &p.DEATHDATE, &p.BURDATE};
    const int16_t places[] = {p.BIRTHPLACE, p.CHRPLACE, p.DEATHPLACE, p.BURPLACE};
    const int slots[] = {kSlotBirt, kSlotChr, kSlotDeat, kSlotBuri};
    const char* names[] = {"Birth", "Christening", "Death", "Burial"};
    for (int k = 0; k < 4; ++k) {
      const std::string place = place_of(data, places[k]);
      if (dates[k]->blank() && place.empty()) continue;
      auto f = std::find_if(facts.begin(), facts.end(),
                            [&](const FactRow& r) { return r.line < 0 && r.slot == slots[k]; });
      if (f != facts.end() && f->citations > 0) continue;
      rows.push_back(
          {text_key(p.NAME.clip()), rin, uncited_line(rin, p, names[k], dates[k]->clip(), place)});
    }
  }
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    if (!data.mar.live(mrin)) continue;
    const MAR m = data.mar.at(mrin);
    if (is_empty_marriage(m)) continue;
    const std::string place = place_of(data, m.MARPLACE);
    if (m.MARDATE.blank() && place.empty()) continue;
    const int rin = is_person(data, m.HUSBAND) ? m.HUSBAND : m.WIFE;
    if (!is_person(data, rin)) continue;
    // The citations of a marriage belong to the MRIN, not to the RIN it is listed under; line -1
    // names the slot and not an added event.
    FactRef ref{KeptOwner::kFamily, mrin, kSlotMarr, -1};
    if (!citation_lines(data, ref).empty()) continue;
    const IND p = data.ind.at(rin);
    rows.push_back(
        {text_key(p.NAME.clip()), rin, uncited_line(rin, p, "Marriage", m.MARDATE.clip(), place)});
  }
  // Equal names are parted by RIN. Within one person the stable sort keeps the order of the loops
  // above: Birth, Christening, Death, Burial, then Marriage.
  std::stable_sort(rows.begin(), rows.end(), [](const Uncited& a, const Uncited& b) {
    return a.key != b.key ? a.key < b.key : a.rin < b.rin;
  });
  std::vector<std::string> out;
  for (const Uncited& u : rows) out.push_back(u.line);
  return out;
}

namespace {

void create_without_sources(App& app) {
  ReportRun run(app, kNoSourcesTitle);
  PageModel pages(run.output(), page_spec(run.basics(), "FACTS WITHOUT SOURCES"));
  run.progress("Looking for facts without sources...");
  pages.detail(
      {ReportLine().text(3, "  RIN Name                       Fact        Date        Place").str(),
       std::string()});
  // The whole list is worked out before the first row is printed, so a stop takes effect only
  // between rows.
  std::vector<std::string> rows = facts_without_sources(*app.data);
  for (const std::string& row : rows) {
    if (run.stopped()) break;
    pages.detail({row});
  }
  if (rows.empty())
    pages.detail({ReportLine().text(15, "Every dated or placed fact is cited.").str()});
  pages.finish();
  run.complete();
}

}  // namespace

void SUMMARYREPORT(App& app) {
  ReportDialog dialog(
      app, dialog_spec("INDIVIDUAL SUMMARY", kSummaryTitle, "RIN (blank for everyone):"));
  // app.key_rin is only the starting value: rin() is read anew for each command, so another person
  // can be chosen between two reports without leaving the dialog.
  dialog.set_rin(app.key_rin);
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_summary(app, dialog.rin());
  }
}

void SOURCEREPORT(App& app) {
  ReportDialog dialog(app, dialog_spec("SOURCE LIST", kSourceListTitle, nullptr));
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_source_list(app);
  }
}

void NOSOURCEREPORT(App& app) {
  ReportDialog dialog(app, dialog_spec("FACTS WITHOUT SOURCES", kNoSourcesTitle, nullptr));
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_without_sources(app);
  }
}

}  // namespace kledg
