// The individual form: one page per slot up to the first empty one, slots that name nobody
// passed over, the flags with their captions, parents, marriages and notes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/chart_text.h"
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

constexpr int kHeader = 6;
constexpr int kBody = 22;

std::string typed_slots(const std::vector<int>& slots) {
  std::string keys;
  for (int v : slots) keys += (v == 0 ? std::string() : std::to_string(v)) + "{Enter}";
  return keys;
}

std::string pad(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

std::string from(const std::string& line, int col) {
  const int width = testing::used_width(line);
  return width < col
             ? std::string()
             : line.substr(static_cast<size_t>(col - 1), static_cast<size_t>(width - col + 1));
}

// The lines of each form: from its header to its form-feed line.
std::vector<std::vector<std::string>> forms(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> out(1);
  for (const std::string& line : lines) {
    out.back().push_back(line);
    if (has_form_feed(line)) out.emplace_back();
  }
  out.pop_back();
  return out;
}

class IndividualFormTest : public ::testing::Test {
 protected:
  void SetUp() override { f_ = testing::build_chart_family(dir_.path()); }
  std::string run(const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure_charts(&s.app->config.dr);
    TSUBMIT(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "tempsub.rpt");
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  ChartFamily f_;
  std::string screen_;
  size_t keys_left_ = 0;
};

TEST_F(IndividualFormTest, FormsOfTheSlotsUpToTheFirstEmptyOne) {
  // Thomas; a deleted record and a RIN beyond the file, passed over; Rose, without a sex;
  // Lone, without parents, marriages and notes; then slot 6 empty ends the run.
  std::string bytes = run(typed_slots({f_.thomas, f_.deleted, 999, f_.rose, f_.lone, 0, f_.helen}) +
                          "{F3}{Enter}{Esc}");
  testing::expect_golden("charts/individual_form.rpt", bytes);
  testing::expect_golden("charts/individual_form_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(testing::summary_of(bytes).lines, static_cast<int>(lines.size()));
  EXPECT_EQ(testing::summary_of(bytes).pages, 3);
  for (const std::string& line : lines) EXPECT_LE(testing::used_width(line), 76);
  std::vector<std::vector<std::string>> pages = forms(lines);
  ASSERT_EQ(pages.size(), 3u);

  // Thomas: header, vital data, ordinances, flags with their captions, parents, marriages.
  const std::vector<std::string>& t = pages[0];
  EXPECT_EQ(cols(t[0], 1, 8),
            "\x1b@\x1bR\x03\x1b"
            "E\x12");
  EXPECT_EQ(cols(t[1], 34, 15), "INDIVIDUAL FORM");
  EXPECT_EQ(cols(t[2], 21, 40), centred("Thomas ASHBY-   " + std::to_string(f_.thomas), 40));
  EXPECT_EQ(cols(t[3], 1, 3),
            "\x1b"
            "F ");
  EXPECT_EQ(from(t[4], 58), std::string("Date: ") + testing::kTestDate);
  EXPECT_EQ(from(t[5], 7), std::string(70, '='));
  EXPECT_EQ(from(t[6], 15), pad("Occupation: Master Mariner", 46) + "Sex: M");
  EXPECT_EQ(from(t[7], 15), "Birth: 04 JUL 1898  Liverpool, Lancashire, England");
  EXPECT_EQ(from(t[8], 15), "Chr. :");
  EXPECT_EQ(from(t[9], 15), "Death: 11 NOV 1970  Cardiff, Glamorgan, Wales");
  EXPECT_EQ(from(t[12], 7), "LDS ORDINANCE DATA:       Baptism: 12 AUG 1950       SLA");
  EXPECT_EQ(from(t[13], 31), "Endowment: 03 SEP 1951       LON");
  EXPECT_EQ(from(t[14], 29), "Seal to Par: 03 SEP 1951       LON");
  EXPECT_EQ(from(t[16], 7), "FLAGS:   Bapt Baptism record seen                 Y");
  EXPECT_EQ(from(t[17], 16), "Vet  Served in the forces                N");
  EXPECT_EQ(from(t[19], 16), "Src  Sources checked                     N");
  EXPECT_EQ(from(t[21], 10), pad("FATHER: Robert ASHBY", 42) + "Birth: 07 JAN 1870");
  EXPECT_EQ(from(t[22], 52), "Death: 30 APR 1931");
  EXPECT_EQ(from(t[24], 10), pad("MOTHER: Helen CARTER", 42) + "Birth:");
  EXPECT_EQ(from(t[27], 7), "MARRIAGES");
  EXPECT_EQ(from(t[28], 7), pad("1. Grace BELL", 37) + "Marr: 14 APR 1924");
  EXPECT_EQ(from(t[29], 7), pad("2. Rose KING", 37) + "Marr: ABT 1941");
  EXPECT_EQ(from(t[30], 7), pad("3. Alice LANE", 37) + "Marr: 03 JUN 1944");
  // The notes: the ten lines of the chain, the blank ones too, then the closing rule.
  EXPECT_EQ(from(t[31], 7), std::string(70, '='));
  EXPECT_EQ(from(t[32], 7), "NOTES");
  EXPECT_EQ(from(t[33], 7), "Went to sea at fourteen on the barque Mersey Star.");
  for (int i = 39; i <= 42; ++i) EXPECT_EQ(testing::used_width(t[static_cast<size_t>(i)]), 0);
  EXPECT_EQ(from(t[43], 7), std::string(70, '='));
  EXPECT_EQ(t.size(), static_cast<size_t>(kHeader + kBody + 3 + 2 + 10 + 2));

  // Rose, her sex never given: her marriage still shows the other spouse, found by role.
  const std::vector<std::string>& r = pages[1];
  EXPECT_EQ(from(r[6 + 22], 7), pad("1. Thomas ASHBY", 37) + "Marr: ABT 1941");
  // Lone: parents' captions only, "--none--", and the notes heading closed at once.
  const std::vector<std::string>& l = pages[2];
  EXPECT_EQ(from(l[21], 10), pad("FATHER:", 42) + "Birth:");
  EXPECT_EQ(from(l[22], 52), "Death:");
  EXPECT_EQ(from(l[28], 7), pad(" . --none--", 37) + "Marr:");
  EXPECT_EQ(from(l[29], 7), std::string(70, '='));
  EXPECT_EQ(from(l[30], 7), "NOTES");
  EXPECT_EQ(from(l[31], 7), std::string(70, '='));
  EXPECT_TRUE(has_form_feed(l[32]));
}

TEST_F(IndividualFormTest, NameSearchFillsTheCurrentSlot) {
  std::string bytes = run("{Enter}{F5}WOLF{Enter}{Up}{F5}ASHBY, Th{Enter}{F3}{Enter}{Esc}");
  EXPECT_EQ(keys_left_, 0u);
  std::vector<std::vector<std::string>> pages = forms(testing::report_lines(bytes));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0][2].find("Thomas ASHBY"), std::string::npos);
  EXPECT_NE(pages[1][2].find("Lone WOLF"), std::string::npos);
}

TEST_F(IndividualFormTest, StopLeavesTheEarlierReport) {
  const std::string earlier = run(typed_slots({f_.lone}) + "{F3}{Enter}{Esc}");
  EXPECT_EQ(run(typed_slots({f_.thomas, f_.helen}) + "{F3}{!x}{!S}{Enter}{Esc}"), earlier);
}

}  // namespace
}  // namespace kledg
