/*
 * Lays numbered entries out down the columns of a dialog's form and converts their text to and
 * from ints; a slot doubles as its form field index, so the form must have no fields before these.
 */
#include "charts/slot_entries.h"

#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kRowsPerColumn = 10;
constexpr int kEntryWidth = 5;
// Each column: the slot number in two places, a blank, the entry, a blank.
constexpr int kColumnWidth = 9;
constexpr int kEntryOffset = 3;
// The last column's trailing blank is not counted: 3 * 9 - 1 = 26.
constexpr int kTableWidth = 3 * kColumnWidth - 1;

}  // namespace

SlotEntries::SlotEntries(ReportDialog& dialog, const std::string& heading) : dialog_(dialog) {
  Window& w = dialog.window();
  const int inside = w.inner_right() - w.inner_left() + 1;
  const int left = w.inner_left() + (inside - kTableWidth) / 2;
  w.put(dialog.entry_row(0), left + kEntryOffset, heading);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Entry row 0 holds the heading; slot 10, numbered 11, goes to row 1 + 0, one column width
    // right.
    const int r = dialog.entry_row(1 + slot % kRowsPerColumn);
    const int col = left + slot / kRowsPerColumn * kColumnWidth;
    std::string number = std::to_string(slot + 1);
    w.put(r, col + 2 - static_cast<int>(number.size()), number);
    dialog.form().add_field(r, col + kEntryOffset, kEntryWidth, FieldKind::kNumber,
                            kDialogFieldAttr);
  }
}

std::array<int, kSlotCount> SlotEntries::values() const {
  std::array<int, kSlotCount> v{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    std::string text = dialog_.form().value(slot);
    // std::stoi throws on empty text, so that case is taken first.
    v[slot] = text.empty() ? 0 : std::stoi(text);
  }
  return v;
}

int SlotEntries::current() const {
  return dialog_.form().current();
}

void SlotEntries::set(int slot, int value) {
  dialog_.form().set_value(slot, value == 0 ? std::string() : std::to_string(value));
}

}  // namespace kledg
