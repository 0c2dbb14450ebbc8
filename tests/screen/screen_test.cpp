/*
 * Checks the 25 by 80 grid of character and attribute cells that the tests draw on and read back
 * as text or hexadecimal. Rows and columns count from 1, drawing is cut at the edges, and text
 * goes in as code page 437 bytes and comes out of the _utf8 calls as UTF-8.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen/colour.h"

namespace kledg {
namespace {

// Number of characters (not bytes) in UTF-8 text.
size_t utf8_length(const std::string& s) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so é (C3 A9) counts once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(Colour, AttributeByte) {
  EXPECT_EQ(attr(kWhite, kBlue), 0x1F);
  EXPECT_EQ(attr(kYellow, kBlack), 0x0E);
  EXPECT_EQ(attr(kBlack, kLightGrey), 0x70);
  EXPECT_EQ(attr_fg(0x1E), kYellow);
  EXPECT_EQ(attr_bg(0x1E), kBlue);
  // The background keeps only the colour without its bright bit: 0x1F turns into 0x71, where white
  // has become light grey.
  EXPECT_EQ(reverse_attr(attr(kWhite, kBlue)), attr(kBlue, kLightGrey));
}

TEST(Screen, StartsBlankLightGreyOnBlack) {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    EXPECT_EQ(s.row_text_utf8(r), std::string(80, ' '));
    std::string attrs;
    for (int c = 0; c < 80; ++c) attrs += "07";
    EXPECT_EQ(s.row_attrs_hex(r), attrs);
  }
  EXPECT_FALSE(s.cursor_visible());
}

TEST(Screen, PutIsCutAtTheEdges) {
  Screen s;
  // A, B and C land in columns 78 to 80, and D and E are dropped.
  s.put(1, 78, "ABCDE", 0x1F);
  EXPECT_EQ(s.row_text(1).substr(76), " ABC");
  EXPECT_EQ(s.row_text(2), std::string(80, ' '));  // nothing wraps
  // W and X fall on columns -1 and 0, so the visible part starts with Y in column 1.
  s.put(3, -1, "WXYZ", 0x1F);
  EXPECT_EQ(s.row_text(3).substr(0, 3), "YZ ");
  s.put(0, 1, "lost", 0x1F);
  s.put(26, 1, "lost", 0x1F);
  s.put_char(5, 81, 'x', 0x1F);
  // Reading off the screen gives a default cell.
  EXPECT_EQ(s.at(0, 1), Cell{});
  EXPECT_EQ(s.at(25, 81), Cell{});
  for (int r = 4; r <= 25; ++r) EXPECT_EQ(s.row_text(r), std::string(80, ' ')) << r;
}

TEST(Screen, RowsAsUtf8AndLowerCaseHex) {
  Screen s;
  s.put(2, 1, "\xC9\xCD\xBB Caf\x82", attr(kYellow, kBlue));
  s.set_attr(2, 80, 1, 0xAB);
  std::string text = s.row_text_utf8(2);
  const std::string start = "╔═╗ Café";
  EXPECT_EQ(text.substr(0, start.size()), start);
  EXPECT_EQ(utf8_length(text), 80u);
  std::string hex = s.row_attrs_hex(2);
  ASSERT_EQ(hex.size(), 160u);
  EXPECT_EQ(hex.substr(0, 6), "1e1e1e");
  // Two digits a cell: the eight characters of the text fill digits 0 to 15, so offset 16 is
  // column 9, still in the starting colour, and offset 158 is column 80.
  EXPECT_EQ(hex.substr(16, 2), "07");
  EXPECT_EQ(hex.substr(158), "ab");
  std::string all = s.text_utf8();
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 25);
  EXPECT_EQ(all.substr(81, text.size() + 1), text + "\n");  // after row 1: 80 blanks, "\n"
}

TEST(Screen, FillAndSetAttr) {
  Screen s;
  // Covers rows 3 and 4, columns 5 to 7; the next call recolours columns 6 to 15 of row 4.
  s.fill(3, 5, 2, 3, '#', 0x4E);
  s.set_attr(4, 6, 10, 0x70);
  EXPECT_EQ(s.row_text(3).substr(3, 5), " ### ");
  EXPECT_EQ(s.at(3, 5), (Cell{'#', 0x4E}));
  EXPECT_EQ(s.at(4, 6), (Cell{'#', 0x70}));  // character kept
  EXPECT_EQ(s.at(4, 15), (Cell{' ', 0x70}));
  EXPECT_EQ(s.at(4, 16), Cell{});
  s.clear(0x17);
  EXPECT_EQ(s.at(3, 5), (Cell{' ', 0x17}));
}

TEST(Screen, SaveAndRestoreABlockExactly) {
  Screen s;
  for (int r = 1; r <= 25; ++r) {
    // Neighbouring cells differ in character and attribute, so a block put back one row or column
    // off would show.
    for (int c = 1; c <= 80; ++c) s.put_char(r, c, static_cast<uint8_t>(r * 3 + c), (r + c) & 0x7F);
  }
  std::string text = s.text_utf8();
  std::string attrs = s.attrs_hex();
  std::vector<Cell> saved = s.save(20, 70, 10, 20);  // runs off the bottom and right
  // The block keeps its full 10 by 20 size although only 6 rows and 11 columns of it lie on the
  // screen, so restore() can use the same shape.
  ASSERT_EQ(saved.size(), 200u);
  EXPECT_EQ(saved[0], s.at(20, 70));
  s.fill(20, 70, 10, 20, 'x', 0x1F);
  s.restore(20, 70, 10, 20, saved);
  EXPECT_EQ(s.text_utf8(), text);
  EXPECT_EQ(s.attrs_hex(), attrs);
}

TEST(Screen, Cursor) {
  Screen s;
  s.set_cursor(12, 40);
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor_row(), 12);
  EXPECT_EQ(s.cursor_col(), 40);
  // Hiding keeps the position.
  s.hide_cursor();
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.cursor_col(), 40);
}

}  // namespace
}  // namespace kledg
