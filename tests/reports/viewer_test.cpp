// The report viewer on the script terminal: scrolling limits and beeps, the horizontal steps,
// page-end lines drawn as rules, and the page indicator.

#include "reports/viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/catalogue.h"
#include "reports/report_test_util.h"
#include "reports/report_text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::Session;
using testing::TempDir;

constexpr const char* kTitle = "STATISTICS";  // statist.rpt

std::string numbered(int n) {
  std::string s = std::to_string(n);
  return "line " + std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

// Lines "line 001" ... with the page-end lines at the given line numbers.
std::vector<std::string> report_lines(int n, const std::vector<int>& page_ends) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back(numbered(i));
  for (int end : page_ends) lines[end - 1] = form_feed_line(DR());
  return lines;
}

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::DiskDataSet(dir_.path()).save(); }
  void write(const std::vector<std::string>& lines) {
    ASSERT_OK(testing::write_report(dir_.path(), "statist.rpt", lines));
  }
  // Runs the viewer on a key script (Esc ends it when the keys are used up).
  std::unique_ptr<Session> view(const std::string& keys) {
    auto s = std::make_unique<Session>(dir_.path(), keys);
    VIEWER(*s->app, kTitle);
    return s;
  }
  // Text row r (1-20) of the viewer as it was last shown: 77 code page 437 characters.
  static std::string text_row(const Session& s, int r) {
    return s.term->last_screen().row_text(r + 2).substr(2, 77);
  }
  static std::string status(const Session& s) {
    return std::string(rtrim_blanks(s.term->last_screen().row_text(23).substr(2, 77)));
  }

  TempDir dir_;
};

TEST_F(ViewerTest, ShortReportBeepsAtItsEndAndEndStaysOnLineOne) {
  write(report_lines(12, {12}));
  auto s = view("{Down}{PgDn}{End}");
  EXPECT_EQ(s->term->beeps(), 2);
  testing::expect_golden("reports/viewer_short.txt", s->screen());
  EXPECT_EQ(text_row(*s, 1).substr(0, 8), "line 001");
  EXPECT_EQ(text_row(*s, 12), std::string(77, '\xc4'));
  EXPECT_EQ(text_row(*s, 13), std::string(77, ' '));
  EXPECT_EQ(text_row(*s, 20), std::string(77, ' '));
}

TEST_F(ViewerTest, ExactlyTwentyLinesCannotScroll) {
  write(report_lines(20, {20}));
  auto s = view("{Down}{PgDn}{Up}{PgUp}{Left}");
  EXPECT_EQ(s->term->beeps(), 5);
  EXPECT_EQ(text_row(*s, 1).substr(0, 8), "line 001");
  EXPECT_EQ(text_row(*s, 20), std::string(77, '\xc4'));
}

TEST_F(ViewerTest, HorizontalStepsShowColumn61OnwardAndNeverThe140th) {
  // Each line marks every tenth column with a letter: A at column 1, B at 11, ... N at 131.
  std::string ruler;
  for (int d = 0; d < 14; ++d) ruler += std::string(1, static_cast<char>('A' + d)) + "234567890";
  write(std::vector<std::string>(25, ruler));
  {
    auto s = view("{Right}{Right}{Right}{Right}{Right}{Right}{Right}");
    EXPECT_EQ(s->term->beeps(), 1);  // the seventh step is refused
    testing::expect_golden("reports/viewer_column61.txt", s->screen());
    EXPECT_EQ(text_row(*s, 1), ruler.substr(60, 77));
    EXPECT_EQ(text_row(*s, 1).substr(74), "567");  // columns 135-137; 138-140 stay hidden
  }
  auto back = view("{Right}{Right}{Left}");
  EXPECT_EQ(text_row(*back, 1), ruler.substr(10, 77));
  EXPECT_EQ(back->term->beeps(), 0);
}

