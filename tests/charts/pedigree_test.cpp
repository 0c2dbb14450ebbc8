// Pedigree charts: the manual and automatic runs compared with golden report files, the
// continuation numbers and requests of the automatic mode, the grid's joins and the marriage
// lines, the 100-request limit, and a stop in the middle of a chart.

#include "charts/pedigree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/chart_text.h"
#include "charts/charts.h"
#include "reports/report_file.h"
#include "reports/report_run.h"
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

constexpr int kChartLines = 72;     // header 14, grid 55, blank, rule, form feed
constexpr int kGridTop = 14;        // index of grid row 1 within a chart's lines
constexpr int kTrailingBlanks = 3;  // the last page's body filled to 61 lines

std::string n(int v) {
  return std::to_string(v);
}

std::string pad(std::string s, size_t width, char fill = ' ') {
  s.resize(width, fill);
  return s;
}

// Types the rows of the request table: each row's four entries, blank for 0.
std::string typed_rows(const std::vector<ChartRequest>& rows) {
  std::string keys;
  for (const ChartRequest& q : rows) {
    for (int v : {q.begin_rin, q.chart_no, q.same_as, q.on_chart}) {
      keys += (v == 0 ? std::string() : n(v)) + "{Enter}";
    }
  }
  return keys;
}

class PedigreeTest : public ::testing::Test {
 protected:
  void SetUp() override { f_ = testing::build_chart_family(dir_.path()); }

  std::string run(const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure_charts(&s.app->config.dr);
    PEDIGREE(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "pedigree.rpt");
  }

