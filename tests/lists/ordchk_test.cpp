// The ordinance check list: the order of the ancestors (a family without a husband, the 1000
// entries of the queue), the ordinance columns, and starting RINs that create nothing.

#include <gtest/gtest.h>

#include <cstdio>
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
using testing::DiskDataSet;
using testing::edit;
using testing::ScopedEnv;
using testing::Session;
using testing::set_marriage;
using testing::TempDir;

// A page: 9 header lines, 66 body lines, 3 footer lines.
constexpr int kPageLines = 78;

// RINs of the small family.
constexpr int kStart = 1;      // two marriages, every ordinance
constexpr int kWife = 2;       // the first marriage
constexpr int kUnmarried = 5;  // a child of the first marriage, christened only
constexpr int kMother = 8;     // the start's parents' family has no husband
constexpr int kGrandfather = 9;
constexpr int kGrandmother = 10;
constexpr int kGreatGrandfather = 11;  // his family has no wife

void set_ordinances(DataSet& d, int rin, const char* bap, const char* bap_temple, const char* end,
                    const char* end_temple, const char* seal, const char* seal_temple) {
  IND ind;
  d.ind.get(rin, &ind);
  ind.BAPDATE = bap;
  ind.BAPTEMP = bap_temple;
  ind.ENDDATE = end;
  ind.ENDTEMP = end_temple;
  ind.SEALDATE = seal;
  ind.SEALTEMP = seal_temple;
  d.ind.put(rin, ind);
}

void build_family(const std::string& dir) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  auto& b = disk.build();
  b.person("STARTER", "Sam", "M", "01 JAN 1880");
  b.person("FIRSTWIFE", "Fay", "F");
  b.person("STARTER", "Ann", "F");
  b.person("STARTER", "Bob", "M");
  b.person("STARTER", "Cy", "M");
  b.person("SECONDWIFE", "Sue", "F");
  b.person("STARTER", "Dee", "F");
  b.person("MOTHER", "Martha", "F");
  b.person("GRANDFATHER", "George", "M");
  b.person("GRANDMOTHER", "Greta", "F");
  b.person("WITHOUTAWIFEANDWITHALONGNAME", "Gideon", "M");
  set_ordinances(d, kStart, "01 JAN 1900", "SLC", "02 FEB 1910", "LOG", "03 MAR 1920", "");
  set_ordinances(d, 3, "", "", "", "", "", "");
  set_ordinances(d, 4, "", "", "", "", "", "MES");
  set_ordinances(d, 5, "", "", "", "", "05 MAY 1930", "SLC");
  set_ordinances(d, 7, "", "", "", "", "06 JUN 1940", "");
  int first = b.marry(kStart, kWife, {3, 4, 5});
  set_marriage(d, first, "10 OCT 1922", 0, "04 APR 1925", "SLC");
  b.marry(kStart, 6, {7});
  b.marry(0, kMother, {kStart});
  b.marry(kGrandfather, kGrandmother, {kMother});
  b.marry(kGreatGrandfather, 0, {kGrandfather});
  b.user("The Example Family Records", "A. Researcher");
  disk.save();
}

// Runs ORDCHK with a starting RIN typed into the dialog; returns the report file's bytes ("" when
// there is none).
std::string run(const std::string& dir, const std::string& rin, std::string* screen = nullptr) {
  Session s(dir, rin + "{F3}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  ORDCHK(*s.app);
  if (screen) *screen = s.screen();
  const std::string path = dir + "ordchk.rpt";
  return std::filesystem::exists(path) ? testing::read_file(path) : std::string();
}

// The RINs of the detail lines in the order they are listed.
std::vector<int> listed(const std::vector<std::string>& lines) {
  std::vector<int> rins;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int in_page = static_cast<int>(i % kPageLines);
    if (in_page < 9 || in_page >= 75) continue;
    const std::string rin = cols(lines[i], 9, 4);
    if (rin != "    ") rins.push_back(std::stoi(rin));
  }
  return rins;
}

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