// On a terminal larger than 80 x 25 the viewer fills it: at 140 x 40 a 132-column chart is
// seen whole (35 text rows of 137 columns, no sideways steps), PgDn moves 35 lines and the
// page indicator follows the middle rows 17 and 18.
TEST_F(ViewerTest, LargerTerminalShowsTheWholeWidthAndMoreRows) {
  std::string ruler;
  for (int d = 0; d < 14; ++d) ruler += std::string(1, static_cast<char>('A' + d)) + "234567890";
  std::vector<std::string> lines = report_lines(100, {50, 100});
  for (std::string& line : lines) {
    if (line[0] == 'l') line += std::string(2, ' ') + ruler.substr(10);
  }
  write(lines);
  auto view_at = [&](int rows, int cols, const std::string& keys) {
    auto s = std::make_unique<Session>(dir_.path(), keys);
    s->term->set_size(rows, cols);
    s->app->screen.put(1, 1, "HOME ROW", kNormalAttr);
    VIEWER(*s->app, kTitle);
    return s;
  };
  {
    auto s = view_at(40, 140, "{Right}");
    const Screen& shown = s->term->last_screen();
    ASSERT_EQ(shown.rows(), 40);
    ASSERT_EQ(shown.cols(), 140);
    EXPECT_EQ(s->term->beeps(), 1);  // nothing to the right to step to
    EXPECT_EQ(shown.row_text(3).substr(2, 137), lines[0].substr(0, 137));
    EXPECT_EQ(shown.row_text(37).substr(2, 8), "line 035");
    EXPECT_NE(shown.row_text(38).find("Page   1 of   2"), std::string::npos);
    EXPECT_EQ(static_cast<uint8_t>(shown.row_text(39)[1]), 0xC8);  // the frame's corner
    // Row 1 is the program's own screen, as at 80 x 25.
    EXPECT_EQ(shown.row_text(1).substr(0, 8), "HOME ROW");
  }
  {
    // PgDn: 35 lines on; the page end at line 50 is on row 16, in the upper half.
    auto s = view_at(40, 140, "{PgDn}");
    EXPECT_EQ(s->term->last_screen().row_text(3).substr(2, 8), "line 036");
    EXPECT_NE(s->term->last_screen().row_text(38).find("Page   2 of   2"), std::string::npos);
  }
  {
    // At 120 columns two steps reach column 137.
    auto s = view_at(40, 120, "{Right}{Right}{Right}");
    EXPECT_EQ(s->term->beeps(), 1);
    EXPECT_EQ(s->term->last_screen().row_text(3).substr(2, 117), lines[0].substr(20, 117));
  }
}

// A terminal that grows while the report is shown: the next key lays the viewer out at the
// new size, from the line it had reached.
TEST_F(ViewerTest, TerminalResizedWhileViewingIsFilledAtTheNextKey) {
  write(report_lines(100, {50, 100}));
  Session s(dir_.path(), "{Down}{Down}");
  App* app = s.app.get();
  int waits = 0;
  s.term->set_before_wait([&] {
    app->commit_before_wait();
    if (++waits == 2) s.term->set_size(40, 140);
  });
  VIEWER(*app, kTitle);
  const Screen& shown = s.term->last_screen();
  ASSERT_EQ(shown.rows(), 40);
  ASSERT_EQ(shown.cols(), 140);
  EXPECT_EQ(shown.row_text(3).substr(2, 8), "line 003");
  EXPECT_EQ(shown.row_text(37).substr(2, 8), "line 037");
}

TEST_F(ViewerTest, FormFeedInTheMiddleOfALineIsAPageEnd) {
  std::vector<std::string> lines = report_lines(12, {12});
  lines[4] = "before the page end \f after it";
  write(lines);
  auto s = view("");
  testing::expect_golden("reports/viewer_formfeed.txt", s->screen());
  EXPECT_EQ(text_row(*s, 5), std::string(77, '\xc4'));
  EXPECT_NE(status(*s).find("Page   1 of   2"), std::string::npos) << status(*s);
}

TEST_F(ViewerTest, StatusRowNamesTheReportAndThePages) {
  write(report_lines(90, {30, 60, 90}));
  auto s = view("");
  testing::expect_golden("reports/viewer_long.txt", s->screen());
  EXPECT_EQ(status(*s),
            "  REPORT: STATISTICS        Page   1 of   3  \xb3  F1-Help  F8-Print  Esc-Quit");
}

// Three pages of 30 lines (page ends at lines 30, 60 and 90): after each key of the script, the
// first line shown and the page indicator.
TEST_F(ViewerTest, PageIndicatorFollowsThePageInTheMiddleRows) {
  write(report_lines(90, {30, 60, 90}));
  struct Step {
    std::string key;
    int top;
    int page;
    int beeps;
  };
  const std::vector<Step> paging = {
      {"{PgDn}", 21, 2, 0}, {"{PgDn}", 41, 2, 0}, {"{PgDn}", 61, 3, 0}, {"{PgDn}", 71, 3, 0},
      {"{PgDn}", 71, 3, 1}, {"{PgUp}", 51, 3, 1}, {"{PgUp}", 31, 2, 1}, {"{PgUp}", 11, 1, 1},
      {"{PgUp}", 1, 1, 1},  {"{PgUp}", 1, 1, 2},  {"{End}", 71, 3, 2},  {"{Home}", 1, 1, 2},
  };
  std::string keys;
  for (const Step& step : paging) {
    keys += step.key;
    auto s = view(keys);
    EXPECT_EQ(text_row(*s, 1).substr(0, 8), numbered(step.top)) << keys;
    char page[32];
    std::snprintf(page, sizeof page, "Page %3d of   3", step.page);
    EXPECT_NE(status(*s).find(page), std::string::npos) << keys << ": " << status(*s);
    EXPECT_EQ(s->term->beeps(), step.beeps) << keys;
  }
}

