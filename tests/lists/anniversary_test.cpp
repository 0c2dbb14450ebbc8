// The anniversary list with and without the deceased, compared with golden report files and
// checked where each rule shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lists/calendar_fixture.h"
#include "lists/lists.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::CalendarFixture;
using testing::cols;
using testing::ListFixture;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

constexpr int kPageLines = 78;  // header 9, body 66, footer 3
constexpr int kHeaderLines = 9;
constexpr int kBodyLines = 66;

// One detail line of the report: the MRIN read from it and the whole line, kept for column checks
// and failure messages.
struct Listed {
  int mrin;
  std::string line;
};

// run() has to come first in a test: it produces the report and fills the members below it, which
// expect_date_order and the husband-only check read. listed and find work on the report alone.
class AnniversaryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::build_list_fixture(dir_.path()); }

  std::string run(const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure(&s.app->config.dr);
    // The extra marriages are added to the open Session before the two lookups below, so that
    // husband_only_ and anniv_ cover them too.
    testing::add_calendar_cases(*s.app->data);
    husband_only_ = testing::first_husband_only_marriage(*s.app->data);
    // MRINs count from 1 to count() inclusive. The dates are taken from the records, so the order
    // of the report is checked against the data and not against its own text.
    for (int n = 1; n <= s.app->data->mar.count(); ++n) anniv_[n] = s.app->data->mar.at(n).ANNIV;
    ANNIVERS(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "annivers.rpt");
  }

  static std::vector<Listed> listed(const std::string& bytes) {
    std::vector<Listed> out;
    std::vector<std::string> lines = testing::report_lines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int in_page = static_cast<int>(i % kPageLines);
      if (in_page < kHeaderLines || in_page >= kHeaderLines + kBodyLines) continue;
      const std::string mrin = cols(lines[i], 19, 4);
      if (mrin != "    ") out.push_back({std::stoi(mrin), lines[i]});
    }
    return out;
  }
  // Returns null when the marriage is not listed. The pointer goes into the given list and is good
  // only as long as that list is.
  static const Listed* find(const std::vector<Listed>& list, int mrin) {
    for (const Listed& l : list) {
      if (l.mrin == mrin) return &l;
    }
    return nullptr;
  }
  // January 1 first; MRINs in order on the same day.
  void expect_date_order(const std::vector<Listed>& list) {
    // Starting at 1 lets an empty list or a single line pass. Both comparisons are strict in the
    // end, so the same marriage on two lines in a row fails as well.
    for (size_t i = 1; i < list.size(); ++i) {
      const int before = list[i - 1].mrin;
      const int mrin = list[i].mrin;
      EXPECT_TRUE(anniv_[before] < anniv_[mrin] ||
                  (anniv_[before] == anniv_[mrin] && before < mrin))
          << list[i].line;
    }
  }

  TempDir dir_;
  // A fixed clock for the whole test: the date in the page header and the years married, 119 for a
  // wedding in 1875, would otherwise depend on the day of the run.
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  std::string screen_;
  size_t keys_left_ = 0;
  int husband_only_ = 0;
  std::map<int, int> anniv_;
};

void expect_pages(const std::string& bytes, int pages) {
  std::vector<std::string> lines = testing::report_lines(bytes);
  // The line count is asserted because the loop below indexes up to 77 lines past the top of each
  // page.
  ASSERT_EQ(lines.size(), static_cast<size_t>(pages * kPageLines));
  // Two numbers of eight columns and the closing null. Two pages give "     156       2".
  char summary[17];
  std::snprintf(summary, sizeof summary, "%8d%8d", pages * kPageLines, pages);
  EXPECT_EQ(bytes.substr(0, 16), summary);
  for (int page = 1; page <= pages; ++page) {
    const int top = (page - 1) * kPageLines;
    // The literal is split because a hex escape takes in every hex digit after it: "\x1bE" would
    // be read as one number, not as Esc and an E. The same goes for the 0 here and the F further
    // down.
    EXPECT_EQ(cols(lines[top], 1, 14),
              "  \x1b@\x1bR\x03\x1b"
              "E\x12\x1b"
              "0  ");
    EXPECT_EQ(cols(lines[top + 1], 15, 50), "            The Example Family Records            ");
    EXPECT_EQ(cols(lines[top + 2], 31, 16), "ANNIVERSARY LIST");
    EXPECT_EQ(cols(lines[top + 3], 1, 6),
              "  \x1b"
              "F\x0f ");
    EXPECT_EQ(cols(lines[top + 4], 83, 17), "Date: DEC 21,1994");
    EXPECT_EQ(lines[top + 5], std::string(140, ' '));
    EXPECT_EQ(cols(lines[top + 6], 87, 13), "Wedding Years");
    EXPECT_EQ(cols(lines[top + 7], 19, 81),
              "MRIN  RIN  Husband                    RIN  Wife                     Anniver  Marr");
    EXPECT_EQ(cols(lines[top + 8], 18, 84), " " + std::string(82, '=') + " ");
    EXPECT_EQ(cols(lines[top + 75], 18, 84), " " + std::string(82, '-') + " ");
    EXPECT_EQ(cols(lines[top + 76], 20, 45), "D - indicates at least one spouse is deceased");
    // 26 blanks, 7 characters of "Page   ", one digit and a blank make up the 35 columns, so this
    // check holds for page numbers up to 9.
    EXPECT_EQ(cols(lines[top + 76], 65, 35),
              std::string(26, ' ') + "Page   " + std::to_string(page) + " ");
    EXPECT_EQ(cols(lines[top + 77], 1, 30), "\f\x1b@\x1bR\x03" + std::string(24, ' '));
  }
}

