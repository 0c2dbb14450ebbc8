#pragma once
// The parts of the pedigree chart: the chart requests, the fifteen position blocks of a chart,
// the 55-row grid that lays them out as a tree, and the page header.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "reports/report_text.h"
#include "store/records.h"

namespace kledg {

inline constexpr int kChartPositions = 15;
inline constexpr int kBlockLines = 7;
inline constexpr int kBlockWidth = 42;
inline constexpr int kGridRows = 55;
inline constexpr int kGridColumnWidth = 40;
inline constexpr int kMaxChartRequests = 100;
// Rows of the request table the dialog shows and edits.
inline constexpr int kDialogRequestRows = 10;
// Rows the manual mode goes through.
inline constexpr int kManualRequestRows = 20;

// One row of the request table; 0 = empty.
struct ChartRequest {
  int begin_rin = 0;  // No. 1 on the chart
  int chart_no = 0;   // the number printed as the chart's number
  int same_as = 0;    // the position No. 1 has on an earlier chart
  int on_chart = 0;   // that earlier chart's number
  bool operator==(const ChartRequest&) const = default;
};
// Rows 1-100 at indexes 0-99.
using RequestTable = std::array<ChartRequest, kMaxChartRequests>;

// What one chart shows: the individuals of positions 1-15 (ahnentafel numbering: the father of
// k is 2k, the mother 2k + 1), their seven block lines, and the subject's spouse.
struct ChartBlocks {
  std::array<int, kChartPositions + 1> rin{};  // [1..15]; 0 = empty position
  std::array<std::array<std::string, kBlockLines>, kChartPositions + 1> lines;
  std::string spouse;  // the spouse slot's name line
};

// Fills the chart whose No. 1 is begin_rin (nobody when it names no live individual),
// testing stopped() before each position; false when it said stop.
bool fill_chart(App& app, int begin_rin, char line_char, const std::function<bool()>& stopped,
                ChartBlocks* chart);

// The grid rows of a chart, each the 4-character lead-in and the three 40-character column
// texts (124 characters, printed from report column 9).
class PedigreeGrid {
 public:
  // counter: the continuation counter of the automatic mode, counted up for every
  // great-grandparent shown; nullptr in the manual mode, which prints "Cont ____".
  PedigreeGrid(const ChartBlocks& chart, char line_char, int* counter);
  // Row r (1-55); rows must be asked for in order.
  std::string row(int r);

 private:
  struct Column {
    int position = 0;  // the block it shows; 0 before the first
    int line = 0;      // the block line it shows next (after 7: the lead alone)
  };
  std::string column_text(int c, const std::array<bool, 4>& begins);
  // The continuation box on line 2 of great-grandparent k's block: "Cont ____", or in the
  // automatic mode the number of the chart that continues the line.
  void put_cont_box(int k, std::string* text);

  const ChartBlocks& chart_;
  char line_char_;
  int* counter_;
  std::array<Column, 4> columns_{};  // [1..3]
};

// The 14 header lines of a chart page.
std::vector<std::string> pedigree_header(const ReportBasics& b, const USR& usr,
                                         const ChartRequest& request);

}  // namespace kledg