TEST_F(ViewerTest, LinePerLineThePageChangesWhenThePageEndPassesTheMiddle) {
  write(report_lines(90, {30, 60, 90}));
  struct Case {
    int downs;
    int ups;
    int page;
  };
  // Line 30 (the page end) reaches text row 10 after 20 steps down, and row 11 again on the
  // way up after one step back.
  const Case cases[] = {{19, 0, 1}, {20, 0, 2}, {21, 0, 2}, {20, 1, 1}, {50, 0, 3}, {50, 1, 2}};
  for (const Case& c : cases) {
    std::string keys;
    for (int i = 0; i < c.downs; ++i) keys += "{Down}";
    for (int i = 0; i < c.ups; ++i) keys += "{Up}";
    auto s = view(keys);
    char page[32];
    std::snprintf(page, sizeof page, "Page %3d of   3", c.page);
    EXPECT_NE(status(*s).find(page), std::string::npos)
        << c.downs << " down, " << c.ups << " up: " << status(*s);
  }
}

// Whatever keys were pressed, the indicator names the page of the line in the middle rows:
// pages of 78 lines as the lists print them and short ones as a family group sheet's are
// (two page ends can pass the middle in one PgUp), walked with every scrolling key in a fixed
// pseudo-random order, each view checked against the page worked out from its first line.
TEST_F(ViewerTest, PageIndicatorNeverDriftsFromTheLinesShown) {
  const int lengths[] = {78, 78, 12, 5, 78, 30, 8, 78, 78, 15, 78, 78};
  std::vector<int> ends;
  for (int length : lengths) ends.push_back((ends.empty() ? 0 : ends.back()) + length);
  const int pages = static_cast<int>(ends.size());
  const int lines = ends.back();
  write(report_lines(lines, ends));
  auto expected_page = [&](int top) {
    if (top == 1) return 1;
    if (top == lines - 19) return pages;
    int page = 1;
    for (int end : ends) page += end <= top + 9 ? 1 : 0;
    return std::min(page, pages);
  };
  // Down the whole report and back, End then PgUp as a user looking at the last pages would,
  // then a fixed walk drawn from the keys below (PgDn and PgUp more often).
  std::string script;
  for (int i = 0; i < 36; ++i) script += "{PgDn}";
  for (int i = 0; i < 36; ++i) script += "{PgUp}";
  script += "{End}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}{Up}";
  const char* walk[] = {"{PgDn}", "{PgDn}", "{PgDn}", "{PgDn}", "{PgDn}", "{PgUp}",
                        "{PgUp}", "{PgUp}", "{PgUp}", "{PgUp}", "{Down}", "{Down}",
                        "{Up}",   "{Up}",   "{End}",  "{Home}"};
  unsigned seed = 7;
  for (int i = 0; i < 60; ++i) {
    seed = seed * 1103515245u + 12345u;
    script += walk[(seed >> 16) % 16];
  }
  {
    Session s(dir_.path(), script);
    int checked = 0;
    s.term->set_before_wait([&] {
      s.app->commit_before_wait();
      const Screen& shown = s.app->screen;
      const std::string first = shown.row_text(3).substr(2, 9);
      if (first.rfind("line ", 0) != 0) return;  // a rule in the first row: checked next time
      const int top = std::stoi(first.substr(5));
      char page[32];
      std::snprintf(page, sizeof page, "Page %3d of %3d", expected_page(top), pages);
      EXPECT_NE(shown.row_text(23).find(page), std::string::npos)
          << "top " << top << ": " << shown.row_text(23);
      ++checked;
    });
    VIEWER(*s.app, kTitle);
    EXPECT_GT(checked, 100);
  }

  // The same through the program: Print1, Statistics, F7, then down 13 pages and up 6.
  std::string program_keys = "{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F7}";
  for (int i = 0; i < 13; ++i) program_keys += "{PgDn}";
  for (int i = 0; i < 6; ++i) program_keys += "{PgUp}";
  testing::RunResult r = testing::run_kledg(dir_.path(), program_keys);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string status_row = testing::screen_line(r.screen, 23);
  const int top =
      std::stoi(testing::screen_line(r.screen, 3).substr(std::string("│║").size() + 5, 4));
  char page[32];
  std::snprintf(page, sizeof page, "Page %3d of %3d", expected_page(top), pages);
  EXPECT_NE(status_row.find(page), std::string::npos) << "top " << top << ": " << status_row;
}

TEST_F(ViewerTest, MissingReportSaysSoAndReturnsAfterAKey) {
  auto s = view("{Enter}");
  testing::expect_golden("reports/viewer_no_report.txt", s->screen());
  EXPECT_EQ(s->keys_left(), 0u);
  EXPECT_FALSE(s->term->exhausted());
  EXPECT_EQ(s->app->report_file, dir_.path() + "statist.rpt");
}

}  // namespace
}  // namespace kledg