TEST_F(AnniversaryTest, LivingCouplesOnly) {
  const std::string bytes = run("{F3}{Enter}{Esc}");
  testing::expect_golden("lists/anniversary.rpt", bytes);
  testing::expect_golden("lists/anniversary_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  expect_pages(bytes, 1);
  std::vector<Listed> list = listed(bytes);
  ASSERT_EQ(list.size(), static_cast<size_t>(CalendarFixture::kLivingAnniversaries));
  expect_date_order(list);
  // Column 95 holds the D just before the years; no line may have it while the deceased are left
  // out.
  for (const Listed& l : list) EXPECT_EQ(cols(l.line, 95, 1), " ") << l.line;
  // A day and month without a year: no years, and the "?"; listed first (14 FEB).
  EXPECT_EQ(list[0].mrin, CalendarFixture::kMarriageWithoutYear);
  // The line has the wedding day in columns 88-93, the years in 96-98 and the "?" in 99.
  EXPECT_EQ(cols(list[0].line, 19, 81), "   6   12 " + std::string("Benjamin BAKER") +
                                            std::string(13, ' ') + "  82 " + "Bertha BAKER" +
                                            std::string(14, ' ') + " 14 FEB     ?");
  // A couple whose husband died while the wife lives is left out.
  EXPECT_EQ(find(list, CalendarFixture::kHusbandDiedWifeLives), nullptr);
  EXPECT_EQ(find(list, ListFixture::kJohnMary), nullptr);
}

TEST_F(AnniversaryTest, WithTheDeceased) {
  // The answer is given in lower case here and as a capital in the next test; both have to bring
  // in the deceased.
  const std::string bytes = run("y{F3}{Enter}{Esc}");
  testing::expect_golden("lists/anniversary_deceased.rpt", bytes);
  expect_pages(bytes, 2);  // 71 = 66 + 5
  std::vector<Listed> list = listed(bytes);
  ASSERT_EQ(list.size(), static_cast<size_t>(CalendarFixture::kAnniversaries));
  expect_date_order(list);
  // Married 20 May 1875, both deceased: 119 years in 1994.
  EXPECT_EQ(cols(find(list, ListFixture::kJohnMary)->line, 19, 81),
            "   1    1 " + std::string("John Henry SMITH") + std::string(11, ' ') + "   2 " +
                "Mary JONES" + std::string(16, ' ') + " 20 MAY D119 ");
  // The husband died, the wife lives: marked.
  EXPECT_EQ(cols(find(list, CalendarFixture::kHusbandDiedWifeLives)->line, 88, 12), "04 JUN D146 ");
  int marked = 0;
  for (const Listed& l : list) marked += cols(l.line, 95, 1) == "D";
  // The marked couples must be exactly as many as the default list leaves out.
  EXPECT_EQ(marked, CalendarFixture::kAnniversaries - CalendarFixture::kLivingAnniversaries);
}

TEST_F(AnniversaryTest, CouplesWithoutBothSpousesOrADayAreNeverListed) {
  // The deceased are included, so none of these marriages can be missing merely because a spouse
  // has died.
  std::vector<Listed> list = listed(run("Y{F3}{Enter}{Esc}"));
  // Only a wife; only a husband, though dated; a marriage dated ABT 1890; a dissolved one.
  for (int mrin :
       {ListFixture::kRoseOnly, husband_only_, ListFixture::kJohnEmma, ListFixture::kDissolved}) {
    EXPECT_EQ(find(list, mrin), nullptr) << mrin;
  }
  // If no such marriage had been found, the number would be 0 and the check above would pass
  // without testing anything.
  EXPECT_GT(husband_only_, ListFixture::kDissolved);
  // The marriage does have a day on record, so it is the missing wife that keeps it off the list.
  EXPECT_EQ(anniv_[husband_only_], 705);
}

}  // namespace
}  // namespace kledg
