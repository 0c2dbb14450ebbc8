// The descendants chart: one line per person and marriage, indented by generation, children
// under each marriage, the 14-level limit, and a spouse who is not recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/charts.h"
#include "reports/report_text.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::ChartFamily;
using testing::cols;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

constexpr int kPageLines = 78;  // header 8, body 67, footer 3

std::string rin4(int rin) {
  std::string s = std::to_string(rin);
  return std::string(4 - s.size(), ' ') + s;
}

class DescendantsTest : public ::testing::Test {
 protected:
  void SetUp() override { f_ = testing::build_chart_family(dir_.path()); }
  std::string run(int rin) {
    Session s(dir_.path(), std::to_string(rin) + "{F3}{Enter}{Esc}");
    testing::configure_charts(&s.app->config.dr);
    DESCEND(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "descend.rpt");
  }
  // The detail lines (from column 9, trailing blanks dropped) of a report of whole pages.
  static std::vector<std::string> details(const std::string& bytes) {
    std::vector<std::string> out;
    std::vector<std::string> lines = testing::report_lines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int in_page = static_cast<int>(i % kPageLines);
      if (in_page < 8 || in_page >= 75) continue;
      const int width = testing::used_width(lines[i]);
      if (width > 0) out.push_back(lines[i].substr(8, static_cast<size_t>(width - 8)));
    }
    return out;
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  ChartFamily f_;
  std::string screen_;
  size_t keys_left_ = 0;
};

