// The printed time line: the saved entries under the year labels, a rule after every fourth
// entry, compared with a golden report file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "lists/lists.h"
#include "lists/timeline.h"
#include "lists/timeline_fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cols;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;
using testing::TimeLineFixture;

constexpr int kPageLines = 78;  // header 8, body 68, footer 2

std::string rule() {
  std::string r(37, '-');
  for (int i = 0; i < 8; ++i) r += "+---------";
  return r + "+-";
}

class PrintTimeLineTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::build_timeline_people(dir_.path()); }

  // Saves the entries of the fixture's individuals (in RIN order) and prints them.
  std::string run(const std::string& keys, int people) {
    Session s(dir_.path(), keys);
    testing::configure(&s.app->config.dr);
    s.app->config.dr.F4 = "=";
    std::vector<TL> entries;
    for (int rin = 1; rin <= people; ++rin) entries.push_back(timeline_entry(*s.app, rin));
    save_timeline(*s.app, entries);
    PRTIMELINE(*s.app);
    screen_ = s.screen();
    return testing::read_file(dir_.path() + "timeline.rpt");
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  std::string screen_;
};

TEST_F(PrintTimeLineTest, NineEntries) {
  const std::string bytes = run("{F3}{Enter}{Esc}", TimeLineFixture::kPeople);
  testing::expect_golden("lists/timeline.rpt", bytes);
  testing::expect_golden("lists/timeline_dialog.txt", screen_);
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kPageLines));
  EXPECT_EQ(bytes.substr(0, 16), "      78       1");

  EXPECT_EQ(cols(lines[0], 1, 11),
            "\x1b@\x1bR\x03\x1b"
            "E\x12\x1b"
            "0 ");
  EXPECT_EQ(cols(lines[1], 16, 50), "            The Example Family Records            ");
  EXPECT_EQ(cols(lines[2], 35, 9), "TIME LINE");
  EXPECT_EQ(cols(lines[3], 1, 31),
            "\x1b"
            "F\x0f" +
                std::string(28, ' '));
  EXPECT_EQ(cols(lines[4], 106, 17), "Date: DEC 21,1994");
  EXPECT_EQ(lines[5], std::string(140, ' '));
  EXPECT_EQ(cols(lines[6], 12, 4), "Name");
  EXPECT_EQ(cols(lines[6], 54, 76),
            "1700      1750      1800      1850      1900      1950      2000      2050  ");
  EXPECT_EQ(cols(lines[7], 1, 130), std::string(8, ' ') + rule() + "   ");
  // "+" under each label's second digit: columns 46, 56, ... 126.
  for (int col = 46; col <= 126; col += 10) EXPECT_EQ(cols(lines[7], col, 1), "+") << col;

  // Entries from line 9, a rule after the fourth and the eighth.
  const int first = 8;
  const std::string name_col(8, ' ');
  // John, born 1850 (position 60), living in 1994 (89): from position 22 at column 47.
  EXPECT_EQ(cols(lines[first], 1, 126), name_col + "John SMITH-   1" + std::string(22, ' ') + " " +
                                            std::string(38, ' ') + "B" + std::string(29, '=') +
                                            std::string(12, ' '));
  EXPECT_EQ(cols(lines[first + 1], 47, 80),
            std::string(39, ' ') + "B===M======D" + std::string(29, ' '));
  EXPECT_EQ(cols(lines[first + 4], 1, 130), std::string(8, ' ') + rule() + "   ");
  // Thomas OLD, born before the scale: no bar. Anne EARLY, 1600 to 1660 (positions 10 and
  // 22): only the end of her bar reaches the printed part, from position 22.
  EXPECT_EQ(cols(lines[first + 3], 47, 80), std::string(80, ' '));
  EXPECT_EQ(cols(lines[first + 7], 9, 37), "Anne EARLY-   7" + std::string(22, ' '));
  EXPECT_EQ(cols(lines[first + 7], 47, 80), "=D" + std::string(78, ' '));
  // The long name fits its 37 columns; Lucy's "D" stands in the last one.
  EXPECT_EQ(cols(lines[first + 8], 9, 37), "Elizabeth HAVERSTOCK-MONTGOMERY-   8 ");
  EXPECT_EQ(cols(lines[first + 9], 8, 120), std::string(1, ' ') + rule());
  EXPECT_EQ(cols(lines[first + 10], 47, 80),
            std::string(66, ' ') + "B" + std::string(12, '=') + "D");
  EXPECT_EQ(lines[first + 11], std::string(140, ' '));
  EXPECT_EQ(cols(lines[76], 1, 130), std::string(8, ' ') + std::string(119, '-') + "   ");
  EXPECT_EQ(cols(lines[77], 1, 30), "\f\x1b@\x1bR\x03" + std::string(24, ' '));
}

TEST_F(PrintTimeLineTest, ARuleEndsEveryFourEntries) {
  std::vector<std::string> lines = testing::report_lines(run("{F3}{Enter}{Esc}", 8));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kPageLines));
  const std::string r = std::string(8, ' ') + rule();
  for (int line : {12, 17}) EXPECT_EQ(cols(lines[line], 1, 127), r) << line;
  EXPECT_EQ(lines[18], std::string(140, ' '));
}

}  // namespace
}  // namespace kledg
