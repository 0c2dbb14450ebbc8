// Time-line entries: scale positions, bars, entries made from individuals, and the file.

#include "lists/timeline.h"

#include <cstdio>

#include "lists/life_years.h"
#include "reports/report_text.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kScaleStartYear = 1546;
constexpr int kYearsPerPosition = 5;
constexpr int kScaleWidth = 101;

// The narrowing cast loses nothing, since scale_position returns only 0 to 100.
uint8_t mark(int year) {
  return static_cast<uint8_t>(scale_position(year));
}

// Appends line characters until the bar is n positions long.
void extend_to(std::string& bar, int n, char line_char) {
  // Only ever lengthens: a bar already at or past n stays as it is, so marks drawn earlier are not
  // cut off.
  if (static_cast<int>(bar.size()) < n) bar.resize(static_cast<size_t>(n), line_char);
}

// Only the first marriage slot counts. An empty slot or unreadable marriage gives 0, which
// bar_text takes as no marriage mark.
uint8_t first_marriage_mark(App& app, const IND& ind) {
  MAR mar;
  if (ind.MRIN[0] <= 0 || !app.data->mar.get(ind.MRIN[0], &mar)) return 0;
  return mark(known_year(mar.MARDATE.view()));
}

}  // namespace

int scale_position(int year) {
  if (year < kScaleStartYear) return 0;
  // 1850 gives 304 / 5 = 60. 1546-1550 give 0 and 2051 gives 101, so both end up without a mark.
  const int position = (year - kScaleStartYear) / kYearsPerPosition;
  return position >= 1 && position <= kScalePositions ? position : 0;
}

std::string scale_text() {
  std::string text =
      "     1600      1650      1700      1750      1800      1850      1900      1950      "
      "2000      2050";
  text.resize(kScaleWidth, ' ');
  return text;
}

std::string bar_text(const TL& entry, char line_char, int current_year) {
  if (entry.BIR == 0) return std::string();
  // With BIR 10, MAR 14 and DTH 22: nine blanks, B at 10, line to 13, M at 14, line to 22, D at
  // 23. Marks that coincide or run backwards are put side by side, because each letter is
  // appended.
  std::string bar(static_cast<size_t>(entry.BIR - 1), ' ');
  bar += 'B';
  if (entry.MAR > 0) {
    extend_to(bar, entry.MAR - 1, line_char);
    bar += 'M';
  }
  if (entry.DTH > 0) {
    extend_to(bar, entry.DTH, line_char);
    bar += 'D';
  } else {
    // 2024 gives 478 / 5 = 95; later years stop at position 100.
    const int now_at = (current_year - kScaleStartYear) / kYearsPerPosition;
    extend_to(bar, now_at > kScalePositions ? kScalePositions : now_at, line_char);
  }
  return bar;
}

TL timeline_entry(App& app, int rin) {
  IND ind;
  TL entry;
  // An unreadable individual yields the entry as default-constructed.
  if (!app.data->ind.get(rin, &ind)) return entry;
  char number[8];
  std::snprintf(number, sizeof number, "%4d", rin);
  entry.NAME = report_name(ind.NAME) + "-" + number;
  entry.BIR = mark(birth_or_christening_year(ind));
  entry.DTH = mark(death_or_burial_year(ind));
  entry.MAR = first_marriage_mark(app, ind);
  return entry;
}

std::vector<TL> load_timeline(App& app) {
  std::vector<TL> entries;
  Table<TL>& tl = app.data->tl;
  // Records count from 1, and unreadable ones don't use up the limit.
  for (int n = 1; n <= tl.count() && static_cast<int>(entries.size()) < kTimeLineEntries; ++n) {
    TL entry;
    if (tl.get(n, &entry)) entries.push_back(entry);
  }
  return entries;
}

void save_timeline(App& app, const std::vector<TL>& entries) {
  Table<TL>& tl = app.data->tl;
  // The file is replaced, not merged, so entries must hold everything that is to be kept.
  tl.empty();
  for (const TL& entry : entries) tl.add(entry);
}

}  // namespace kledg