TEST_F(DescendantsTest, HenrysDescendantsWithTheirMarriages) {
  std::string bytes = run(f_.henry);
  testing::expect_golden("charts/descendants.rpt", bytes);
  testing::expect_golden("charts/descendants_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  ASSERT_EQ(bytes.size(), (kPageLines + 1) * 141u);
  EXPECT_EQ(testing::summary_of(bytes).pages, 1);
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(cols(lines[0], 1, 10),
            "\x1b@\x1bR\x03\x1b"
            "E\x12\x1b"
            "0");
  EXPECT_EQ(cols(lines[2], 31, 21), "DESCENDANTS CHART for");
  EXPECT_EQ(cols(lines[3], 18, 50), centred("Henry ASHBY", 50));
  EXPECT_EQ(cols(lines[4], 1, 4),
            " \x1b"
            "F\x0f");
  EXPECT_EQ(cols(lines[5], 24, 17), "GENERATION NUMBER");
  EXPECT_EQ(cols(lines[5], 99, 17), std::string("Date: ") + testing::kTestDate);
  EXPECT_EQ(cols(lines[6], 9, 53), "1   2   3   4   5   6   7   8   9  10  11  12  13  14");
  EXPECT_EQ(cols(lines[7], 9, 113), std::string(113, '='));
  EXPECT_EQ(cols(lines[75], 9, 113), std::string(113, '-'));
  EXPECT_EQ(cols(lines[76], 106, 8), "Page   1");
  for (const std::string& line : lines) EXPECT_LE(testing::used_width(line), 121);

  std::vector<std::string> d = details(bytes);
  ASSERT_GE(d.size(), 8u);
  EXPECT_EQ(d[0], "Henry ASHBY-" + rin4(f_.henry) + " (05 MAY 1820) m. Jane FOX-" + rin4(f_.jane));
  EXPECT_EQ(d[1], "    William ASHBY-" + rin4(f_.william) + " (14 APR 1845) m. Mary DAWSON-" +
                      rin4(f_.mary));
  // Robert's first marriage has no children; the second follows at the same indentation.
  EXPECT_EQ(d[2], "        Robert ASHBY-" + rin4(f_.robert) + " (07 JAN 1870) m. Ida FINCH-" +
                      rin4(f_.ida));
  EXPECT_EQ(d[3], "        Robert ASHBY-" + rin4(f_.robert) + " (07 JAN 1870) m. Helen CARTER-" +
                      rin4(f_.helen));
  EXPECT_EQ(d[4], "            Thomas ASHBY-" + rin4(f_.thomas) + " (04 JUL 1898) m. Grace BELL-" +
                      rin4(f_.grace));
  // Arthur: two lines; Cecil, without a birth date and a marriage: one line.
  EXPECT_EQ(d[5], "                Arthur ASHBY-" + rin4(f_.arthur) +
                      " (02 MAR 1925) m. Nora OWEN-" + rin4(f_.nora));
  EXPECT_EQ(d[6], "                Arthur ASHBY-" + rin4(f_.arthur) +
                      " (02 MAR 1925) m. Vera PRICE-" + rin4(f_.vera));
  auto at = [&](const std::string& start) {
    for (size_t i = 0; i < d.size(); ++i) {
      if (d[i].find(start) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  };
  EXPECT_EQ(d[static_cast<size_t>(at("Cecil"))],
            "                Cecil ASHBY-" + rin4(f_.cecil) + " (           )");
  // Beatrice's line goes down to her grandson Paul at level 7.
  EXPECT_EQ(at("Beatrice"), 7);
  EXPECT_EQ(d[10], "                        Paul MARSH-" + rin4(f_.paul) + " (01 APR 1975)");
  // Thomas's second and third marriages come after all of the first's descendants; Rose's
  // marriage has no children, Alice's seventeen.
  const int rose = at("m. Rose KING");
  const int alice = at("m. Alice LANE");
  EXPECT_EQ(rose, at("George ASHBY") + 1);
  EXPECT_EQ(alice, rose + 1);
  EXPECT_EQ(static_cast<int>(d.size()), alice + 1 + 17);
  EXPECT_EQ(d.back(),
            "                Quentin ASHBY-" + rin4(f_.alices_children[16]) + " (17 MAR 1961)");
}

TEST_F(DescendantsTest, CollapseIsListedWhereverItOccurs) {
  // Edward FOX's daughters Jane and Emma are both Thomas's great-grandmothers.
  std::vector<std::string> d = details(run(f_.edward));
  int thomas_lines = 0;
  for (const std::string& line : d) {
    if (line.find("Thomas ASHBY-" + rin4(f_.thomas)) != std::string::npos) ++thomas_lines;
  }
  EXPECT_EQ(thomas_lines, 6);  // three marriages, under each great-grandmother
}

TEST_F(DescendantsTest, LevelFourteenIsTheLast) {
  std::vector<std::string> d = details(run(f_.chain.back()));
  ASSERT_EQ(d.size(), 14u);
  for (size_t k = 0; k < d.size(); ++k) {
    const int rin = f_.chain[f_.chain.size() - 1 - k];
    // A marriage without a recorded wife ends with ") m. -" and a blank RIN; the last level
    // is listed with its marriage but no children.
    EXPECT_EQ(d[k], std::string(4 * k, ' ') + "Gen" + std::to_string(22 - k) + " LONGLINE-" +
                        rin4(rin) + " (01 JAN " +
                        std::to_string(1990 - 25 * (21 - static_cast<int>(k))) + ") m. -")
        << k;
  }
}

// The spouse is the other one of the marriage, found by role: a husband of unknown sex is
// shown married to his wife, not to himself.
TEST_F(DescendantsTest, HusbandOfUnknownSexIsShownWithHisWife) {
  int pat = 0;
  {
    RealFileSystem fs;
    DataSet data(fs, dir_.path());
    bool created = false;
    ASSERT_TRUE(data.open(&created).ok());
    testing::FamilyBuilder b(data);
    pat = b.person("DOE", "Pat", "?");
    b.marry(pat, b.person("DOE", "Ann", "F"));
    ASSERT_TRUE(data.commit().ok());
  }
  std::vector<std::string> d = details(run(pat));
  ASSERT_FALSE(d.empty());
  EXPECT_NE(d[0].find(") m. Ann DOE-"), std::string::npos) << d[0];
}

TEST_F(DescendantsTest, IndividualWithoutMarriagesIsOneLine) {
  std::vector<std::string> d = details(run(f_.lone));
  EXPECT_EQ(d, (std::vector<std::string>{"Lone WOLF-" + rin4(f_.lone) + " (01 JAN 1900)"}));
}

TEST_F(DescendantsTest, StartingRinThatNamesNobodyWritesNothing) {
  for (int rin : {0, f_.deleted, 999}) {
    SCOPED_TRACE(rin);
    Session s(dir_.path(), std::to_string(rin) + "{F3}{Esc}");
    DESCEND(*s.app);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "descend.rpt"));
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

TEST_F(DescendantsTest, StopLeavesTheEarlierReport) {
  const std::string earlier = run(f_.lone);
  Session s(dir_.path(), std::to_string(f_.henry) + "{F3}{!x}{!x}{!S}{Enter}{Esc}");
  DESCEND(*s.app);
  EXPECT_EQ(testing::read_file(dir_.path() + "descend.rpt"), earlier);
}

}  // namespace
}  // namespace kledg
