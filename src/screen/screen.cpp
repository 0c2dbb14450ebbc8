/*
 * Keeps a grid of character cells in one row-by-row array, addressed from 1. Drawing is clipped
 * cell by cell, so callers may pass blocks that reach over an edge. Blocks can be saved and put
 * back, and rows can be read out as text or as attribute digits.
 */
#include "screen/screen.h"

#include <algorithm>

#include "screen/cp437.h"

namespace kledg {

// The cell count uses the sizes already raised to at least 1, which needs rows_ and cols_ to be
// declared before cells_.
Screen::Screen(int rows, int cols)
    : rows_(std::max(rows, 1)),
      cols_(std::max(cols, 1)),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_)) {}

void Screen::paste(const Screen& from) {
  // The smaller size of each direction keeps the unchecked cell() in range on both screens. Cells
  // beyond it and the cursor stay as they were.
  for (int r = 1; r <= std::min(rows_, from.rows_); ++r) {
    for (int c = 1; c <= std::min(cols_, from.cols_); ++c) cell(r, c) = from.cell(r, c);
  }
}

void Screen::clear(uint8_t attr) {
  for (Cell& c : cells_) c = Cell{' ', attr};
}

// Text starting left of the screen shows its tail: "ABCD" at column -1 leaves C and D in columns 1
// and 2.
void Screen::put(int row, int col, std::string_view cp437, uint8_t attr) {
  for (size_t i = 0; i < cp437.size(); ++i) {
    put_char(row, col + static_cast<int>(i), static_cast<uint8_t>(cp437[i]), attr);
  }
}

void Screen::put_char(int row, int col, uint8_t ch, uint8_t attr) {
  // cell() does not check: on 80 columns, column 81 of row 1 would land on row 2, column 1.
  if (inside(row, col)) cell(row, col) = Cell{ch, attr};
}

void Screen::fill(int row, int col, int height, int width, uint8_t ch, uint8_t attr) {
  for (int r = row; r < row + height; ++r) {
    for (int c = col; c < col + width; ++c) put_char(r, c, ch, attr);
  }
}

void Screen::set_attr(int row, int col, int width, uint8_t attr) {
  for (int c = col; c < col + width; ++c) {
    if (inside(row, c)) cell(row, c).attr = attr;
  }
}

Cell Screen::at(int row, int col) const {
  return inside(row, col) ? cell(row, col) : Cell{};
}

std::string Screen::row_text(int row) const {
  std::string out;
  for (int c = 1; c <= cols_; ++c) out.push_back(static_cast<char>(at(row, c).ch));
  return out;
}

std::string Screen::row_text_utf8(int row) const {
  return cp437_to_utf8(row_text(row));
}

std::string Screen::row_attrs_hex(int row) const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (int c = 1; c <= cols_; ++c) {
    uint8_t a = at(row, c).attr;
    // The background digit comes first: 0x1f gives "1", then "f". Column c starts at offset 2 * (c
    // - 1).
    out.push_back(kDigits[a >> 4]);
    out.push_back(kDigits[a & 15]);
  }
  return out;
}

std::string Screen::text_utf8() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) out += row_text_utf8(r) + "\n";
  return out;
}

std::string Screen::attrs_hex() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) out += row_attrs_hex(r) + "\n";
  return out;
}

void Screen::set_cursor(int row, int col) {
  // Stored as given, without the clipping that drawing gets.
  cursor_row_ = row;
  cursor_col_ = col;
  cursor_visible_ = true;
}

void Screen::hide_cursor() {
  cursor_visible_ = false;
}

std::vector<Cell> Screen::save(int row, int col, int height, int width) const {
  std::vector<Cell> cells;
  for (int r = row; r < row + height; ++r) {
    // Cells off the screen are stored too, so the list keeps height * width entries and restore
    // can count through it.
    for (int c = col; c < col + width; ++c) cells.push_back(at(r, c));
  }
  return cells;
}

void Screen::restore(int row, int col, int height, int width, const std::vector<Cell>& cells) {
  size_t i = 0;
  for (int r = row; r < row + height; ++r) {
    // The index advances for skipped cells as well: with width 4 at column 79 of 80, entries 2 and
    // 3 are passed over and the second row starts at entry 4. A list that is too short leaves the
    // remaining cells unchanged.
    for (int c = col; c < col + width; ++c, ++i) {
      if (i < cells.size() && inside(r, c)) cell(r, c) = cells[i];
    }
  }
}

}  // namespace kledg
