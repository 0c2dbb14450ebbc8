#include "screen/window.h"

#include <gtest/gtest.h>

#include "screen/colour.h"
#include "screen/cp437.h"

namespace kledg {
namespace {

constexpr uint8_t kUnder = 0x2A;  // the attribute of the screen below the windows
constexpr uint8_t kWin = 0x1F;

// A screen full of "." in its own colour, so that it shows which cells a window changed and
// which it kept.
Screen patterned() {
  Screen s;
  s.fill(1, 1, Screen::kRows, Screen::kCols, '.', kUnder);
  return s;
}

// Columns from..to of a row as UTF-8 text.
std::string cols(const Screen& s, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += cp437_to_utf8(std::string(1, char(s.at(row, c).ch)));
  return out;
}

// Columns from..to of a row as hexadecimal attributes.
std::string attrs(const Screen& s, int row, int from, int to) {
  return s.row_attrs_hex(row).substr((from - 1) * 2, (to - from + 1) * 2);
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A 6 x 20 window at row 5, column 10: frame on rows 5-9, columns 11-29, shadow on column 10
// of rows 6-10 and columns 10-28 of row 10.
TEST(Window, FrameAndShadowCells) {
  Screen s = patterned();
  Window w(s, 5, 10, 6, 20, Frame::kSingle, kWin);
  EXPECT_EQ(cols(s, 4, 9, 30), "......................");
  EXPECT_EQ(cols(s, 5, 9, 30), "..┌─────────────────┐.");
  for (int r = 6; r <= 8; ++r) EXPECT_EQ(cols(s, r, 9, 30), "..│                 │.") << r;
  EXPECT_EQ(cols(s, 9, 9, 30), "..└─────────────────┘.");
  EXPECT_EQ(cols(s, 10, 9, 30), "......................");  // the shadow keeps the characters
  EXPECT_EQ(cols(s, 11, 9, 30), "......................");

  EXPECT_EQ(attrs(s, 5, 9, 30), "2a2a" + repeat("1f", 19) + "2a");
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(attrs(s, r, 9, 30), "2a08" + repeat("1f", 19) + "2a");
  EXPECT_EQ(attrs(s, 10, 9, 30), "2a" + repeat("08", 19) + "2a2a");
  EXPECT_EQ(attrs(s, 11, 9, 30), repeat("2a", 22));

  EXPECT_EQ(w.frame_left(), 2);
  EXPECT_EQ(w.frame_bottom(), 5);
  EXPECT_EQ(w.screen_row(1), 5);
  EXPECT_EQ(w.screen_col(2), 11);
}

TEST(Window, DoubleFrameWithoutShadowCoversTheWholeArea) {
  Screen s = patterned();
  Window w(s, 1, 1, 3, 5, Frame::kDouble, kWin, /*shadow=*/false);
  EXPECT_EQ(cols(s, 1, 1, 6), "╔═══╗.");
  EXPECT_EQ(cols(s, 2, 1, 6), "║   ║.");
  EXPECT_EQ(cols(s, 3, 1, 6), "╚═══╝.");
  EXPECT_EQ(cols(s, 4, 1, 6), "......");
  EXPECT_EQ(attrs(s, 4, 1, 6), repeat("2a", 6));
  EXPECT_EQ(w.frame_left(), 1);
  EXPECT_EQ(w.frame_bottom(), 3);
}

TEST(Window, PositionsCountFromTheWindowCornerAndAreCutAtTheFrame) {
  Screen s = patterned();
  Window w(s, 5, 10, 6, 20, Frame::kSingle, kWin);
  w.put(2, 3, "Hi");
  w.put(3, 3, "Yo", 0x1E);
  EXPECT_EQ(s.at(6, 12), (Cell{'H', kWin}));
  EXPECT_EQ(s.at(7, 13), (Cell{'o', 0x1E}));
  w.put(4, 18, "ABCDE");  // columns 18-20 are inside the frame's outer edge
  EXPECT_EQ(cols(s, 8, 27, 30), "ABC.");
  w.put(7, 3, "shadow row");  // below the frame: not drawn
  w.put(2, 1, "X");           // the shadow column: not drawn
  EXPECT_EQ(cols(s, 11, 12, 21), "..........");
  EXPECT_EQ(s.at(6, 10).ch, '.');
  w.set_cursor(2, 3);
  EXPECT_EQ(s.cursor_row(), 6);
  EXPECT_EQ(s.cursor_col(), 12);
}

TEST(Window, TitleIsCentredBetweenTheSides) {
  Screen s = patterned();
  Window w(s, 5, 10, 6, 20, Frame::kSingle, kWin);
  w.title(1, " ABC ");  // 17 cells between the sides (screen 12-28): starts 6 cells in
  EXPECT_EQ(cols(s, 5, 11, 29), "┌────── ABC ──────┐");
  w.title(2, "AB", 0x1E);  // an odd gap leaves the extra cell on the right
  EXPECT_EQ(cols(s, 6, 11, 29), "│       AB        │");
  EXPECT_EQ(s.at(6, 19).attr, 0x1E);
  w.title(3, "a title much too long to fit");
  EXPECT_EQ(cols(s, 7, 11, 29), "│a title much too │");
}

TEST(Window, FillRowSeparatorAndSetAttr) {
  Screen s = patterned();
  Window w(s, 5, 10, 6, 20, Frame::kSingle, kWin);
  w.put(2, 3, "text");
  w.fill_row(2, 0x70);
  EXPECT_EQ(cols(s, 6, 11, 29), "│                 │");
  EXPECT_EQ(attrs(s, 6, 11, 29), "1f" + repeat("70", 17) + "1f");
  w.separator(4);
  EXPECT_EQ(cols(s, 8, 11, 29), "├─────────────────┤");
  w.put(3, 3, "bar");
  w.set_attr(3, 3, 40, 0x4F);  // cut at the frame's outer edge
  EXPECT_EQ(attrs(s, 7, 11, 30), "1f" + repeat("4f", 18) + "2a");
  EXPECT_EQ(s.at(7, 12).ch, 'b');
}

TEST(Window, CloseRestoresEverythingIncludingTheCursor) {
  Screen s = patterned();
  s.set_cursor(3, 4);
  const std::string text = s.text_utf8();
  const std::string hex = s.attrs_hex();
  Window w(s, 5, 10, 6, 20, Frame::kSingle, kWin);
  w.put(2, 3, "inside");
  w.set_cursor(2, 3);
  ASSERT_NE(s.text_utf8(), text);
  w.close();
  EXPECT_EQ(s.text_utf8(), text);
  EXPECT_EQ(s.attrs_hex(), hex);
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor_row(), 3);
  EXPECT_EQ(s.cursor_col(), 4);
  // Closing twice (the destructor after close) must not restore stale cells.
  s.put(5, 10, "later", 0x07);
  w.close();
  EXPECT_EQ(cols(s, 5, 10, 14), "later");
  w.put(2, 3, "after close");
  EXPECT_EQ(cols(s, 6, 12, 16), ".....");
}

TEST(Window, StackedWindowsCloseInOrder) {
  Screen s = patterned();
  const std::string text0 = s.text_utf8();
  const std::string hex0 = s.attrs_hex();
  {
    Window lower(s, 3, 5, 10, 40, Frame::kDouble, 0x1F);
    lower.put(2, 3, "lower");
    const std::string text1 = s.text_utf8();
    const std::string hex1 = s.attrs_hex();
    {
      Window upper(s, 8, 30, 8, 30, Frame::kSingle, 0x4E);  // overlaps lower and the screen
      upper.put(2, 3, "upper");
      ASSERT_NE(s.text_utf8(), text1);
    }
    EXPECT_EQ(s.text_utf8(), text1);
    EXPECT_EQ(s.attrs_hex(), hex1);
  }
  EXPECT_EQ(s.text_utf8(), text0);
  EXPECT_EQ(s.attrs_hex(), hex0);
}

TEST(Window, OffTheScreenEdgeIsCutAndRestored) {
  Screen s = patterned();
  const std::string text = s.text_utf8();
  {
    Window w(s, 22, 70, 8, 20, Frame::kSingle, kWin);
    EXPECT_EQ(cols(s, 22, 71, 80), "┌─────────");
    w.put(2, 3, "0123456789ABCDEF");
    EXPECT_EQ(cols(s, 23, 72, 80), "012345678");
  }
  EXPECT_EQ(s.text_utf8(), text);
}

TEST(Window, CentredPosition) {
  EXPECT_EQ(Window::centred(4, 26), (Position{11, 28}));
  EXPECT_EQ(Window::centred(25, 80), (Position{1, 1}));
  EXPECT_EQ(Window::centred(13, 49), (Position{7, 16}));
  EXPECT_EQ(Window::centred(30, 90), (Position{1, 1}));
}

TEST(DrawBox, DrawsOnlyTheFrame) {
  Screen s = patterned();
  draw_box(s, 2, 3, 4, 6, Frame::kSingle, 0x1E);
  EXPECT_EQ(cols(s, 2, 2, 9), ".┌────┐.");
  EXPECT_EQ(cols(s, 3, 2, 9), ".│....│.");
  EXPECT_EQ(cols(s, 5, 2, 9), ".└────┘.");
  EXPECT_EQ(attrs(s, 3, 2, 9), "2a1e2a2a2a2a1e2a");
  draw_box(s, 10, 1, 3, 80, Frame::kDouble, 0x1E);
  EXPECT_EQ(cols(s, 10, 1, 3), "╔══");
  EXPECT_EQ(cols(s, 12, 78, 80), "══╝");
  draw_hline(s, 24, 1, 80, Frame::kSingle, 0x1E);
  EXPECT_EQ(s.row_text_utf8(24), repeat("─", 80));
  Screen before = s;
  draw_box(s, 14, 1, 3, 10, Frame::kNone, 0x1E);
  EXPECT_EQ(s.text_utf8(), before.text_utf8());
}

}  // namespace
}  // namespace kledg