  // Grid row r (1-55) of chart c (from 1), from report column 9.
  static std::string grid(const std::vector<std::string>& lines, int c, int r) {
    return lines[static_cast<size_t>((c - 1) * kChartLines + kGridTop + r - 1)].substr(8);
  }
  // Column k (1-3) of a grid row.
  static std::string column(const std::string& row, int k) {
    return row.substr(static_cast<size_t>(4 + (k - 1) * 40), 40);
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  ChartFamily f_;
  std::string screen_;
  size_t keys_left_ = 0;
};

// Every chart page: 72 lines, none wider than the chart's 132 columns, one page end each.
void expect_chart_pages(const std::string& bytes, int charts) {
  const int lines = charts * kChartLines + kTrailingBlanks;
  ASSERT_EQ(bytes.size(), static_cast<size_t>(lines + 1) * 141);
  testing::Summary sum = testing::summary_of(bytes);
  EXPECT_EQ(sum.lines, lines);
  EXPECT_EQ(sum.pages, charts);
  std::vector<std::string> report = testing::report_lines(bytes);
  for (size_t i = 0; i < report.size(); ++i) {
    EXPECT_LE(testing::used_width(report[i]), 132) << "line " << i + 1;
    EXPECT_EQ(bytes[(i + 2) * 141 - 1], '\n');
    const bool page_end = i % kChartLines == kChartLines - 1 && i < report.size() - 3;
    EXPECT_EQ(has_form_feed(report[i]), page_end) << "line " << i + 1;
  }
}

TEST_F(PedigreeTest, ManualChartsAsEntered) {
  // Thomas; Lone, who has no relatives; a deleted record, passed over; Helen, christened and
  // buried, as No. 3 of chart 1; then an empty row ends the table.
  std::string keys =
      typed_rows(
          {{f_.thomas, 1, 0, 0}, {f_.lone, 2, 0, 0}, {f_.deleted, 5, 0, 0}, {f_.helen, 3, 3, 1}}) +
      "{F3}{Enter}{Esc}";
  std::string bytes = run(keys);
  testing::expect_golden("charts/pedigree_manual.rpt", bytes);
  EXPECT_EQ(keys_left_, 0u);
  ASSERT_NO_FATAL_FAILURE(expect_chart_pages(bytes, 3));
  std::vector<std::string> lines = testing::report_lines(bytes);

  // Header: setup strings, title, submitter, date and the chart's numbers.
  EXPECT_EQ(cols(lines[0], 9, 11),
            "\x1b@\x1bR\x03\x1b"
            "E\x12\x1b"
            "0 ");
  EXPECT_EQ(cols(lines[1], 17, 50), centred("The Ashby Family Papers", 50));
  EXPECT_EQ(cols(lines[2], 34, 14), "PEDIGREE CHART");
  EXPECT_EQ(cols(lines[3], 9, 4),
            "\x1b"
            "F\x0f ");
  EXPECT_EQ(cols(lines[4], 9, 122), "Name and Address of Submitter:" + std::string(31, ' ') +
                                        testing::kTestDate + std::string(37, ' ') +
                                        "Chart No:   1");
  EXPECT_EQ(cols(lines[5], 11, 31), "Margaret Ashby-Jones           ");
  EXPECT_EQ(cols(lines[9], 11, 21), "Phone: 029 2070 1234 ");
  EXPECT_EQ(cols(lines[9], 106, 25), "the same person as No.   ");  // same-as 0: blank
  EXPECT_EQ(cols(lines[10], 106, 17), "on chart No.     ");
  EXPECT_EQ(cols(lines[11], 14, 11), "No: 0512345");
  const int third = 2 * kChartLines;
  EXPECT_EQ(cols(lines[third + 4], 118, 13), "Chart No:   3");
  EXPECT_EQ(cols(lines[third + 9], 106, 25), "the same person as No.  3");
  EXPECT_EQ(cols(lines[third + 10], 106, 17), "on chart No.    1");

  // The subject's name line starts in the lead-in; the spouse under it.
  // The subject's column text, four places to the left: its last four places are blank.
  EXPECT_EQ(grid(lines, 1, 23).substr(0, 44),
            " 1_Thomas ASHBY-0023" + std::string(20, '_') + "    ");
  EXPECT_EQ(column(grid(lines, 1, 24), 1), "  |  Born: 04 JUL 1898                  ");
  EXPECT_EQ(column(grid(lines, 1, 25), 1), "  | Place: Liverpool, Lancashire, Englan");
  EXPECT_EQ(column(grid(lines, 1, 26), 1),
            pad("  |  Marr: 14 APR 1924   -" + four_digits(f_.thomas_grace), 40));
  EXPECT_EQ(column(grid(lines, 1, 31), 1), pad("  |Grace BELL-" + four_digits(f_.grace), 40, '_'));
  EXPECT_EQ(column(grid(lines, 1, 32), 1), "  | Spouse                              ");
  // The father's second marriage is the one to the chart's mother.
  EXPECT_EQ(column(grid(lines, 1, 15), 1),
            pad("  |  Marr: 18 SEP 1896   -" + four_digits(f_.robert_helen), 40));
  // A mother shows no marriage lines: line 3 is followed by the death lines.
  EXPECT_EQ(column(grid(lines, 1, 40), 1), " 3_Helen CARTER-0021____________________");
  EXPECT_EQ(column(grid(lines, 1, 41), 1), "      Chr: 20 JUL 1874                  ");
  EXPECT_EQ(column(grid(lines, 1, 42), 1), "    Place: Holy Trinity Church, Bristol ");
  EXPECT_EQ(column(grid(lines, 1, 43), 1), "     Bur: 09 FEB 1950                   ");
  EXPECT_EQ(column(grid(lines, 1, 44), 1), "    Place: Anfield Cemetery, Liverpool  ");
  EXPECT_EQ(column(grid(lines, 1, 45), 1), std::string(40, ' '));
  // Joins: a father's name line runs into the bar between his own parents.
  EXPECT_EQ(column(grid(lines, 1, 12), 2), pad("__|", 40));
  EXPECT_EQ(column(grid(lines, 1, 5), 3), pad("__| Place:", 40));
  EXPECT_EQ(column(grid(lines, 1, 3), 3), "  | Place: Llanfairpwllgwyngyll, Anglese");
  EXPECT_EQ(column(grid(lines, 1, 8), 2),
            pad("  |  Marr: 12 MAY 1868   -" + four_digits(f_.william_mary), 40));
  EXPECT_EQ(column(grid(lines, 1, 19), 2), " 5_Mary DAWSON-0017" + std::string(21, '_'));
  EXPECT_EQ(column(grid(lines, 1, 2), 3), "  |  Born: 05 MAY 1820         Cont ____");
  EXPECT_EQ(column(grid(lines, 1, 10), 3), "     Born: 21 JAN 1824         Cont ____");
  EXPECT_EQ(grid(lines, 1, 1).substr(0, 84), std::string(84, ' '));

  // Lone: nobody but No. 1, an empty spouse line, every box "Cont ____".
  EXPECT_EQ(column(grid(lines, 2, 31), 1), "  |" + std::string(37, '_'));
  EXPECT_EQ(column(grid(lines, 2, 26), 1), pad("  |  Marr:", 40));
  EXPECT_EQ(column(grid(lines, 2, 12), 1), " 2_" + std::string(37, '_'));
  for (int r : {2, 10, 16, 24, 30, 38, 44, 52}) {
    EXPECT_EQ(column(grid(lines, 2, r), 3).substr(31), "Cont ____") << r;
  }
  // The deleted record made no chart: the third chart is Helen's.
  EXPECT_EQ(grid(lines, 3, 23).substr(0, 20), " 1_Helen CARTER-0021");
}

TEST_F(PedigreeTest, AutomaticRunContinuesEveryGreatGrandparent) {
  std::string bytes = run(typed_rows({{f_.thomas, 1, 0, 0}}) + "{F4}{Enter}{Esc}");
  testing::expect_golden("charts/pedigree_auto.rpt", bytes);
  testing::expect_golden("charts/pedigree_dialog.txt", screen_);
  // Charts 1 to 9 for Thomas and his great-grandparents, chart 10 for Henry's.
  ASSERT_NO_FATAL_FAILURE(expect_chart_pages(bytes, 10));
  std::vector<std::string> lines = testing::report_lines(bytes);
  const int boxes[] = {2, 10, 16, 24, 30, 38, 44, 52};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(column(grid(lines, 1, boxes[i]), 3).substr(31), pad("Cont  " + n(2 + i), 9));
  }
  EXPECT_EQ(column(grid(lines, 2, 2), 3).substr(31), "Cont  10 ");
  EXPECT_EQ(column(grid(lines, 2, 10), 3).substr(31), "Cont ____");
  // The requests: Same as the position on chart 1, and chart 10 from chart 2's position 8.
  const int expected_subject[] = {f_.henry, f_.jane,   f_.george, f_.sarah, f_.samuel,
                                  f_.emma,  f_.joseph, f_.ruth,   f_.walter};
  for (int c = 2; c <= 10; ++c) {
    const int top = (c - 1) * kChartLines;
    EXPECT_EQ(cols(lines[top + 4], 118, 13), "Chart No:" + std::string(c < 10 ? 3 : 2, ' ') + n(c));
    const int same_as = c == 10 ? 8 : c + 6;
    EXPECT_EQ(cols(lines[top + 9], 129, 2), (same_as < 10 ? " " : "") + n(same_as));
    EXPECT_EQ(cols(lines[top + 10], 119, 4), c == 10 ? "   2" : "   1");
    EXPECT_EQ(grid(lines, c, 23).substr(3, 20).find(four_digits(expected_subject[c - 2])) !=
                  std::string::npos,
              true)
        << c;
  }
  // The sisters' parents stand on both their charts.
  EXPECT_EQ(column(grid(lines, 3, 12), 1).substr(0, 20), " 2_Edward FOX-0006__");
  EXPECT_EQ(column(grid(lines, 7, 12), 1).substr(0, 20), " 2_Edward FOX-0006__");
  EXPECT_NE(screen_.find("PEDIGREE CHARTS"), std::string::npos);
}

