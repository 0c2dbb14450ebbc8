// DESCEND: an individual and his or her descendants, one line per person and marriage, each
// generation indented four places more, down to 14 generations.

#include <deque>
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
#include "reports/whole_notes.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 15;
constexpr int kBodyLength = 67;
constexpr int kMaxLevel = 14;
constexpr int kLineWidth = 112;

ReportDialogLayout dialog_layout() {
  ReportDialogLayout layout;
  layout.heading = "PRINT DESCENDANTS CHART";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report  F5-NameSearch",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kDescendantsTitle;
  layout.help_topic = kHelpTopic;
  layout.rin_prompt = "Enter RIN:";
  return layout;
}

std::vector<std::string> page_header(const ReportBasics& b, const std::string& name) {
  using P = PrinterCode;
  return {
      ReportLine()
          .codes(1, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}), 60)
          .str(),
      ReportLine().text(18, b.title).str(),
      ReportLine().text(31, "DESCENDANTS CHART for").str(),
      ReportLine().text(18, centred(name, 50)).str(),
      ReportLine().codes(2, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      ReportLine().text(24, "GENERATION NUMBER").text(99, "Date:").text(105, b.date).str(),
      ReportLine().text(9, "1   2   3   4   5   6   7   8   9  10  11  12  13  14").str(),
      ReportLine().repeat(9, 113, '=').str(),
  };
}

std::vector<std::string> page_footer(const ReportBasics& b, int page) {
  return {
      ReportLine().repeat(9, 113, '-').str(),
      ReportLine().text(106, "Page").number(111, 3, page).str(),
      b.form_feed,
  };
}

// A RIN right-aligned in four characters; blank for nobody (0).
std::string rin_field(int rin) {
  std::string digits = rin == 0 ? std::string() : std::to_string(rin);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  return digits;
}

// What the chart shows of a live individual. A large family reaches the same people along
// many lines, so each is read and its texts are made once.
struct Person {
  int rin = 0;
  IND ind;
  std::string line_start;  // name, RIN and birth date: "Mary JONES-  24 (05 MAY 1820"
  std::string as_spouse;   // name and RIN: "Mary JONES-  24"
};

class DescendantsChart {
 public:
  DescendantsChart(App& app, ReportRun& run, PageModel& pages)
      : app_(app),
        run_(run),
        pages_(pages),
        person_slot_(static_cast<size_t>(app.data->ind.count()) + 1, kNotRead),
        marriage_slot_(static_cast<size_t>(app.data->mar.count()) + 1, kNotRead) {}

  // Writes level k for the individual and, below each marriage, the children's levels; false
  // once "S" stops the chart.
  bool level(int rin, int k) {
    const Person* person = person_at(rin);
    if (person == nullptr) return true;
    const IND& ind = person->ind;
    for (int m = 0; m < static_cast<int>(ind.MRIN.size()); ++m) {
      const int mrin = ind.MRIN[m];
      if (m > 0 && mrin == 0) break;
      const MAR* mar = nullptr;
      if (mrin != 0) {
        mar = marriage_at(mrin);
        if (mar == nullptr) continue;
      }
      write(*person, k, mar);
      if (mrin == 0) break;
      if (run_.stopped()) return false;
      if (k < kMaxLevel && !children(*mar, k + 1)) return false;
    }
    return true;
  }

 private:
  // A slot tells where a record's entry is: its place in the list plus one, or one of these.
  static constexpr int kNotRead = 0;
  static constexpr int kNone = -1;  // not a live record

  bool children(const MAR& mar, int k) {
    for (int16_t child : mar.CHILD) {
      if (child == 0) break;
      if (!level(child, k) || run_.stopped()) return false;
    }
    return true;
  }

  // The live individual of a RIN; nullptr for nobody. The files do not change while the chart
  // is made, and entries in a deque stay where they are.
  const Person* person_at(int rin) {
    if (rin < 1 || rin >= static_cast<int>(person_slot_.size())) return nullptr;
    int& slot = person_slot_[static_cast<size_t>(rin)];
    if (slot == kNotRead) {
      IND ind;
      slot = kNone;
      if (read_live(app_, rin, &ind)) {
        Person& p = people_.emplace_back();
        p.rin = rin;
        p.ind = ind;
        // Put as the other reports put data text, without its control bytes.
        p.as_spouse = without_control_bytes(report_name(ind.NAME) + "-" + rin_field(rin));
        p.line_start = p.as_spouse + " (" + without_control_bytes(ind.BIRTHDATE.view());
        slot = static_cast<int>(people_.size());
      }
    }
    return slot > 0 ? &people_[static_cast<size_t>(slot - 1)] : nullptr;
  }

  const MAR* marriage_at(int mrin) {
    if (mrin < 1 || mrin >= static_cast<int>(marriage_slot_.size())) return nullptr;
    int& slot = marriage_slot_[static_cast<size_t>(mrin)];
    if (slot == kNotRead) {
      MAR mar;
      slot = kNone;
      if (app_.data->mar.get(mrin, &mar)) {
        marriages_.push_back(mar);
        slot = static_cast<int>(marriages_.size());
      }
    }
    return slot > 0 ? &marriages_[static_cast<size_t>(slot - 1)] : nullptr;
  }

  // The line of an individual at level k with one marriage (nullptr: without marriages),
  // from column 9, the part from the indentation on cut to the line's width.
  void write(const Person& person, int k, const MAR* mar) {
    line_.assign(static_cast<size_t>(8 + 4 * (k - 1)), ' ');
    // Read once for the whole chart; the whole texts are noted for each line that prints them.
    note_individual_wholes(*app_.data, person.rin);
    line_ += person.line_start;
    if (mar == nullptr) {
      line_ += ')';
    } else {
      const Person* spouse = person_at(other_spouse(*mar, person.rin));
      if (spouse != nullptr) note_individual_wholes(*app_.data, spouse->rin);
      line_ += ") m. ";
      line_ += spouse != nullptr ? spouse->as_spouse : nobody_;
    }
    if (line_.size() > 8 + static_cast<size_t>(kLineWidth)) line_.resize(8 + kLineWidth);
    pages_.detail(line_);
  }

  App& app_;
  ReportRun& run_;
  PageModel& pages_;
  std::vector<int> person_slot_;    // by RIN
  std::deque<Person> people_;       // the individuals read, in the order read
  std::vector<int> marriage_slot_;  // by MRIN
  std::deque<MAR> marriages_;
  const std::string nobody_ = "-" + rin_field(0);
  std::string line_;  // reused for every line
};

void create_report(App& app, int rin) {
  ReportRun run(app, kDescendantsTitle);
  IND start;
  if (!read_live(app, rin, &start)) return;
  run.progress("Creating Descendent Chart...");
  const ReportBasics& b = run.basics();
  const std::string name = report_name(start.NAME);
  PageModel pages(run.output(), {kBodyLength, [&](int) { return page_header(b, name); },
                                 [&](int page) { return page_footer(b, page); }});
  DescendantsChart chart(app, run, pages);
  chart.level(rin, 1);
  pages.finish();
  run.complete();
}

}  // namespace

void DESCEND(App& app) {
  ReportDialog dialog(app, dialog_layout());
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    create_report(app, dialog.rin());
  }
}

}  // namespace kledg
