// The individual list in both orders and both layouts, compared with golden report files and
// checked where each rule shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "lists/lists.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cols;
using testing::ListFixture;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

// Runs the individual list from scripted key presses and checks the report file it leaves. SetUp
// builds the list data in a fresh directory for each test, and run() opens a session there,
// prints, keeps the final screen and unread key count in members, and returns the file's bytes.
// Tests compare those bytes with golden files, pass them to expect_pages for the shared frame,
// then pick out detail lines with line_of and listed. Several runs in one test share the
// directory, so a later run meets the report of an earlier one.
class RinReportTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::build_list_fixture(dir_.path()); }
  // Runs RINRPT on a key script and returns the report file's bytes.
  std::string run(int mode, const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure(&s.app->config.dr);
    RINRPT(*s.app, mode);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    // The mode alone picks the file name, so the places and flags layouts of one order write to
    // the same file.
    return testing::read_file(dir_.path() + (mode == 1 ? "rinrpt1.rpt" : "rinrpt2.rpt"));
  }
  // The detail line of an individual (the RIN in columns 9-12); empty when it is not listed.
  static std::string line_of(const std::vector<std::string>& lines, int rin) {
    char rin_text[8];
    std::snprintf(rin_text, sizeof rin_text, "%4d", rin);
    for (const std::string& l : lines) {
      // The RIN is right-aligned to four columns, so 8 is sought as "   8"; the blank required in
      // column 13 keeps longer text from matching.
      if (cols(l, 9, 4) == rin_text && cols(l, 13, 1) == " ") return l;
    }
    return std::string();
  }
  // The RINs of the detail lines in the order they are listed.
  static std::vector<int> listed(const std::vector<std::string>& lines) {
    std::vector<int> rins;
    for (size_t i = 0; i < lines.size(); ++i) {
      int in_page = static_cast<int>(i % 78);
      // Indexes 9 to 74 of each 78-line page are the 66 body lines. Skipping the header first
      // matters because std::stoi would throw on its "RIN " heading.
      if (in_page < 9 || in_page >= 75) continue;  // header and footer
      std::string rin = cols(lines[i], 9, 4);
      if (rin != "    ") rins.push_back(std::stoi(rin));
    }
    return rins;
  }

  TempDir dir_;
  // Fixes the clock for the whole test, so the printed date, and with it the golden bytes, stay
  // the same on every day.
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  std::string screen_;
  size_t keys_left_ = 0;
};

// What both layouts and both orders share: the page frame of header, body and footer.
void expect_pages(const std::string& bytes, const std::string& sorted_by) {
  // 234 lines of 141 bytes follow a leading record of the same size, which starts with the line
  // and page counts. A failed ASSERT leaves only this helper, before any line is indexed; the
  // calling test goes on.
  ASSERT_EQ(bytes.size(), 235u * 141u);
  EXPECT_EQ(bytes.substr(0, 16), "     234       3");
  std::vector<std::string> lines = testing::report_lines(bytes);
  for (int page = 1; page <= 3; ++page) {
    const int top = (page - 1) * 78;
    const std::string& setup = lines[top];
    EXPECT_EQ(cols(setup, 1, 8), "        ");
    // The literals are split because a hex escape takes in every hex digit after it: "\x1bE" would
    // be read as one value instead of an escape followed by E.
    EXPECT_EQ(cols(setup, 9, 12),
              "\x1b@\x1bR\x03\x1b"
              "E\x12\x1b"
              "0"
              "  ");
    EXPECT_EQ(cols(lines[top + 1], 15, 50), "            The Example Family Records            ");
    EXPECT_EQ(cols(lines[top + 2], 28, 24), "INDIVIDUAL RECORD REPORT");
    EXPECT_EQ(cols(lines[top + 3], 15, static_cast<int>(sorted_by.size())), sorted_by);
    EXPECT_EQ(cols(lines[top + 4], 9, 3),
              "\x1b"
              "F\x0f");
    EXPECT_EQ(cols(lines[top + 5], 113, 17), "Date: DEC 21,1994");
    EXPECT_EQ(cols(lines[top + 6], 9, 122), std::string(122, '='));
    EXPECT_EQ(cols(lines[top + 7], 9, 39), "RIN  Sex  Name                     MRIN");
    EXPECT_EQ(cols(lines[top + 8], 9, 122), std::string(122, '-'));
    EXPECT_EQ(cols(lines[top + 75], 9, 122), std::string(122, '='));
    EXPECT_EQ(cols(lines[top + 76], 13, 30), "* Indicates Multiple Marriages");
    EXPECT_EQ(cols(lines[top + 76], 118, 9), "Page:   " + std::to_string(page));
    EXPECT_EQ(cols(lines[top + 77], 1, 30), "\f\x1b@\x1bR\x03" + std::string(24, ' '));
  }
  // The last page: 148 individuals are 66 + 66 + 16, then blank lines to the footer.
  EXPECT_NE(cols(lines[156 + 9 + 15], 9, 4), "    ");
  // Page three starts at index 156 and its body at 165, so the sixteenth entry is at 180 and 181
  // is the first blank line; 230 is the last body line.
  EXPECT_EQ(lines[156 + 9 + 16], std::string(140, ' '));
  EXPECT_EQ(lines[156 + 74], std::string(140, ' '));
}

