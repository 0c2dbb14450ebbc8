// The LDS family group sheet: the batch of the plain sheet on 122 columns, with ordinance data,
// up to two other marriages in the "Other" line, the 10-line notes area and the submitter
// block at the end of every page.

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
constexpr int kFirstPage = 80;
constexpr int kSecondPage = 80;
constexpr int kThirdPage = 50;
constexpr int kSubmitterLines = 9;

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

// The notes line of the LDS sheet: the name column (17-51) and the text column from 52.
std::string notes_line(const std::string& name, const std::string& text) {
  return pad(name, 35) + text;
}

class LdsSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { f_ = testing::build_chart_family(dir_.path()); }
  std::string run(const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure_charts(&s.app->config.dr);
    FGSREPORT(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "famgs.rpt");
  }
  // The submitter block that ends each page, the form-feed line after it.
  static void expect_page_end(const std::vector<std::string>& lines, int ff) {
    const int top = ff - kSubmitterLines;
    EXPECT_EQ(from(lines[top], 17), std::string(106, '='));
    EXPECT_EQ(from(lines[top + 1], 17),
              "Name and Address of Submitter:                      Check one option for all "
              "individuals on this form:");
    EXPECT_EQ(from(lines[top + 2], 17),
              pad("Margaret Ashby-Jones", 52) + "[ ] A. Please provide all proxies at any temple.");
    EXPECT_EQ(from(lines[top + 3], 17),
              pad("14 Harbour View", 52) + "[ ] B. I will provide proxies for []Bap []End []Seal");
    EXPECT_EQ(from(lines[top + 4], 17),
              pad("Penarth, Glamorgan CF64 1AA", 59) + "at the _______________ temple.");
    EXPECT_EQ(from(lines[top + 5], 17), "Phone: 029 2070 1234");
    EXPECT_EQ(from(lines[top + 6], 17), pad("Stake: Cardiff Wales Stake", 40) + "0512345");
    EXPECT_EQ(from(lines[top + 7], 17), std::string(106, '-'));
    EXPECT_EQ(from(lines[top + 8], 17),
              "Relationship of Submitter to Husband _____________________________ Wife "
              "_____________________________");
    EXPECT_TRUE(has_form_feed(lines[ff]));
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  ChartFamily f_;
  std::string screen_;
  size_t keys_left_ = 0;
};

