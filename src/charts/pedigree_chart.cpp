// The fifteen position blocks of a pedigree chart, read from the records.

#include "charts/chart_text.h"
#include "charts/pedigree.h"
#include "individual/place_name.h"
#include "reports/whole_notes.h"

namespace kledg {

namespace {

std::string fit(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// A name line: name and RIN, then the line character to the block's width.
std::string name_line(const IND& ind, int rin, char line_char) {
  std::string line = name_with_rin(ind, rin).substr(0, kBlockWidth);
  line.resize(kBlockWidth, line_char);
  return line;
}

std::string empty_name_line(char line_char) {
  return std::string(kBlockWidth, line_char);
}

std::string place_line(App& app, int place) {
  return "Place: " + place_text(app, place);
}

// Block lines 4 and 5 of a marriage; " Marr: " and "Place: " alone without one.
void set_marriage_lines(App& app, int mrin, std::array<std::string, kBlockLines>* lines) {
  MAR mar;
  if (mrin == 0 || !app.data->mar.get(mrin, &mar)) {
    (*lines)[3] = " Marr: ";
    (*lines)[4] = "Place: ";
    return;
  }
  note_marriage_wholes(*app.data, mrin);
  (*lines)[3] = " Marr: " + mar.MARDATE.str() + "   -" + four_digits(mrin);
  (*lines)[4] = place_line(app, mar.MARPLACE);
}

// Block lines 1-3 and 6-7: name, birth (or christening), death (or burial).
void set_person_lines(App& app, const IND& ind, int rin, char line_char,
                      std::array<std::string, kBlockLines>* lines) {
  (*lines)[0] = name_line(ind, rin, line_char);
  if (christening_stands_in(ind)) {
    (*lines)[1] = "  Chr: " + ind.CHRDATE.str();
    (*lines)[2] = place_line(app, ind.CHRPLACE);
  } else {
    (*lines)[1] = " Born: " + ind.BIRTHDATE.str();
    (*lines)[2] = place_line(app, ind.BIRTHPLACE);
  }
  if (burial_stands_in(ind)) {
    (*lines)[5] = " Bur: " + ind.BURDATE.str();
    (*lines)[6] = place_line(app, ind.BURPLACE);
  } else {
    (*lines)[5] = " Died: " + ind.DEATHDATE.str();
    (*lines)[6] = place_line(app, ind.DEATHPLACE);
  }
}

void set_empty_block(char line_char, std::array<std::string, kBlockLines>* lines) {
  *lines = {
      empty_name_line(line_char), " Born: ", "Place: ", " Marr: ", "Place: ", " Died: ", "Place: "};
}

// The marriage an ancestor's block shows: the last of the marriages (up to the first empty
// entry) whose other spouse is the chart partner, the person beside k on the chart. Fathers
// stand at even positions and mothers after them, whatever the sex recorded.
int chart_marriage(App& app, const ChartBlocks& chart, const IND& ind, int k) {
  const int partner_pos = k % 2 == 0 ? k + 1 : k - 1;
  const int partner = partner_pos <= kChartPositions ? chart.rin[partner_pos] : 0;
  int found = 0;
  for (int mrin : marriages_of(ind)) {
    MAR mar;
    if (!app.data->mar.get(mrin, &mar)) continue;
    if (other_spouse(mar, chart.rin[k]) == partner) found = mrin;
  }
  return found;
}

// The subject's first marriage, and the spouse slot from it.
void set_subject_marriage(App& app, const IND& ind, int rin, char line_char, ChartBlocks* chart) {
  chart->spouse = empty_name_line(line_char);
  const int mrin = ind.MRIN[0];
  set_marriage_lines(app, mrin, &chart->lines[1]);
  MAR mar;
  if (mrin == 0 || !app.data->mar.get(mrin, &mar)) return;
  IND spouse;
  const int spouse_rin = other_spouse(mar, rin);
  if (read_live(app, spouse_rin, &spouse)) chart->spouse = name_line(spouse, spouse_rin, line_char);
}

// Puts the parents of position k (k <= 7) in positions 2k and 2k + 1.
void add_parents(App& app, const IND& ind, int k, ChartBlocks* chart) {
  MAR mar;
  if (ind.PAR_MRIN == 0 || !app.data->mar.get(ind.PAR_MRIN, &mar)) return;
  chart->rin[2 * k] = live_rin(app, mar.HUSBAND);
  chart->rin[2 * k + 1] = live_rin(app, mar.WIFE);
}

}  // namespace

bool fill_chart(App& app, int begin_rin, char line_char, const std::function<bool()>& stopped,
                ChartBlocks* chart) {
  *chart = ChartBlocks();
  chart->rin[1] = live_rin(app, begin_rin);
  chart->spouse = empty_name_line(line_char);
  for (int k = 1; k <= kChartPositions; ++k) {
    if (stopped()) return false;
    IND ind;
    if (!read_live(app, chart->rin[k], &ind)) {
      chart->rin[k] = 0;
      set_empty_block(line_char, &chart->lines[k]);
      continue;
    }
    if (k <= 7) add_parents(app, ind, k, chart);
    set_person_lines(app, ind, chart->rin[k], line_char, &chart->lines[k]);
    if (k == 1) {
      set_subject_marriage(app, ind, chart->rin[k], line_char, chart);
    } else {
      set_marriage_lines(app, chart_marriage(app, *chart, ind, k), &chart->lines[k]);
    }
  }
  for (auto& block : chart->lines) {
    for (std::string& line : block) line = fit(line, kBlockWidth);
  }
  return true;
}

}  // namespace kledg