TEST_F(RinReportTest, AlphaListWithPlaces) {
  std::string bytes = run(1, "{F3}{Enter}{Esc}");
  testing::expect_golden("lists/rinrpt1_places.rpt", bytes);
  testing::expect_golden("lists/rinrpt1_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  expect_pages(bytes, "            Sorted by Name (Surname first)");
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(cols(lines[7], 51, 64),
            " Birth(Chr)    Place                         Death(Bur)    Place");

  // Born and died with places; more than one marriage.
  std::string john = line_of(lines, ListFixture::kJohn);
  EXPECT_EQ(cols(john, 9, 40), "   1 M John Henry SMITH               1*");
  // Column 50 is kept for the mark, blank for a birth and "c" for a christening; the date fills
  // 51-61 and the place starts at 63. The death side repeats this from column 94.
  EXPECT_EQ(cols(john, 50, 44), " 12 MAR 1850 Springfield, Sangamon, Illinoi ");
  EXPECT_EQ(cols(john, 94, 37), " 03 JAN 1920 Boston, Suffolk, Massach");
  // Christened and buried: the marks and those dates and places.
  std::string mary = line_of(lines, ListFixture::kMary);
  EXPECT_EQ(cols(mary, 44, 5), "   1 ");
  EXPECT_EQ(cols(mary, 50, 40), "c15 JUN 1852 St. Mary's Church, Boston  ");
  EXPECT_EQ(cols(mary, 94, 37), "b10 FEB 1901 Oak Hill Cemetery, Sprin");
  // A birth date with only a christening place: the birth date and no place.
  std::string alice = line_of(lines, ListFixture::kAlice);
  EXPECT_EQ(cols(alice, 44, 50), "   0  " + std::string(" 01 JAN 1855") + std::string(32, ' '));
  // A freed place shows blank; long names and places are cut to their columns.
  EXPECT_EQ(cols(line_of(lines, ListFixture::kEmma), 51, 42), "ABT 1860   " + std::string(31, ' '));
  std::string long_name = line_of(lines, ListFixture::kLongName);
  EXPECT_EQ(cols(long_name, 16, 28), "Elizabeth HAVERSTOCK-MONTGO ");
  // A birth place gets 30 columns (63-92) but a death place only 24 (107-130), so the two are cut
  // at different points.
  EXPECT_EQ(cols(long_name, 63, 31), "Saint Bartholomew the Great, S ");
  EXPECT_EQ(cols(long_name, 107, 24), "Saint Bartholomew the Gr");
  EXPECT_EQ(cols(long_name, 131, 10), std::string(10, ' '));
  // The sex column, 14, is blank here; the "?" stands in column 16, where the name begins.
  EXPECT_EQ(cols(line_of(lines, ListFixture::kNoSex), 9, 40),
            "   8   ?" + std::string(30, ' ') + "0 ");

  // Name order: surnames first, SMITH before SMITHSON; deleted individuals never appear.
  std::vector<int> rins = listed(lines);
  ASSERT_EQ(rins.size(), 148u);
  // An individual who is not listed gets the position rins.size(), because std::find then returns
  // end(); the checks on the deleted ones rely on this.
  auto position = [&](int rin) { return std::find(rins.begin(), rins.end(), rin) - rins.begin(); };
  EXPECT_LT(position(ListFixture::kAlice), position(ListFixture::kMary));
  EXPECT_LT(position(ListFixture::kMary), position(ListFixture::kJohn));
  EXPECT_LT(position(ListFixture::kJohn), position(ListFixture::kSmithson));
  EXPECT_EQ(position(ListFixture::kDeleted1), static_cast<long>(rins.size()));
  EXPECT_EQ(position(ListFixture::kDeleted2), static_cast<long>(rins.size()));
  EXPECT_EQ(bytes.find("@ @"), std::string::npos);
  EXPECT_EQ(bytes.find("@^@"), std::string::npos);
}

TEST_F(RinReportTest, AlphaListWithFlags) {
  std::string bytes = run(1, "{F4}{Enter}{Esc}");
  testing::expect_golden("lists/rinrpt1_flags.rpt", bytes);
  expect_pages(bytes, "            Sorted by Name (Surname first)");
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(cols(lines[7], 51, 57), " Birth(Chr)    Death(Bur)          Bapt  Vet   Immi  Src ");
  // Here the birth mark moves to column 51 and the death mark to 65. The four flags stand in
  // columns 86, 92, 98 and 104, each under the first letter of its heading.
  EXPECT_EQ(cols(line_of(lines, ListFixture::kJohn), 44, 62),
            "   1*   12 MAR 1850   03 JAN 1920         Y     N     Y     N ");
  EXPECT_EQ(cols(line_of(lines, ListFixture::kMary), 44, 62),
            "   1   c15 JUN 1852  b10 FEB 1901         N     Y     N     Y ");
}

TEST_F(RinReportTest, RinSortedListWithPlaces) {
  std::string bytes = run(2, "{F3}{Enter}{Esc}");
  testing::expect_golden("lists/rinrpt2_places.rpt", bytes);
  testing::expect_golden("lists/rinrpt2_dialog.txt", screen_);
  expect_pages(bytes, "     Sorted by Record Identification Number (RIN)");
  std::vector<int> rins = listed(testing::report_lines(bytes));
  ASSERT_EQ(rins.size(), 148u);
  EXPECT_TRUE(std::is_sorted(rins.begin(), rins.end()));
  EXPECT_EQ(rins[0], 1);
  EXPECT_EQ(rins[3], 5);  // 4 is deleted
  // The highest RIN is 150 while 148 lines are listed, which leaves room for exactly the two
  // deleted records.
  EXPECT_EQ(rins.back(), 150);
  // The directory is new for this test, so a file of the other order could only have come from
  // this run.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "rinrpt1.rpt"));
}

TEST_F(RinReportTest, RinSortedListWithFlags) {
  std::string bytes = run(2, "{F4}{Enter}{Esc}");
  testing::expect_golden("lists/rinrpt2_flags.rpt", bytes);
  expect_pages(bytes, "     Sorted by Record Identification Number (RIN)");
}

TEST_F(RinReportTest, StopLeavesTheEarlierListAndTheOtherLayoutReplacesIt) {
  const std::string places = run(1, "{F3}{Enter}{Esc}");
  // run() reads the report back even after a stopped print, so equal bytes mean the flags run left
  // the finished places list untouched.
  EXPECT_EQ(run(1, "{F4}{!S}{Enter}{Esc}"), places);
  EXPECT_NE(screen_.find("PRINT ALPHA INDIVIDUAL LIST"), std::string::npos);
  const std::string flags = run(1, "{F4}{Enter}{Esc}");
  EXPECT_NE(flags, places);
  // Matching the golden file made without an earlier report shows that nothing of the places list
  // remains in the replaced file.
  EXPECT_EQ(flags, testing::read_file(std::string(KLEDG_GOLDEN_DIR) + "/lists/rinrpt1_flags.rpt"));
}

}  // namespace
}  // namespace kledg
