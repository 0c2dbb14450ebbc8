// The ordinance check list: the ancestors of one individual, generation by generation, with
// their LDS ordinance dates and temples.

#include <cstdio>
#include <string>
#include <vector>

#include "lists/lists.h"
#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_dialog.h"
#include "reports/report_line.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 26;
constexpr int kBodyLength = 66;
// The most ancestors the list queues (the starting individual included).
constexpr int kAncestorQueueSize = 1000;

ReportDialogLayout dialog_spec() {
  ReportDialogLayout layout;
  layout.heading = "ORDINANCE CHECK LIST";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report",
                   "F7-View on Screen F8-Print Report", "F5-Namesearch"};
  layout.title = kOrdinanceListTitle;
  layout.help_topic = kHelpTopic;
  layout.rin_prompt = "Enter beginning RIN:";
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b, const std::string& ancestors_of) {
  using P = PrinterCode;
  return {
      ReportLine().codes(9, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi})).str(),
      ReportLine().text(15, b.title).str(),
      ReportLine().text(30, "ORDINANCE CHECK LIST").str(),
      ReportLine().text(15, ancestors_of).str(),
      ReportLine().codes(9, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      ReportLine().text(104, "Date:").text(110, b.date).str(),
      ReportLine().repeat(9, 121, '=').str(),
      ReportLine()
          .text(9,
                "RIN  Sex  Name                    MRIN   Baptism         Endowment       "
                "Seal Parents    Seal Spouse     Seal Children")
          .str(),
      ReportLine().repeat(9, 121, '-').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(9, 121, '=').str(),
      ReportLine()
          .text(12, "* Indicates Multiple marriages")
          .text(118, "Page:")
          .number(124, 3, page)
          .str(),
      b.form_feed,
  };
}

// The sealing of an individual's children over all marriages: the first sealing date found,
// the number of children sealed (date or temple given) and the number of children.
struct ChildSealing {
  std::string first_date;
  int sealed = 0;
  int children = 0;
};

void count_children(App& app, const MAR& mar, ChildSealing* s) {
  for (int16_t rin : mar.CHILD) {
    if (rin == 0) break;
    IND child;
    if (!app.data->ind.get(rin, &child)) continue;
    ++s->children;
    if (!child.SEALDATE.blank() || !child.SEALTEMP.blank()) ++s->sealed;
    if (s->first_date.empty() && !child.SEALDATE.blank()) s->first_date = child.SEALDATE.str();
  }
}

ChildSealing child_sealing(App& app, const IND& ind) {
  ChildSealing s;
  for (int16_t mrin : ind.MRIN) {
    if (mrin == 0) break;
    MAR mar;
    if (app.data->mar.get(mrin, &mar)) count_children(app, mar, &s);
  }
  return s;
}

std::string sealed_of(const ChildSealing& s) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d/%2d", s.sealed, s.children);
  return text;
}

// Sealing to spouse comes from the first marriage; without one the date column says so.
void spouse_sealing(App& app, const IND& ind, ReportLine* line) {
  if (ind.MRIN[0] == 0) {
    line->text(97, "---None---", 11);
    return;
  }
  MAR mar;
  if (!app.data->mar.get(ind.MRIN[0], &mar)) return;
  line->text(97, mar.SEALDATE.view(), 11).text(109, mar.SEALPLACE.view(), 3);
}

std::string ordinance_line(App& app, const IND& ind, int rin) {
  ReportLine line;
  line.number(9, 4, rin)
      .text(14, ind.SEX.view(), 1)
      .text(16, report_name(ind.NAME), 26)
      .number(43, 4, ind.MRIN[0]);
  if (ind.MRIN[1] != 0) line.text(47, "*");
  line.text(49, ind.BAPDATE.view(), 11)
      .text(61, ind.BAPTEMP.view(), 3)
      .text(65, ind.ENDDATE.view(), 11)
      .text(77, ind.ENDTEMP.view(), 3)
      .text(81, ind.SEALDATE.view(), 11)
      .text(93, ind.SEALTEMP.view(), 3);
  spouse_sealing(app, ind, &line);
  ChildSealing s = child_sealing(app, ind);
  line.text(113, s.first_date, 11).text(125, sealed_of(s), 5);
  return line.str();
}

// Appends the parents of an individual to the queue, father before mother, while it has room.
// An unrecorded parent (0) takes its place in the queue as well.
void queue_parents(App& app, const IND& ind, std::vector<int>* queue) {
  if (ind.PAR_MRIN == 0) return;
  MAR parents;
  if (!app.data->mar.get(ind.PAR_MRIN, &parents)) return;
  for (int parent : {static_cast<int>(parents.HUSBAND), static_cast<int>(parents.WIFE)}) {
    if (static_cast<int>(queue->size()) < kAncestorQueueSize) queue->push_back(parent);
  }
}

// A deleted starting individual has no name to show (and no ancestors to list).
std::string ancestors_line(App& app, int rin) {
  const IND ind = app.data->ind.at(rin);
  return centred("Ancestors of " + (is_deleted(ind) ? std::string() : report_name(ind.NAME)), 50);
}

void create_report(App& app, int start) {
  ReportRun run(app, kOrdinanceListTitle);
  if (start < 1 || start > app.data->ind.count()) return;
  const ReportBasics& b = run.basics();
  const std::string ancestors_of = ancestors_line(app, start);
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b, ancestors_of); },
                                 [&](int page) { return page_footer(b, page); }});
  std::vector<int> queue = {start};
  queue.reserve(kAncestorQueueSize);
  for (size_t i = 0; i < queue.size(); ++i) {
    if (run.stopped()) break;
    run.progress("Reading Records.. " + std::to_string(i + 1));
    IND ind;
    if (queue[i] == 0 || !app.data->ind.get(queue[i], &ind) || is_deleted(ind)) continue;
    pages.detail(ordinance_line(app, ind, queue[i]));
    queue_parents(app, ind, &queue);
  }
  pages.finish();
  run.complete();
}

}  // namespace

void ORDCHK(App& app) {
  ReportDialog dialog(app, dialog_spec());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app, dialog.rin());
  }
}

}  // namespace kledg
