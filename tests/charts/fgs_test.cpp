// The family group sheet: a batch of marriages compared with a golden report file, the pages
// of 7 and 17 children, the husband's other marriages, the notes area and its 15-line limit,
// sheets that are skipped, and the marriage chosen by name on F5.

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

// Lines of each kind of page, the form-feed line included.
constexpr int kFirstPage = 82;
constexpr int kSecondPage = 86;
constexpr int kThirdPage = 50;

std::string typed_slots(const std::vector<int>& slots) {
  std::string keys;
  for (int v : slots) keys += (v == 0 ? std::string() : std::to_string(v)) + "{Enter}";
  return keys;
}

std::string pad(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// The text of a line from column `from` up to its last character.
std::string from(const std::string& line, int col) {
  const int width = testing::used_width(line);
  return width < col
             ? std::string()
             : line.substr(static_cast<size_t>(col - 1), static_cast<size_t>(width - col + 1));
}

class FamilyGroupTest : public ::testing::Test {
 protected:
  void SetUp() override { f_ = testing::build_chart_family(dir_.path()); }
  std::string run(void (*procedure)(App&), const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure_charts(&s.app->config.dr);
    procedure(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "famgs.rpt");
  }
  // The batch of both sheet tests: 7 children, 17 children, one child, no wife, an MRIN
  // beyond the file, a dissolved marriage, no children; the empty slot 8 ends the run.
  std::vector<int> batch() const {
    return {f_.thomas_grace,
            f_.thomas_alice,
            f_.robert_helen,
            f_.roger_only,
            999,
            f_.dissolved,
            f_.thomas_rose,
            0,
            f_.robert_ida};
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  ChartFamily f_;
  std::string screen_;
  size_t keys_left_ = 0;
};

TEST_F(FamilyGroupTest, SheetsOfABatch) {
  std::string bytes = run(FGSREPORT2, typed_slots(batch()) + "{F3}{Enter}{Esc}");
  testing::expect_golden("charts/fgs.rpt", bytes);
  testing::expect_golden("charts/fgs_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  const int total = kFirstPage + kSecondPage + kFirstPage + kSecondPage + kThirdPage +
                    2 * kFirstPage + 2 + kFirstPage;
  ASSERT_EQ(bytes.size(), static_cast<size_t>(total + 1) * 141);
  EXPECT_EQ(testing::summary_of(bytes).lines, total);
  EXPECT_EQ(testing::summary_of(bytes).pages, 10);
  std::vector<std::string> lines = testing::report_lines(bytes);
  for (const std::string& line : lines) EXPECT_LE(testing::used_width(line), 79);

  // Page 1 of Thomas and Grace.
  EXPECT_EQ(cols(lines[0], 6, 10),
            "\x1b@\x1bR\x03\x1b"
            "E\x12\x1b"
            "0");
  EXPECT_EQ(cols(lines[1], 13, 50), centred("The Ashby Family Papers", 50));
  EXPECT_EQ(from(lines[2], 23), "FAMILY GROUP RECORD - MRIN:" + std::string(5 - 2, ' ') + " " +
                                    std::to_string(f_.thomas_grace));
  EXPECT_EQ(cols(lines[3], 6, 3),
            "\x1b"
            "F ");
  EXPECT_EQ(from(lines[4], 9),
            std::string("Date: ") + testing::kTestDate + std::string(42, ' ') + "Page:  1");
  EXPECT_EQ(from(lines[5], 6), std::string(74, '='));
  EXPECT_EQ(from(lines[6], 6), "Husband: Thomas ASHBY-0023 (Master Mariner)");
  EXPECT_EQ(from(lines[8], 6),
            "Born: 04 JUL 1898" + std::string(9, ' ') + "Place: Liverpool, Lancashire, England");
  EXPECT_EQ(from(lines[9], 7), "Chr:" + std::string(21, ' ') + "Place:");
  EXPECT_EQ(from(lines[10], 6),
            "Marr: 14 APR 1924" + std::string(9, ' ') + "Place: St. Nicholas Church, Liverpool");
  EXPECT_EQ(from(lines[13], 6),
            pad("Father: Robert ASHBY-0020 (Blacksmith)", 58) + "Bir: 07 JAN 1870");
  EXPECT_EQ(from(lines[14], 6), pad("Mother: Helen CARTER-0021", 58) + "Bir:");
  // Three marriages: the first other one, and a pointer to the notes.
  EXPECT_EQ(from(lines[15], 6),
            "Other Wives   :   2. " + four_digits(f_.thomas_rose) + ":Rose KING-0025  (See Notes)");
  EXPECT_EQ(from(lines[17], 6), "Wife   : Grace BELL-0024 (Schoolteacher)");
  EXPECT_EQ(from(lines[25], 6), "Other Husbands:");
  EXPECT_EQ(from(lines[27], 7), "Sex                         CHILDREN");
  // Child 1: an occupation cut to fit the 40 characters, still closed; a second marriage.
  EXPECT_EQ(from(lines[30], 7), " 1. Name: Arthur ASHBY-0027 (Assistant Superinten)");
  EXPECT_EQ(from(lines[31], 8), "M  Born: 02 MAR 1925    Place:");
  EXPECT_EQ(from(lines[32], 11), "Marr: 06 JUN 1949    Place: Liverpool, Lancashire, England");
  EXPECT_EQ(from(lines[33], 9), "Spouse: Nora OWEN-0034");
  EXPECT_EQ(from(lines[34], 11), "Died:                Place:");
  EXPECT_EQ(from(lines[35], 6), std::string(74, '-'));
  // Cecil christened, Dorothy buried: those stand in for birth and death.
  EXPECT_EQ(from(lines[43], 8), "M   Chr: 14 MAR 1929    Place: St. Nicholas Church, Liverpool");
  EXPECT_EQ(from(lines[52], 11), " Bur: 02 JAN 1990    Place: Anfield Cemetery, Liverpool");

  // The notes of page 1: the couple's notes, then Thomas's third marriage and Arthur's second.
  const int notes = 5 + 11 + 10 + 4 + 30 + 5;
  EXPECT_EQ(from(lines[notes], 6), "==NOTES" + std::string(67, '='));
  EXPECT_EQ(from(lines[notes + 1], 6), "*Thomas ASHBY-0023");
  EXPECT_EQ(from(lines[notes + 2], 8), "Went to sea at fourteen on the barque Mersey Star.");
  EXPECT_EQ(from(lines[notes + 8], 6), "*Grace BELL-0024");
  EXPECT_EQ(from(lines[notes + 11], 6), "*Thomas ASHBY-0023");
  EXPECT_EQ(from(lines[notes + 12], 8),
            "OthMarr: 3. " + four_digits(f_.thomas_alice) + ":Alice LANE-0026");
  EXPECT_EQ(from(lines[notes + 13], 6), "*Arthur ASHBY-0027");
  EXPECT_EQ(from(lines[notes + 14], 8),
            "OthMarr: 2. " + four_digits(f_.arthur_vera) + ":Vera PRICE-0035");
  EXPECT_EQ(testing::used_width(lines[notes + 15]), 0);
  EXPECT_TRUE(has_form_feed(lines[kFirstPage - 1]));

  // Page 2: child 7 and nine empty blocks under the couple; George's notes begin with a blank
  // line, so they end there.
  const int p2 = kFirstPage;
  EXPECT_EQ(from(lines[p2 + 4], 68), "Page:  2");
  EXPECT_EQ(from(lines[p2 + 6], 6), pad("Husband: Thomas ASHBY-0023", 50) + "Birth: 04 JUL 1898");
  EXPECT_EQ(from(lines[p2 + 8], 6), pad("Wife   : Grace BELL-0024", 50) + "Birth: 22 FEB 1902");
  EXPECT_EQ(from(lines[p2 + 10], 7), " 7. Name: George ASHBY-0033");
  EXPECT_EQ(from(lines[p2 + 16], 7), " 8. Name:");
  EXPECT_EQ(from(lines[p2 + 17], 11), "Born:                Place:");
  EXPECT_EQ(from(lines[p2 + 18], 11), "Marr:                Place:");
  EXPECT_EQ(from(lines[p2 + 19], 9), "Spouse:");
  EXPECT_EQ(from(lines[p2 + 20], 11), "Died:                Place:");
  EXPECT_EQ(from(lines[p2 + 10 + 9 * 6], 7), "16. Name:");
  const int notes2 = p2 + 10 + 10 * 5 + 9;
  EXPECT_EQ(from(lines[notes2], 6), "==NOTES" + std::string(67, '='));
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(testing::used_width(lines[notes2 + i]), 0) << i;

  // Thomas and Alice: notes of more than 15 lines are cut; three pages.
  const int ta = kFirstPage + kSecondPage;
  EXPECT_EQ(from(lines[ta + notes + 8], 6), "*Alice LANE-0026");
  EXPECT_EQ(from(lines[ta + notes + 15], 8), "The bible lists every birth from 1945.");
  EXPECT_TRUE(has_form_feed(lines[ta + notes + 16]));
  const int p3 = ta + kFirstPage + kSecondPage;
  EXPECT_EQ(from(lines[p3 + 4], 68), "Page:  3");
  EXPECT_EQ(from(lines[p3 + 10], 7), "17. Name: Quentin ASHBY-0057");
  EXPECT_EQ(from(lines[p3 + 10 + 3 * 6], 7), "20. Name:");
  EXPECT_EQ(from(lines[p3 + 10 + 4 * 6 - 1], 6), "==NOTES" + std::string(67, '='));

  // Robert and Helen: one other marriage, no pointer to the notes; Helen christened and
  // buried, in her own lines.
  const int rh = ta + kFirstPage + kSecondPage + kThirdPage;
  EXPECT_EQ(from(lines[rh + 15], 6),
            "Other Wives   :   1. " + four_digits(f_.robert_ida) + ":Ida FINCH-0022");
  EXPECT_EQ(from(lines[rh + 19], 6), "Born:" + std::string(21, ' ') + "Place:");
  EXPECT_EQ(from(lines[rh + 20], 7),
            "Chr: 20 JUL 1874         Place: Holy Trinity Church, Bristol");
  EXPECT_EQ(from(lines[rh + 22], 7), "Bur: 09 FEB 1950         Place: Anfield Cemetery, Liverpool");
  // Thomas is the child here: his marriages after the first go to the notes.
  EXPECT_EQ(from(lines[rh + 73], 6), "*Thomas ASHBY-0023");
  EXPECT_EQ(from(lines[rh + 74], 8),
            "OthMarr: 2. " + four_digits(f_.thomas_rose) + ":Rose KING-0025");
  EXPECT_EQ(from(lines[rh + 75], 8),
            "OthMarr: 3. " + four_digits(f_.thomas_alice) + ":Alice LANE-0026");
  // Roger's marriage has no wife: her blocks show only their captions.
  const int ro = rh + kFirstPage;
  EXPECT_EQ(from(lines[ro + 17], 6), "Wife   :");
  EXPECT_EQ(from(lines[ro + 23], 6), pad("Father:", 58) + "Bir:");
  // The MRIN beyond the file and the dissolved marriage: an empty page end each.
  EXPECT_TRUE(has_form_feed(lines[ro + kFirstPage]));
  EXPECT_TRUE(has_form_feed(lines[ro + kFirstPage + 1]));
  EXPECT_EQ(from(lines[ro + kFirstPage + 4], 23).substr(0, 27), "FAMILY GROUP RECORD - MRIN:");
}

TEST_F(FamilyGroupTest, NameSearchChoosesTheMarriage) {
  // Slot 1: Thomas's third marriage through the list; slot 2 holds 99 until Lone, who has no
  // marriage, is chosen for it; slot 3: the search left without a choice keeps 7.
  run(FGSREPORT2,
      "{F5}ASHBY, Th{Enter}{Down}{Down}{Enter}{Enter}99{F5}WOLF{Enter}{Enter}7{F5}{Esc}{F3}"
      "{Enter}{Esc}");
  EXPECT_EQ(keys_left_, 0u);
  testing::expect_golden("charts/fgs_dialog_chosen.txt", screen_);
  std::vector<std::string> lines =
      testing::report_lines(testing::read_file(dir_.path() + "famgs.rpt"));
  // The run ends at the empty slot 2: one sheet, of the chosen marriage.
  EXPECT_EQ(from(lines[2], 23),
            "FAMILY GROUP RECORD - MRIN:    " + std::to_string(f_.thomas_alice));
  EXPECT_EQ(lines.size(), static_cast<size_t>(kFirstPage + kSecondPage + kThirdPage));
}

// The dialog offers the marriage the home screen shows: the key individual's current one.
TEST_F(FamilyGroupTest, FirstSlotOffersTheShownMarriage) {
  for (int marriage = 1; marriage <= 3; ++marriage) {
    SCOPED_TRACE(marriage);
    Session s(dir_.path(), "{F3}{Enter}{Esc}");
    testing::configure_charts(&s.app->config.dr);
    s.app->key_rin = f_.thomas;
    s.app->marriage = marriage;
    IND thomas = s.app->data->ind.at(f_.thomas);
    FGSREPORT2(*s.app);
    std::vector<std::string> lines =
        testing::report_lines(testing::read_file(dir_.path() + "famgs.rpt"));
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(from(lines[2], 23),
              "FAMILY GROUP RECORD - MRIN:    " + std::to_string(thomas.MRIN[marriage - 1]));
  }
}

TEST_F(FamilyGroupTest, StopLeavesTheEarlierReport) {
  const std::string earlier = run(FGSREPORT2, typed_slots({f_.robert_helen}) + "{F3}{Enter}{Esc}");
  // Stopped on page 2 of the second sheet, after the first sheet was written whole.
  EXPECT_EQ(run(FGSREPORT2, typed_slots({f_.robert_ida, f_.thomas_grace}) +
                                "{F3}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!x}"
                                "{!x}{!x}{!x}{!x}{!x}{!x}{!x}{!S}{Enter}{Esc}"),
            earlier);
  EXPECT_EQ(keys_left_, 0u);
}

}  // namespace
}  // namespace kledg
