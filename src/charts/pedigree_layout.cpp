// The pedigree chart page: the 14-line header and the 55-row grid in which the fifteen blocks
// stand as a tree, each father joined to his child's line by the line character.

#include "charts/pedigree.h"
#include "reports/report_line.h"

namespace kledg {

namespace {

// Where each position's block starts on the grid, and in which of the three grid columns.
constexpr std::array<int, kChartPositions + 1> kFirstRow = {0, 23, 12, 40, 5,  19, 33, 47,
                                                            1, 9,  15, 23, 29, 37, 43, 51};
constexpr std::array<int, kChartPositions + 1> kGridColumn = {0, 1, 1, 1, 2, 2, 2, 2,
                                                              3, 3, 3, 3, 3, 3, 3, 3};
constexpr int kSubjectRow = 23;
constexpr int kSpouseNameRow = 31;
constexpr int kSpouseCaptionRow = 32;
constexpr int kLeadInWidth = 4;
// The continuation box on line 2 of a great-grandparent's block.
constexpr size_t kContCol = 31;  // from 0
constexpr const char* kContBlank = "Cont ____";

std::string fit(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

std::string lead_of(int k) {
  return k % 2 == 0 || k == 1 ? "  | " : "    ";
}

// Mothers show no marriage lines: line 3 is followed by line 6.
int next_line(int k, int line) {
  return k > 1 && k % 2 == 1 && line == 3 ? 6 : line + 1;
}

// A number right-aligned in width columns, blank for 0.
ReportLine& number_or_blank(ReportLine& line, int col, int width, int value) {
  return value == 0 ? line.text(col, "", width) : line.number(col, width, value);
}

}  // namespace

PedigreeGrid::PedigreeGrid(const ChartBlocks& chart, char line_char, int* counter)
    : chart_(chart), line_char_(line_char), counter_(counter) {}

std::string PedigreeGrid::column_text(int c, const std::array<bool, 4>& begins) {
  Column& col = columns_[c];
  const int k = col.position;
  if (k == 0) return std::string(kGridColumnWidth, ' ');
  std::string lead = lead_of(k);
  if (c > 1 && lead == "  | " && begins[c - 1]) lead = std::string(2, line_char_) + "| ";
  std::string text;
  if (col.line == 1) {
    text = (k < 10 ? " " : "") + std::to_string(k) + line_char_ + chart_.lines[k][0];
  } else if (col.line <= kBlockLines) {
    text = lead + chart_.lines[k][col.line - 1];
  } else {
    text = lead;
  }
  text = fit(text, kGridColumnWidth);
  if (c == 3 && col.line == 2) put_cont_box(k, &text);
  col.line = next_line(k, col.line);
  return text;
}

void PedigreeGrid::put_cont_box(int k, std::string* text) {
  if (counter_ != nullptr && chart_.rin[k] != 0) {
    *text =
        fit(text->substr(0, kContCol) + "Cont  " + std::to_string(++*counter_), kGridColumnWidth);
  } else {
    text->replace(kContCol, 9, kContBlank);
  }
}

std::string PedigreeGrid::row(int r) {
  std::array<bool, 4> begins{};
  for (int k = 1; k <= kChartPositions; ++k) {
    if (kFirstRow[k] != r) continue;
    columns_[kGridColumn[k]] = {k, 1};
    begins[kGridColumn[k]] = true;
  }
  std::array<std::string, 4> text;
  for (int c = 1; c <= 3; ++c) text[c] = column_text(c, begins);
  if (r == kSpouseNameRow) text[1] = fit("  |" + chart_.spouse, kGridColumnWidth);
  if (r == kSpouseCaptionRow) text[1] = fit("  | Spouse", kGridColumnWidth);
  std::string lead_in(kLeadInWidth, ' ');
  if (r == kSubjectRow) {
    // The subject's name line starts in the lead-in, across the line joining its parents.
    lead_in = text[1].substr(0, kLeadInWidth);
    text[1] = fit(text[1].substr(kLeadInWidth), kGridColumnWidth);
  }
  return lead_in + text[1] + text[2] + text[3];
}

std::vector<std::string> pedigree_header(const ReportBasics& b, const USR& usr,
                                         const ChartRequest& request) {
  using P = PrinterCode;
  ReportLine chart_no;
  chart_no.text(9, "Name and Address of Submitter:").text(70, b.date).text(118, "Chart No:");
  number_or_blank(chart_no, 127, 4, request.chart_no);
  ReportLine same_as;
  same_as.text(11, "Phone:").text(18, usr.PHONE.clip()).text(106, "the same person as No.");
  number_or_blank(same_as, 129, 2, request.same_as);
  ReportLine on_chart;
  on_chart.text(11, "Stake:").text(18, usr.USTAKE.view(), 30).text(106, "on chart No.");
  number_or_blank(on_chart, 119, 4, request.on_chart);
  return {
      ReportLine().codes(9, printer_codes(b.dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi})).str(),
      ReportLine().text(17, b.title).str(),
      ReportLine().text(34, "PEDIGREE CHART").str(),
      ReportLine().codes(9, printer_codes(b.dr, {P::kBoldOff, P::k16Cpi})).str(),
      chart_no.str(),
      ReportLine().text(11, usr.UNAME.view(), 30).str(),
      ReportLine().text(11, usr.UADD1.view(), 30).str(),
      ReportLine().text(11, usr.UADD2.view(), 30).str(),
      ReportLine().text(106, "No. 1 on this chart is").str(),
      same_as.str(),
      on_chart.str(),
      ReportLine().text(14, "No:").text(18, usr.STAKENO.clip()).str(),
      ReportLine().repeat(9, 124, '=').str(),
      std::string(),
  };
}

}  // namespace kledg