TEST_F(PedigreeTest, ClosingMessagesOfEachMode) {
  const struct {
    std::string keys;
    const char* message;
  } cases[] = {
      {typed_rows({{f_.lone, 1, 0, 0}}) + "{F3}", "Finished...Press any key."},
      {typed_rows({{f_.lone, 1, 0, 0}}) + "{F4}", "Finished...Press a key."},
      {typed_rows({{f_.lone, 1, 0, 0}}) + "{F4}{!S}", "Printing Interupted!..Press a key."},
      {typed_rows({{f_.lone, 1, 0, 0}}) + "{F3}{!S}", "Printing Interupted!..Press a key."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir_.path(), c.keys);
    testing::ScreenAtEnd end(s);
    testing::configure_charts(&s.app->config.dr);
    PEDIGREE(*s.app);
    EXPECT_NE(end.text().find(c.message), std::string::npos);
  }
}

TEST_F(PedigreeTest, AutomaticRunWithoutAncestorsMakesOneChart) {
  std::string bytes = run(typed_rows({{f_.lone, 5, 0, 0}}) + "{F4}{Enter}{Esc}");
  ASSERT_NO_FATAL_FAILURE(expect_chart_pages(bytes, 1));
  // No great-grandparent: every box blank, no request appended (the dialog's row 2 is empty).
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(column(grid(lines, 1, 2), 3).substr(31), "Cont ____");
  EXPECT_EQ(cols(lines[4], 118, 13), "Chart No:   5");
  EXPECT_NE(testing::screen_line(screen_, 9).find("║      2" + std::string(31, ' ') + "║"),
            std::string::npos);
}