TEST(OrdinanceCheckTest, AncestorsOfAnIndividualWhoseParentsHaveNoHusband) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build_family(dir.path());
  std::string screen;
  const std::string bytes = run(dir.path(), "1", &screen);
  testing::expect_golden("lists/ordchk_dialog.txt", screen);
  testing::expect_golden("lists/ordchk.rpt", bytes);
  EXPECT_EQ(bytes.substr(0, 16), "      78       1");
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), 78u);

  EXPECT_EQ(cols(lines[0], 1, 18), blanks(8) + "\x1b@\x1bR\x03\x1b" + "E\x12\x1b" + "0");
  EXPECT_EQ(cols(lines[1], 15, 50), "            The Example Family Records            ");
  EXPECT_EQ(cols(lines[2], 30, 20), "ORDINANCE CHECK LIST");
  EXPECT_EQ(cols(lines[3], 15, 50), "             Ancestors of Sam STARTER             ");
  EXPECT_EQ(cols(lines[4], 1, 11), blanks(8) + "\x1b" + "F\x0f");
  EXPECT_EQ(cols(lines[5], 104, 17), "Date: DEC 21,1994");
  EXPECT_EQ(cols(lines[6], 8, 123), " " + std::string(121, '=') + " ");
  EXPECT_EQ(cols(lines[8], 8, 123), " " + std::string(121, '-') + " ");
  EXPECT_EQ(cols(lines[75], 8, 123), " " + std::string(121, '=') + " ");
  EXPECT_EQ(cols(lines[76], 12, 30), "* Indicates Multiple marriages");
  EXPECT_EQ(cols(lines[76], 118, 9), "Page:   1");
  EXPECT_EQ(cols(lines[77], 1, 30), "\f\x1b@\x1bR\x03" + blanks(24));

  // The unknown father takes a place in the queue but gives no line; the mother's line goes on.
  EXPECT_EQ(listed(lines),
            (std::vector<int>{kStart, kMother, kGrandfather, kGrandmother, kGreatGrandfather}));
  // Two marriages: the first one's MRIN, "*", its sealing to spouse; the children of both:
  // the first sealing date found is the third child's, and 3 of 4 are sealed (a temple alone
  // counts).
  EXPECT_EQ(cols(lines[9], 9, 121),
            "   1 M Sam STARTER" + blanks(16) + "   1* " + "01 JAN 1900 SLC " + "02 FEB 1910 LOG " +
                "03 MAR 1920     " + "04 APR 1925 SLC " + "05 MAY 1930  3/ 4");
  // No sealing to spouse recorded; the one child's sealing to parents has a date only.
  EXPECT_EQ(cols(lines[10], 9, 121),
            "   8 F Martha MOTHER" + blanks(14) + "   3  " + blanks(64) + "03 MAR 1920  1/ 1");
  EXPECT_EQ(cols(lines[11], 9, 121),
            "   9 M George GRANDFATHER" + blanks(9) + "   4  " + blanks(64) + blanks(12) + " 0/ 1");
  // The name is cut to 26 columns (its given names were cut to fit the stored 32).
  EXPECT_EQ(cols(lines[13], 9, 40), "  11 M Gid WITHOUTAWIFEANDWITHALO    5  ");
  EXPECT_EQ(lines[14], blanks(140));
}

TEST(OrdinanceCheckTest, UnmarriedStartHasNoSealingToSpouse) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build_family(dir.path());
  std::vector<std::string> lines = testing::report_lines(run(dir.path(), "5"));
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(cols(lines[3], 15, 50), "             Ancestors of Cy STARTER              ");
  EXPECT_EQ(listed(lines), (std::vector<int>{kUnmarried, kStart, kWife, kMother, kGrandfather,
                                             kGrandmother, kGreatGrandfather}));
  EXPECT_EQ(cols(lines[9], 9, 121), "   5 M Cy STARTER" + blanks(17) + "   0  " + blanks(32) +
                                        "05 MAY 1930 SLC " + "---None---      " + blanks(12) +
                                        " 0/ 0");
  // The wife: no ordinances of her own, her marriage's sealing and children.
  EXPECT_EQ(cols(lines[11], 9, 121), "   2 F Fay FIRSTWIFE" + blanks(14) + "   1  " + blanks(48) +
                                         "04 APR 1925 SLC " + "05 MAY 1930  2/ 3");
}

// Ancestors numbered as in an ahnentafel: the father of k is 2k, the mother 2k + 1, ten
// generations (1023 individuals), so the queue's order is the RIN order.
void build_ancestor_tree(const std::string& dir) {
  DiskDataSet disk(dir);
  auto& b = disk.build();
  for (int k = 1; k <= 1023; ++k) {
    char given[16];
    std::snprintf(given, sizeof given, "No %04d", k);
    b.person("ANCESTOR", given, k % 2 ? "F" : "M");
  }
  edit(disk.data(), 1, [](IND& i) { i.SEX = "M"; });
  for (int k = 1; k <= 511; ++k) b.marry(2 * k, 2 * k + 1, {k});
  disk.save();
}

TEST(OrdinanceCheckTest, QueueStopsAtAThousandEntries) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build_ancestor_tree(dir.path());
  const std::string bytes = run(dir.path(), "1");
  // 1000 lines: 15 full pages of 66 and 10 on the 16th.
  EXPECT_EQ(bytes.substr(0, 16), "    1248      16");
  std::vector<int> rins = listed(testing::report_lines(bytes));
  ASSERT_EQ(rins.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(rins[static_cast<size_t>(i)], i + 1) << "entry " << i;
}

TEST(OrdinanceCheckTest, StartingRinOutsideTheFileCreatesNothing) {
  TempDir dir;
  build_family(dir.path());
  // (Nothing typed starts from the key individual, whom the entry offers.)
  for (const char* rin : {"0", "12", "32767"}) {
    SCOPED_TRACE(rin);
    Session s(dir.path(), std::string(rin) + "{F3}");
    // Where the keys run out: back in the dialog, not at the progress window's closing message.
    std::string at_end;
    s.term->set_on_exhausted([&] {
      if (at_end.empty()) at_end = s.screen();
    });
    ORDCHK(*s.app);
    EXPECT_NE(at_end.find("Enter beginning RIN:"), std::string::npos);
    EXPECT_EQ(at_end.find("Creating Report"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "ordchk.rpt"));
  }
  EXPECT_NE(run(dir.path(), "11"), "");
}

}  // namespace
}  // namespace kledg
