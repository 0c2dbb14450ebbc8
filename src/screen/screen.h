#pragma once
// The 25 x 80 cell buffer that every procedure draws into. Rows and columns count from 1;
// drawing outside the screen is cut off, never an error. A larger buffer serves the report
// viewer on a terminal larger than 80 x 25.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/colour.h"

namespace kledg {

// One character position: a code page 437 code and an attribute (bg * 16 + fg).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = kNormalAttr;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  // A blank screen, light grey on black, cursor hidden.
  Screen() = default;
  // A blank screen of another size (at least 1 x 1).
  Screen(int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Blanks every cell with attr (the cursor is left as it is).
  void clear(uint8_t attr = kNormalAttr);
  // Writes code page 437 text from (row, col) to the right, cut at the screen's edge.
  void put(int row, int col, std::string_view cp437, uint8_t attr);
  // Writes one code.
  void put_char(int row, int col, uint8_t ch, uint8_t attr);
  // Fills a height x width block with ch in attr.
  void fill(int row, int col, int height, int width, uint8_t ch, uint8_t attr);
  // Changes the attribute of width cells from (row, col), keeping their characters.
  void set_attr(int row, int col, int width, uint8_t attr);
  // The cell at (row, col); a blank default cell outside the screen.
  Cell at(int row, int col) const;

  // The codes of a row (code page 437), 80 on the usual screen.
  std::string row_text(int row) const;
  // The characters of a row as UTF-8 glyphs.
  std::string row_text_utf8(int row) const;
  // The attributes of a row as two-digit lower-case hexadecimal numbers ("1f").
  std::string row_attrs_hex(int row) const;
  // The whole screen as UTF-8 lines (25 on the usual screen), each ended by "\n".
  std::string text_utf8() const;
  // The whole screen's attributes as lines of row_attrs_hex, each ended by "\n".
  std::string attrs_hex() const;
  // Copies the cells of another screen in from the top-left corner, as far as both reach.
  void paste(const Screen& from);

  // Shows the cursor at (row, col).
  void set_cursor(int row, int col);
  // Hides the cursor (its position is kept).
  void hide_cursor();
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  bool cursor_visible() const { return cursor_visible_; }

  // The cells of a block, row by row (cells outside the screen read as default cells).
  std::vector<Cell> save(int row, int col, int height, int width) const;
  // Puts back cells saved from the same block; cells outside the screen are skipped.
  void restore(int row, int col, int height, int width, const std::vector<Cell>& cells);

 private:
  bool inside(int row, int col) const {
    return row >= 1 && row <= rows_ && col >= 1 && col <= cols_;
  }
  Cell& cell(int row, int col) { return cells_[(row - 1) * cols_ + (col - 1)]; }
  const Cell& cell(int row, int col) const { return cells_[(row - 1) * cols_ + (col - 1)]; }

  int rows_ = kRows;
  int cols_ = kCols;
  std::vector<Cell> cells_ = std::vector<Cell>(kRows * kCols);
  int cursor_row_ = 1;
  int cursor_col_ = 1;
  bool cursor_visible_ = false;
};

}  // namespace kledg
