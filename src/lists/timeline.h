#pragma once
// Time-line entries: the year scale, the bar an entry draws on it, an entry made from an
// individual, and the time-line file read and rewritten as a whole.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/records.h"

namespace kledg {

// The editor keeps at most this many entries.
inline constexpr int kTimeLineEntries = 50;
// Scale positions run from 1 (1551-1555) to 100 (2046-2050), five years each.
inline constexpr int kScalePositions = 100;

// The scale position of a year: the whole part of (year - 1546) / 5, or 0 (no mark) when that
// falls outside 1 to 100 or the year is 0 (unknown).
int scale_position(int year);

// The year labels of the scale, position 1 first (101 characters).
std::string scale_text();

// The bar of an entry, position 1 first: blank without a birth mark; otherwise "B" at the
// birth, line characters up to "M" at the marriage, and on to "D" just after the death
// position, or up to the position of current_year for the living.
std::string bar_text(const TL& entry, char line_char, int current_year);

// The entry of an individual: "given surname-" and the RIN in 4 columns, with the marks of
// the birth (or christening), the first marriage and the death (or burial).
TL timeline_entry(App& app, int rin);

// The entries of the time-line file in file order, at most kTimeLineEntries.
std::vector<TL> load_timeline(App& app);
// Empties the time-line file and adds the entries in order.
void save_timeline(App& app, const std::vector<TL>& entries);

}  // namespace kledg
