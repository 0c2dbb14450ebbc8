#include "reports/report_line.h"

#include <algorithm>

#include "store/text.h"

namespace kledg {

void ReportLine::put(int col, std::string_view s) {
  if (col < 1 || col > kReportLineWidth) return;
  size_t from = static_cast<size_t>(col - 1);
  size_t n = std::min(s.size(), static_cast<size_t>(kReportLineWidth) - from);
  if (line_.size() < from + n) line_.resize(from + n, ' ');
  line_.replace(from, n, s.substr(0, n));
}

int ReportLine::moved(int col) const {
  int to = col;
  for (const Move& m : moves_) {
    if (col >= m.from) to += m.by;
  }
  return to;
}

// True when a number may start at column from of a field that starts at col: the columns it
// would take before col, and the one before it, are blank or not yet written.
bool ReportLine::room_at(int from, int col) const {
  if (from < 1) return false;
  for (int c = std::max(from - 1, 1); c < std::max(col, from); ++c) {
    size_t at = static_cast<size_t>(c - 1);
    if (at < line_.size() && line_[at] != ' ') return false;
  }
  return true;
}

void ReportLine::field(int col, std::string_view s, int width) {
  col = moved(col);
  if (width <= 0) {
    put(col, s);
    return;
  }
  std::string field(s.substr(0, static_cast<size_t>(width)));
  field.resize(static_cast<size_t>(width), ' ');
  put(col, field);
}

ReportLine& ReportLine::text(int col, std::string_view s, int width) {
  field(col, without_control_bytes(s), width);
  return *this;
}

ReportLine& ReportLine::codes(int col, std::string_view s, int width) {
  field(col, s, width);
  return *this;
}

ReportLine& ReportLine::number(int col, int width, long value) {
  const int field = col;
  col = moved(col);
  std::string digits = std::to_string(value);
  int len = static_cast<int>(digits.size());
  if (len < width) digits.insert(0, static_cast<size_t>(width - len), ' ');
  int start = col + width - static_cast<int>(digits.size());
  // A grown number must not run into what stands before it (five-digit record numbers in
  // four-digit columns) nor lose digits before column 1: it moves right until one blank
  // separates them.
  int by = 0;
  if (start < col) {
    while (!room_at(start + by, col)) ++by;
  }
  if (by > 0) moves_.push_back({field + width, by});
  put(start + by, digits);
  return *this;
}

ReportLine& ReportLine::repeat(int col, int count, char c) {
  col = moved(col);
  if (count > 0) put(col, std::string(static_cast<size_t>(count), c));
  return *this;
}

}  // namespace kledg