// A run without a Begin RIN writes no line: the earlier report stays and the window says that
// nothing was found.
TEST_F(PedigreeTest, EmptyFirstRowKeepsTheEarlierReport) {
  // Del clears the key individual's RIN the dialog offers (RIN 1 here).
  EXPECT_EQ(run("{Del}{F3}{Enter}{Esc}"), "");  // no report yet: none is made
  const std::string earlier = run(typed_rows({{f_.lone, 1, 0, 0}}) + "{F3}{Enter}{Esc}");
  ASSERT_GT(earlier.size(), 141u);
  Session s(dir_.path(), "{Del}{F3}");
  testing::ScreenAtEnd end(s);
  testing::configure_charts(&s.app->config.dr);
  PEDIGREE(*s.app);
  EXPECT_NE(end.text().find(kNothingFoundText), std::string::npos) << end.text();
  EXPECT_EQ(testing::read_file(dir_.path() + "pedigree.rpt"), earlier);
}

TEST_F(PedigreeTest, StopInTheMiddleOfAChartLeavesTheEarlierReport) {
  const std::string earlier = run(typed_rows({{f_.lone, 1, 0, 0}}) + "{F3}{Enter}{Esc}");
  // 15 position tests and 10 grid rows pass before the S is seen.
  std::string busy;
  for (int i = 0; i < 25; ++i) busy += "{!x}";
  Session s(dir_.path(), typed_rows({{f_.thomas, 1, 0, 0}}) + "{F4}" + busy + "{!S}");
  testing::ScreenAtEnd end(s);
  testing::configure_charts(&s.app->config.dr);
  PEDIGREE(*s.app);
  EXPECT_NE(end.text().find("Printing Interupted!..Press a key."), std::string::npos);
  EXPECT_EQ(testing::read_file(dir_.path() + "pedigree.rpt"), earlier);
  // The stopped run's lines stay in the temporary file: chart 1's header and 10 grid rows,
  // the page then filled to its 61 body lines.
  const std::string temp = testing::read_file(dir_.path() + kTempFileName);
  ASSERT_EQ(temp.size(), (14u + 61u) * 141u);
  EXPECT_EQ(temp.substr((kGridTop + 9) * 141 + 8 + 84, 22), "     Born: 21 JAN 1824");
  EXPECT_EQ(temp.substr((kGridTop + 10) * 141, 140), std::string(140, ' '));
}

