// ANENTAFEL: the numbered list of an individual's ancestors, generation by generation; the
// father of number n is 2n, the mother 2n + 1.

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

constexpr int kHelpTopic = 14;
constexpr int kBodyLength = 47;
constexpr int kQueueSize = 1000;
constexpr int kGenerationLimit = 20;

ReportDialogLayout dialog_layout() {
  ReportDialogLayout layout;
  layout.heading = "PRINT AHNENTAFEL CHART";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report  F5-NameSearch",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kAhnentafelTitle;
  layout.help_topic = kHelpTopic;
  layout.rin_prompt = "Enter RIN:";
  return layout;
}

// The title of generation g (1-20); the first has none.
std::string generation_title(int g) {
  static const char* const kTitles[] = {"",
                                        "PARENTS",
                                        "GRANDPARENTS",
                                        "GREAT GRANDPARENTS",
                                        "2nd GREAT GRANDPARENTS",
                                        "3rd GREAT GRANDPARENTS"};
  if (g >= 1 && g <= 6) return kTitles[g - 1];
  // From generation 7 on the title is counted: 7 gives "4th", 20 gives "17th". With the limit at
  // 20 each of these numbers takes "th"; a 24th generation would need "21st".
  return std::to_string(g - 3) + "th GREAT GRANDPARENTS";
}

std::vector<std::string> page_header(const ReportBasics& b, const std::string& name) {
  using P = PrinterCode;
  return {
      ReportLine()
          .codes(1, printer_codes(b.dr, {P::kInit, P::kBoldOff, P::k10Cpi, P::k6Lpi}), 60)
          .str(),
      ReportLine().text(18, b.title).str(),
      ReportLine().text(32, "AHNENTAFEL CHART for").str(),
      ReportLine().text(18, centred(name, 50)).str(),
      ReportLine().text(56, "Date:").text(62, b.date).str(),
      ReportLine().text(10, "Ahnentafel").str(),
      ReportLine().text(12, "Number   RIN   Name                            Sex Birth Date").str(),
      ReportLine().repeat(9, 67, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(9, 67, '-').str(),
      ReportLine().text(65, "Page").number(70, 3, page).str(),
      b.form_feed,
  };
}

// A blank line and a title from column 12, in 40 characters.
std::vector<std::string> generation_block(const std::string& title) {
  return {std::string(), ReportLine().text(12, title, 40).str()};
}

// A block of the limit message: its texts are written whole, the rule of dashes too.
std::vector<std::string> message_block(const std::string& text) {
  return {std::string(), ReportLine().text(12, text).str()};
}

// The columns belong to the heading line in page_header, so the two have to be changed together.
std::string person_line(const IND& ind, int rin, long number) {
  return ReportLine()
      .number(12, 6, number)
      .number(20, 4, rin)
      .text(26, report_name(ind.NAME), 32)
      .text(60, ind.SEX.view(), 1)
      .text(63, ind.BIRTHDATE.view(), 11)
      .str();
}

// One place in the queue of create_report. The number is carried along because it cannot be told
// from the position: the parents of an unknown person are not queued, so later entries move up.
struct Ancestor {
  int rin = 0;  // 0 = nobody recorded; the entry still holds the number's place
  long number = 0;
};

// Appends the parents of an entry while the queue has room; when it is full the list ends
// with the entries it holds.
void append_parents(App& app, const IND& ind, long number, std::vector<Ancestor>* queue) {
  MAR mar;
  if (ind.PAR_MRIN == 0 || !app.data->mar.get(ind.PAR_MRIN, &mar)) return;
  // A husband or wife who is not live becomes RIN 0 but is queued all the same. Entry 5 gives
  // father 10 and mother 11.
  const Ancestor parents[] = {{live_rin(app, mar.HUSBAND), 2 * number},
                              {live_rin(app, mar.WIFE), 2 * number + 1}};
  for (const Ancestor& a : parents) {
    // Room is checked for each parent, so with 999 entries the father is queued and the mother is
    // not.
    if (static_cast<int>(queue->size()) < kQueueSize) queue->push_back(a);
  }
}

void write_limit_message(PageModel& pages) {
  pages.detail(message_block("------------------------------------------------------"));
  pages.detail(message_block("The number of generations exceeded the "));
  pages.detail(message_block("   20 generation limit."));
}

// Walks the ancestors breadth first: the queue grows at its end while the loop reads it from the
// front, so a whole generation is listed before the next. A stop or the generation limit only
// leaves the loop, and the pages are still finished.
void create_report(App& app, int rin) {
  ReportRun run(app, kAhnentafelTitle);
  IND start;
  if (!read_live(app, rin, &start)) return;
  const ReportBasics& b = run.basics();
  const std::string name = report_name(start.NAME);
  // The two functions refer to b and name, so both have to outlive pages.
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b, name); },
                                 [&](int page) { return page_footer(b, page); }});
  std::vector<Ancestor> queue = {{rin, 1}};
  int generation = 1;
  size_t next_generation = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    run.progress("Reading Records.. " + std::to_string(i + 1));
    if (run.stopped()) break;
    // next_generation is the index where the next generation begins. When the loop gets there, the
    // parents of the generation before have been queued, so the queue's size is where this one
    // ends. With both parents and all four grandparents recorded it goes 0, 1, 3, 7.
    if (i == next_generation) {
      // generation is the one about to be titled, so twenty are listed and the message stands in
      // place of the 21st.
      if (generation > kGenerationLimit) {
        write_limit_message(pages);
        break;
      }
      pages.detail(generation_block(generation_title(generation)));
      ++generation;
      next_generation = queue.size();
    }
    IND ind;
    if (!read_live(app, queue[i].rin, &ind)) continue;
    // The number goes in by value and queue[i] is looked up again below, since the append may move
    // the entries in memory.
    append_parents(app, ind, queue[i].number, &queue);
    pages.detail(person_line(ind, queue[i].rin, queue[i].number));
  }
  pages.finish();
  run.complete();
}

}  // namespace

void ANENTAFEL(App& app) {
  ReportDialog dialog(app, dialog_layout());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app, dialog.rin());
  }
}

}  // namespace kledg
