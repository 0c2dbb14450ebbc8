#pragma once
// The 30 numbered entries of a report dialog that takes a batch of RINs or MRINs: three
// columns of ten, slots 1-10, 11-20 and 21-30, under a heading line.

#include <array>
#include <string>

#include "reports/report_dialog.h"

namespace kledg {

inline constexpr int kSlotCount = 30;
// Rows the entries take in the dialog: the heading and ten rows.
inline constexpr int kSlotRows = 11;

class SlotEntries {
 public:
  // Adds the entries to the dialog's form (as its fields 0-29) with the heading above the
  // first column's entries.
  SlotEntries(ReportDialog& dialog, const std::string& heading);

  // The slots' numbers, 0 for an empty slot.
  std::array<int, kSlotCount> values() const;
  // The slot (from 0) the cursor is in.
  int current() const;
  // Puts a number in a slot (0 shows as an empty entry).
  void set(int slot, int value);

 private:
  ReportDialog& dialog_;
};

}  // namespace kledg