TEST_F(LdsSheetTest, SheetsOfABatch) {
  std::string bytes = run(typed_slots({f_.thomas_grace, f_.thomas_alice, f_.robert_helen,
                                       f_.roger_only, 999, f_.dissolved, f_.thomas_rose}) +
                          "{F3}{Enter}{Esc}");
  testing::expect_golden("charts/fgs_lds.rpt", bytes);
  testing::expect_golden("charts/fgs_lds_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  const int total = kFirstPage + kSecondPage + kFirstPage + kSecondPage + kThirdPage +
                    2 * kFirstPage + 2 + kFirstPage;
  ASSERT_EQ(bytes.size(), static_cast<size_t>(total + 1) * 141);
  EXPECT_EQ(testing::summary_of(bytes).lines, total);
  EXPECT_EQ(testing::summary_of(bytes).pages, 10);
  std::vector<std::string> lines = testing::report_lines(bytes);
  for (const std::string& line : lines) EXPECT_LE(testing::used_width(line), 122);
  // Every page of a sheet ends with the submitter block.
  for (int ff : {kFirstPage, kFirstPage + kSecondPage, 2 * kFirstPage + kSecondPage,
                 2 * kFirstPage + 2 * kSecondPage, 2 * kFirstPage + 2 * kSecondPage + kThirdPage}) {
    SCOPED_TRACE(ff);
    expect_page_end(lines, ff - 1);
  }

  // Header and the husband's section with his ordinances and the couple's sealing.
  EXPECT_EQ(cols(lines[0], 17, 10),
            "\x1b@\x1bR\x03\x1b"
            "E\x12\x1b"
            "0");
  EXPECT_EQ(cols(lines[1], 15, 50), centred("The Ashby Family Papers", 50));
  EXPECT_EQ(from(lines[2], 24),
            "FAMILY GROUP RECORD - MRIN:    " + std::to_string(f_.thomas_grace));
  EXPECT_EQ(cols(lines[3], 17, 3),
            "\x1b"
            "F\x0f");
  EXPECT_EQ(from(lines[4], 60),
            std::string("Date: ") + testing::kTestDate + std::string(28, ' ') + "Page:  1");
  EXPECT_EQ(from(lines[6], 17),
            pad("Husband: Thomas ASHBY-0023 (Master Mariner)", 80) + "LDS ORDINANCE DATA");
  EXPECT_EQ(from(lines[8], 17), pad("Born: 04 JUL 1898", 26) +
                                    pad("Place: Liverpool, Lancashire, England", 53) +
                                    "Bap: 12 AUG 1950  SLA");
  EXPECT_EQ(from(lines[9], 18), pad("Chr:", 25) + pad("Place:", 53) + "End: 03 SEP 1951  LON");
  EXPECT_EQ(from(lines[10], 17), pad("Marr: 14 APR 1924", 26) +
                                     pad("Place: St. Nicholas Church, Liverpool", 52) +
                                     "Seal: 10 OCT 1952  SLA");
  EXPECT_EQ(from(lines[11], 17), pad("Died: 11 NOV 1970", 26) +
                                     pad("Place: Cardiff, Glamorgan, Wales", 52) +
                                     "SPar: 03 SEP 1951  LON");
  EXPECT_EQ(from(lines[13], 17), "Father: Robert ASHBY-0020 (Blacksmith)");
  // Exactly three marriages: both other ones named, no pointer to the notes.
  EXPECT_EQ(from(lines[15], 17), "Other Wives   :   2. " + four_digits(f_.thomas_rose) +
                                     ":Rose KING-0025  3. " + four_digits(f_.thomas_alice) +
                                     ":Alice LANE-0026");
  EXPECT_EQ(from(lines[21], 17),
            pad("Died: 17 JUN 1940", 26) + pad("Place:", 52) + "SPar: 10 OCT 1952  SLA");
  // Children: number and name with the spouse beside; ordinances on the right.
  EXPECT_EQ(from(lines[27], 18),
            "Sex                         CHILDREN                           "
            "                LDS ORDINANCE DATA");
  EXPECT_EQ(from(lines[30], 18), pad(" 1. Name: Arthur ASHBY-0027 (Assistant Superinten)", 65) +
                                     "Spouse: Nora OWEN-0034");
  EXPECT_EQ(from(lines[31], 17),
            pad("----", 5) + pad("Born: 02 MAR 1925", 21) + pad("Place:", 53) + "Bap:");
  EXPECT_EQ(from(lines[32], 19), pad("M", 3) + pad("Marr: 06 JUN 1949", 21) +
                                     pad("Place: Liverpool, Lancashire, England", 53) + "End:");
  // Cecil christened, Dorothy buried and baptised.
  EXPECT_EQ(from(lines[41], 22), pad(" Chr: 14 MAR 1929", 21) +
                                     pad("Place: St. Nicholas Church, Liverpool", 53) + "Bap:");
  EXPECT_EQ(from(lines[46], 22),
            pad("Born: 30 AUG 1930", 21) + pad("Place:", 53) + "Bap: 01 JAN 1939  LON");
  EXPECT_EQ(from(lines[48], 22),
            pad(" Bur: 02 JAN 1990", 21) + pad("Place: Anfield Cemetery, Liverpool", 52) + "SPar:");

  // The notes of page 1, cut at 10 lines: blank note lines are skipped, Thomas's name beside
  // his first line only, then his "OthMarr:" line and Arthur's.
  const int notes = 5 + 11 + 10 + 4 + 24 + 5;
  EXPECT_EQ(from(lines[notes], 17), "==NOTES" + std::string(99, '='));
  EXPECT_EQ(from(lines[notes + 1], 17),
            notes_line("Thomas ASHBY-0023", "Went to sea at fourteen on the barque Mersey Star."));
  EXPECT_EQ(from(lines[notes + 2], 17),
            notes_line("", "Master's certificate 1925; commanded the SS Halcyon 1930-1946."));
  EXPECT_EQ(from(lines[notes + 7], 17),
            notes_line("Grace BELL-0024", "Taught at the Bristol Road school."));
  EXPECT_EQ(from(lines[notes + 9], 17), notes_line("Thomas ASHBY-0023", "OthMarr:"));
  EXPECT_EQ(from(lines[notes + 10], 17), notes_line("Arthur ASHBY-0027", "OthMarr:"));
  EXPECT_EQ(from(lines[notes + 11], 17), std::string(106, '='));  // the submitter block

  // Page 2: George's notes start with a blank line; his name stands on the first written.
  const int notes2 = kFirstPage + 5 + 5 + 10 * 4 + 9;
  EXPECT_EQ(from(lines[notes2 + 1], 17),
            notes_line("George ASHBY-0033", "Served in the merchant navy."));
  EXPECT_EQ(from(lines[notes2 + 2], 17), notes_line("", "Settled in Cardiff."));
  EXPECT_EQ(testing::used_width(lines[notes2 + 3]), 0);
  EXPECT_EQ(from(lines[kFirstPage + 6], 17),
            pad("Husband: Thomas ASHBY-0023", 80) + "Birth: 04 JUL 1898");
  // An empty block: captions only, the ordinance fields blank.
  EXPECT_EQ(from(lines[kFirstPage + 15], 18), " 8. Name:" + std::string(56, ' ') + "Spouse:");
  EXPECT_EQ(from(lines[kFirstPage + 16], 17),
            pad("----", 5) + pad("Born:", 21) + pad("Place:", 53) + "Bap:");
}

TEST_F(LdsSheetTest, FourMarriagesPointToTheNotes) {
  // Arthur gets two more wives: on the sheet of his first marriage the "Other" line names two
  // of the other three, the notes the last.
  {
    Session s(dir_.path(), "");
    testing::FamilyBuilder b(*s.app->data);
    int third = b.person("QUILL", "Una", "F");
    int fourth = b.person("ROSS", "Ivy", "F");
    b.marry(f_.arthur, third);
    b.marry(f_.arthur, fourth);
    ASSERT_TRUE(s.app->commit().ok());
  }
  std::vector<std::string> lines =
      testing::report_lines(run(typed_slots({f_.arthur_nora}) + "{F3}{Enter}{Esc}"));
  EXPECT_NE(from(lines[15], 17).find("  (See Notes)"), std::string::npos);
  EXPECT_EQ(from(lines[15], 17).substr(0, 21), "Other Wives   :   2. ");
  const int notes = 5 + 11 + 10 + 4 + 24 + 5;
  EXPECT_EQ(from(lines[notes + 1], 17), notes_line("Arthur ASHBY-0027", "OthMarr:"));
  EXPECT_EQ(from(lines[notes + 2], 52).substr(0, 12), "OthMarr: 4. ");
  EXPECT_EQ(from(lines[notes + 2], 17).substr(0, 35), std::string(35, ' '));
  EXPECT_EQ(testing::used_width(lines[notes + 3]), 0);
}

}  // namespace
}  // namespace kledg