TEST_F(PedigreeTest, NameSearchFillsTheFirstRowOnly) {
  // F5 in row 2 does nothing; in row 1 the search's RIN becomes row 1's Begin RIN.
  Session s(dir_.path(), "{Down}{Down}{Down}{Down}{F5}{Up}{F5}ASHBY, Th{Enter}{Esc}");
  testing::configure_charts(&s.app->config.dr);
  PEDIGREE(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_NE(testing::screen_line(s.screen(), 8).find("║      1  " + n(f_.thomas) + "   "),
            std::string::npos);
  EXPECT_NE(testing::screen_line(s.screen(), 9).find("║      2" + std::string(31, ' ') + "║"),
            std::string::npos);
}

// The marriage line rules, on a small family: a father whose only marriage is to someone other
// than the chart's mother, a subject without marriages, a father without any marriage.
TEST(PedigreeMarriageTest, MarriageLinesFollowTheChartPartner) {
  TempDir dir;
  testing::DiskDataSet disk(dir.path());
  testing::FamilyBuilder& b = disk.build();
  DataSet& d = disk.data();
  int father = b.person("ROE", "Dan", "M");
  int mother = b.person("LEE", "Amy", "F");
  int other = b.person("SNOW", "Eve", "F");
  int child = b.person("ROE", "Kit", "F");
  b.marry(father, mother, {child});
  int elsewhere = b.marry(father, other);
  // Dan's own list names only his marriage to Eve.
  IND dan = testing::read_ind(d, father);
  dan.MRIN = {};
  dan.MRIN[0] = static_cast<int16_t>(elsewhere);
  d.ind.put(father, dan);
  disk.save();
  Session s(dir.path(), "");
  ChartBlocks chart;
  ASSERT_TRUE(fill_chart(
      *s.app, child, '_', [] { return false; }, &chart));
  EXPECT_EQ(chart.rin[2], father);
  EXPECT_EQ(chart.rin[3], mother);
  EXPECT_EQ(chart.lines[2][3], " Marr: " + std::string(35, ' '));
  EXPECT_EQ(chart.lines[2][4], "Place: " + std::string(35, ' '));
  // Kit has no marriage: empty marriage lines and spouse slot.
  EXPECT_EQ(chart.lines[1][3].substr(0, 8), " Marr:  ");
  EXPECT_EQ(chart.spouse, std::string(42, '_'));
  // Positions beyond the parents are empty blocks.
  EXPECT_EQ(chart.rin[4], 0);
  EXPECT_EQ(chart.lines[4][0], std::string(42, '_'));
  EXPECT_EQ(chart.lines[4][1], " Born: " + std::string(35, ' '));
}

TEST(PedigreeTextTest, RinsInFourDigits) {
  EXPECT_EQ(four_digits(7), "0007");
  EXPECT_EQ(four_digits(23), "0023");
  EXPECT_EQ(four_digits(1234), "1234");
  EXPECT_EQ(four_digits(32767), "32767");
}

// A line of couples where brother and sister married, for ten generations: every chart has
// all eight great-grandparents, so the requests pass 100.
TEST(PedigreeLimitTest, AutomaticRunStopsAppendingAtRow100) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  testing::DiskDataSet disk(dir.path());
  testing::FamilyBuilder& b = disk.build();
  int subject = b.person("CLOSE", "Kin", "M");
  std::vector<int> children = {subject};
  for (int g = 0; g < 14; ++g) {
    int husband = b.person("CLOSE", "Husband" + std::to_string(g), "M");
    int wife = b.person("CLOSE", "Wife" + std::to_string(g), "F");
    int mrin = b.marry(husband, wife);
    testing::add_children(disk.data(), mrin, children);
    children = {husband, wife};
  }
  disk.save();
  Session s(dir.path(), typed_rows({{subject, 1, 0, 0}}) + "{F4}{Enter}{Esc}");
  testing::configure_charts(&s.app->config.dr);
  PEDIGREE(*s.app);
  std::string bytes = testing::read_file(dir.path() + "pedigree.rpt");
  ASSERT_NO_FATAL_FAILURE(expect_chart_pages(bytes, 100));
  std::vector<std::string> lines = testing::report_lines(bytes);
  // The last chart still prints its continuation numbers, past the table's end.
  const std::string last = lines[99 * kChartLines + kGridTop + 1];
  EXPECT_EQ(last.substr(8 + 4 + 80 + 31, 9), "Cont  " + n(1 + 8 * 100 - 7));
}

}  // namespace
}  // namespace kledg
