/*
 * Each placing method prepares its characters and hands them to put(), which alone changes line_.
 * Calls may come in any column order, and where two overlap the later one wins.
 */
#include "reports/report_line.h"

#include <algorithm>

namespace kledg {

void ReportLine::put(int col, std::string_view s) {
  if (col < 1) {
    // Only a number grown past column 1 starts there; its leading digits are lost.
    size_t lost = static_cast<size_t>(1 - col);
    // With col -1 two characters are lost, so "12345" leaves "345" at column 1.
    s = lost < s.size() ? s.substr(lost) : std::string_view();
    col = 1;
  }
  if (col > kReportLineWidth) return;
  size_t from = static_cast<size_t>(col - 1);
  // Five characters at column 139 give from 138 and n 2.
  size_t n = std::min(s.size(), static_cast<size_t>(kReportLineWidth) - from);
  if (line_.size() < from + n) line_.resize(from + n, ' ');
  line_.replace(from, n, s.substr(0, n));
}

ReportLine& ReportLine::text(int col, std::string_view s, int width) {
  if (width <= 0) {
    put(col, s);
    return *this;
  }
  std::string field(s.substr(0, static_cast<size_t>(width)));
  field.resize(static_cast<size_t>(width), ' ');
  put(col, field);
  return *this;
}

ReportLine& ReportLine::number(int col, int width, long value) {
  std::string digits = std::to_string(value);
  int len = static_cast<int>(digits.size());
  if (len < width) digits.insert(0, static_cast<size_t>(width - len), ' ');
  // number(9, 4, 12345) starts at 9 + 4 - 5 = 8, so the last digit stays in column 12.
  put(col + width - static_cast<int>(digits.size()), digits);
  return *this;
}

ReportLine& ReportLine::repeat(int col, int count, char c) {
  if (count > 0) put(col, std::string(static_cast<size_t>(count), c));
  return *this;
}

}  // namespace kledg
