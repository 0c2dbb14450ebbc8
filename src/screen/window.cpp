/*
 * Draws boxes and opens windows on a shared Screen. A window saves the cells and cursor it covers
 * before it first draws, and closing puts them back, so overlapping windows must close in the
 * reverse order of opening. Callers give window coordinates; text goes cell by cell through
 * put_char, which turns them into screen cells and drops what falls outside the frame or comes
 * after close().
 */
#include "screen/window.h"

#include <algorithm>

#include "screen/cp437.h"

namespace kledg {
namespace {

struct BoxChars {
  uint8_t h, v, top_left, top_right, bot_left, bot_right, tee_left, tee_right;
};

BoxChars box_chars(Frame frame) {
  if (frame == Frame::kDouble) {
    return {kBox2H,       kBox2V,        kBox2TopLeft,  kBox2TopRight,
            kBox2BotLeft, kBox2BotRight, kBox21TeeLeft, kBox21TeeRight};
  }
  return {kBoxH,       kBoxV,        kBoxTopLeft, kBoxTopRight,
          kBoxBotLeft, kBoxBotRight, kBoxTeeLeft, kBoxTeeRight};
}

}  // namespace

void draw_box(Screen& screen, int row, int col, int height, int width, Frame frame, uint8_t attr) {
  // A box needs two rows and two columns for its four corners to be separate cells.
  if (frame == Frame::kNone || height < 2 || width < 2) return;
  BoxChars b = box_chars(frame);
  int bottom = row + height - 1;
  int right = col + width - 1;
  for (int c = col + 1; c < right; ++c) {
    screen.put_char(row, c, b.h, attr);
    screen.put_char(bottom, c, b.h, attr);
  }
  for (int r = row + 1; r < bottom; ++r) {
    screen.put_char(r, col, b.v, attr);
    screen.put_char(r, right, b.v, attr);
  }
  screen.put_char(row, col, b.top_left, attr);
  screen.put_char(row, right, b.top_right, attr);
  screen.put_char(bottom, col, b.bot_left, attr);
  screen.put_char(bottom, right, b.bot_right, attr);
}

void draw_hline(Screen& screen, int row, int col, int width, Frame frame, uint8_t attr) {
  if (frame == Frame::kNone) return;
  screen.fill(row, col, 1, width, box_chars(frame).h, attr);
}

Window::Window(Screen& screen, int row, int col, int height, int width, Frame frame, uint8_t attr,
               bool shadow)
    : screen_(screen),
      row_(row),
      col_(col),
      height_(height),
      width_(width),
      frame_(frame),
      attr_(attr),
      shadow_(shadow),
      saved_(screen.save(row, col, height, width)),
      saved_cursor_row_(screen.cursor_row()),
      saved_cursor_col_(screen.cursor_col()),
      saved_cursor_visible_(screen.cursor_visible()) {
  // The initialisers above have saved the area by now; drawing any earlier would save the window
  // itself.
  draw();
}

Window::~Window() {
  close();
}

// An odd remainder goes below or to the right: on 25 rows a height of 10 gives row 8, with 7 rows
// above and 8 below. A window larger than the screen starts at 1.
Position Window::centred(int height, int width) {
  return {std::max(1, (Screen::kRows - height) / 2 + 1),
          std::max(1, (Screen::kCols - width) / 2 + 1)};
}

void Window::close() {
  // The destructor also calls close(), and a second restore would overwrite what was drawn since
  // the first.
  if (!open_) return;
  open_ = false;
  screen_.restore(row_, col_, height_, width_, saved_);
  screen_.set_cursor(saved_cursor_row_, saved_cursor_col_);
  if (!saved_cursor_visible_) screen_.hide_cursor();
}

void Window::draw() {
  // With a shadow the frame is one row and one column smaller than the window: 10 x 30 gives a
  // frame of 9 x 29.
  int top = screen_row(frame_top());
  int left = screen_col(frame_left());
  int rows = frame_bottom() - frame_top() + 1;
  int cols = frame_right() - frame_left() + 1;
  screen_.fill(top, left, rows, cols, ' ', attr_);
  draw_box(screen_, top, left, rows, cols, frame_, attr_);
  if (!shadow_) return;
  for (int r = 2; r <= height_; ++r) screen_.set_attr(screen_row(r), col_, 1, kShadowAttr);
  screen_.set_attr(screen_row(height_), col_, width_ - 1, kShadowAttr);
}

bool Window::in_frame(int r, int c) const {
  return r >= frame_top() && r <= frame_bottom() && c >= frame_left() && c <= frame_right();
}

void Window::put(int r, int c, std::string_view cp437, uint8_t attr) {
  // Each cell is clipped by itself, so text that starts left of the frame loses its first
  // characters and keeps the rest.
  for (size_t i = 0; i < cp437.size(); ++i) {
    put_char(r, c + static_cast<int>(i), static_cast<uint8_t>(cp437[i]), attr);
  }
}

void Window::put_char(int r, int c, uint8_t ch, uint8_t attr) {
  if (open_ && in_frame(r, c)) screen_.put_char(screen_row(r), screen_col(c), ch, attr);
}

void Window::title(int r, std::string_view cp437, uint8_t attr) {
  int first = inner_left();
  int inner = inner_right() - inner_left() + 1;
  // Has to come before the cut below, where a negative width would turn into a huge size_t.
  if (inner <= 0) return;
  std::string_view text = cp437.substr(0, std::min<size_t>(cp437.size(), inner));
  // An odd blank goes to the right: 7 characters in 10 cells start one cell in and leave two after
  // them.
  put(r, first + (inner - static_cast<int>(text.size())) / 2, text, attr);
}

void Window::fill_row(int r, uint8_t attr) {
  for (int c = inner_left(); c <= inner_right(); ++c) put_char(r, c, ' ', attr);
}

void Window::set_attr(int r, int c, int width, uint8_t attr) {
  for (int k = c; k < c + width; ++k) {
    if (open_ && in_frame(r, k)) screen_.set_attr(screen_row(r), screen_col(k), 1, attr);
  }
}

void Window::clear_inside() {
  for (int r = inner_top(); r <= inner_bottom(); ++r) fill_row(r, attr_);
}

void Window::separator(int r) {
  if (frame_ == Frame::kNone) {
    for (int c = frame_left(); c <= frame_right(); ++c) put_char(r, c, kBoxH, attr_);
    return;
  }
  BoxChars b = box_chars(frame_);
  // The line is kBoxH in a double frame as well, not b.h; only the tees at its ends depend on the
  // frame.
  for (int c = frame_left() + 1; c < frame_right(); ++c) put_char(r, c, kBoxH, attr_);
  put_char(r, frame_left(), b.tee_left, attr_);
  put_char(r, frame_right(), b.tee_right, attr_);
}

void Window::set_cursor(int r, int c) {
  screen_.set_cursor(screen_row(r), screen_col(c));
}

}  // namespace kledg
