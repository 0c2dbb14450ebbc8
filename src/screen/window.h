#pragma once
// Framed windows with a shadow, opened over the screen and closed again in stack order, and
// plain boxes for screens that are not windows.

#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/colour.h"
#include "screen/screen.h"

namespace kledg {

enum class Frame { kNone, kSingle, kDouble };

// A screen position (row and column from 1).
struct Position {
  int row = 1;
  int col = 1;
  bool operator==(const Position&) const = default;
};

// Draws the frame of a height x width box at (row, col); the inside is left as it is.
void draw_box(Screen& screen, int row, int col, int height, int width, Frame frame, uint8_t attr);
// Draws a horizontal line of width cells (single or double; nothing for kNone).
void draw_hline(Screen& screen, int row, int col, int width, Frame frame, uint8_t attr);

// A window over part of the screen. Opening saves the cells (and the cursor) it covers and
// draws it; close() or the destructor puts them back, so windows opened in nested scopes close
// in the right order.
//
// The given position and size include the shadow: with a shadow, column 1 of the window is
// the shadow column and the last row the shadow row, so the frame covers rows 1..height-1 and
// columns 2..width. The shadow falls on column 1 of rows 2..height and on columns 1..width-1
// of the last row, one place down and to the left of the frame; it keeps the characters under
// it and shows them dark grey on black. Without a shadow the frame covers the whole area.
// Positions inside the window count from its own top-left corner: (r, c) is the screen cell
// (row + r - 1, col + c - 1), whatever the frame.
class Window {
 public:
  Window(Screen& screen, int row, int col, int height, int width, Frame frame, uint8_t attr,
         bool shadow = true);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The screen position at which a height x width window (shadow included) is centred.
  static Position centred(int height, int width);

  // Restores what the window covered and the cursor as it was; later calls do nothing.
  void close();
  bool is_open() const { return open_; }

  // Writes text at (r, c) inside the window, cut at the frame's outer edge.
  void put(int r, int c, std::string_view cp437, uint8_t attr);
  // Writes text in the window's attribute.
  void put(int r, int c, std::string_view cp437) { put(r, c, cp437, attr_); }
  // Writes one code at (r, c).
  void put_char(int r, int c, uint8_t ch, uint8_t attr);
  // Writes text on row r centred between the frame's sides (cut to fit between them).
  void title(int r, std::string_view cp437, uint8_t attr);
  void title(int r, std::string_view cp437) { title(r, cp437, attr_); }
  // Blanks row r between the frame's sides in attr.
  void fill_row(int r, uint8_t attr);
  // Changes the attribute of width cells from (r, c) (a selection bar), cut at the frame.
  void set_attr(int r, int c, int width, uint8_t attr);
  // Blanks the inside of the frame in the window's attribute.
  void clear_inside();
  // Draws a horizontal line across the window on row r, joined to the frame's sides.
  void separator(int r);
  // Shows the cursor at (r, c) inside the window.
  void set_cursor(int r, int c);

  // The window's given area on the screen (shadow included).
  int row() const { return row_; }
  int col() const { return col_; }
  int height() const { return height_; }
  int width() const { return width_; }
  uint8_t attr() const { return attr_; }
  Frame frame() const { return frame_; }
  // The frame's sides in window coordinates (left is 2 with a shadow, 1 without).
  int frame_left() const { return shadow_ ? 2 : 1; }
  int frame_right() const { return width_; }
  int frame_top() const { return 1; }
  int frame_bottom() const { return shadow_ ? height_ - 1 : height_; }
  // The inside of the frame in window coordinates (the frame area itself for kNone).
  int inner_left() const { return frame_left() + border(); }
  int inner_right() const { return frame_right() - border(); }
  int inner_top() const { return frame_top() + border(); }
  int inner_bottom() const { return frame_bottom() - border(); }
  // Screen row and column of the window position (r, c).
  int screen_row(int r) const { return row_ + r - 1; }
  int screen_col(int c) const { return col_ + c - 1; }
  Screen& screen() { return screen_; }

 private:
  int border() const { return frame_ == Frame::kNone ? 0 : 1; }
  void draw();
  bool in_frame(int r, int c) const;

  Screen& screen_;
  int row_;
  int col_;
  int height_;
  int width_;
  Frame frame_;
  uint8_t attr_;
  bool shadow_;
  bool open_ = true;
  std::vector<Cell> saved_;
  int saved_cursor_row_;
  int saved_cursor_col_;
  bool saved_cursor_visible_;
};

}  // namespace kledg
