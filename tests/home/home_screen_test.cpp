// The home screen, run in the real program on the script terminal and compared with golden
// screens.

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg;
using testing::screen_line;
using testing::TempDir;

// The name column (15-46) of home screen line k (1-14), without trailing blanks.
std::string name_on_line(const std::string& screen, int k) {
  std::string row = screen_line(screen, 9 + k);
  // Columns are characters; the name area is plain ASCII in these tests.
  std::string name = row.size() >= 46 ? row.substr(14, 32) : std::string();
  return std::string(rtrim_blanks(name));
}

// A family: key individual with spouse, both parents and n children.
void make_family(DiskDataSet& d, int children) {
  auto& b = d.build();
  int john = b.person("SMITH", "John Henry", "M", "12 MAR 1850", "03 JAN 1920");
  int mary = b.person("JONES", "Mary", "F", "05 JUN 1852");
  int father = b.person("SMITH", "William", "M", "01 JAN 1820");
  int mother = b.person("BROWN", "Ann", "F");
  b.marry(father, mother, {john});
  int first = 0;
  for (int c = 1; c <= children; ++c) {
    int rin = b.person("SMITH", "Child" + std::to_string(c), c % 2 ? "M" : "F",
                       "01 JAN " + std::to_string(1870 + c));
    if (c == 1) first = rin;
  }
  if (children > 0) {
    b.marry_with(john, mary, first, children);
  } else {
    b.marry(john, mary);
  }
  b.user("The Smith Family History", "Jane Q. Researcher");
  d.save();
}

TEST(HomeScreenTest, EmptyDataSetShowsAddIndividualOnly) {
  TempDir dir;
  DiskDataSet(dir.path()).save();
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  testing::expect_golden("home/empty.txt", r.screen);
  EXPECT_EQ(name_on_line(r.screen, 1), "--Add Individual--");
  for (int k = 2; k <= 14; ++k) EXPECT_EQ(name_on_line(r.screen, k), "") << "line " << k;
}

TEST(HomeScreenTest, FamilyGroupWithChildren) {
  TempDir dir;
  DiskDataSet d(dir.path());
  make_family(d, 3);
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  testing::expect_golden("home/family.txt", r.screen);
  testing::expect_golden("home/family.attrs", r.attrs);
}

TEST(HomeScreenTest, UnknownSexHasNoAddSpouseAndNoAddChild) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("DOE", "Pat", "?");
  d.save();
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  testing::expect_golden("home/sex_unknown.txt", r.screen);
  EXPECT_EQ(name_on_line(r.screen, 1), "Pat DOE");
  EXPECT_EQ(name_on_line(r.screen, 2), "");
  EXPECT_EQ(name_on_line(r.screen, 3), "----Add Father----");
  EXPECT_EQ(name_on_line(r.screen, 4), "----Add Mother----");
  EXPECT_EQ(name_on_line(r.screen, 5), "");
}

TEST(HomeScreenTest, NoSpouseMeansNoAddChild) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("DOE", "", "F");
  d.save();
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(name_on_line(r.screen, 1), "DOE");  // no given names: the surname alone
  EXPECT_EQ(name_on_line(r.screen, 2), "----Add Spouse----");
  EXPECT_EQ(name_on_line(r.screen, 5), "");
}

TEST(HomeScreenTest, PagingThroughChildren) {
  struct Case {
    int children;
    const char* golden;
    std::string line5;  // line 5 on the second page
    std::string line6;
  } cases[] = {
      {3, "home/page2_3_children.txt", "", ""},
      {10, "home/page2_10_children.txt", "----Add Child-----", ""},
      {13, "home/page2_13_children.txt", "Child11 SMITH", "Child12 SMITH"},
      {20, "home/page2_20_children.txt", "Child11 SMITH", "Child12 SMITH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.children) + " children");
    TempDir dir;
    DiskDataSet d(dir.path());
    make_family(d, c.children);
    auto r = run_kledg(dir.path(), "{PgDn}");
    ASSERT_EQ(r.status, 0) << r.err;
    testing::expect_golden(c.golden, r.screen);
    EXPECT_EQ(name_on_line(r.screen, 5), c.line5);
    EXPECT_EQ(name_on_line(r.screen, 6), c.line6);
    EXPECT_EQ(screen_line(r.screen, 14).substr(0, 11), "  Child 11:");
    if (c.children == 20) {
      EXPECT_EQ(name_on_line(r.screen, 14), "Child20 SMITH");
    }
    // PgUp goes back to the first ten.
    auto back = run_kledg(dir.path(), "{PgDn}{PgUp}");
    EXPECT_EQ(screen_line(back.screen, 14).substr(0, 11), "  Child  1:");
  }
}

TEST(HomeScreenTest, ChangingTheKeyIndividual) {
  TempDir dir;
  DiskDataSet d(dir.path());
  make_family(d, 3);
  struct Case {
    const char* keys;
    const char* key_name;
    const char* spouse;
  } cases[] = {
      {"s", "Mary JONES", "John Henry SMITH"},
      {"S", "Mary JONES", "John Henry SMITH"},
      {"f", "William SMITH", "Ann BROWN"},
      {"m", "Ann BROWN", "William SMITH"},
      {"{Down}{Down}{Down}{Down}{Down}c", "Child2 SMITH", "----Add Spouse----"},
      {"c{Esc}", "John Henry SMITH", "Mary JONES"},  // off a child line: the child list
      {"c{Down}{Enter}", "Child2 SMITH", "----Add Spouse----"},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}c", "John Henry SMITH", "Mary JONES"},
      {"sf", "Mary JONES", "John Henry SMITH"},  // no father: the family stays
      {"fs", "Ann BROWN", "William SMITH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = run_kledg(dir.path(), c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(name_on_line(r.screen, 1), c.key_name);
    EXPECT_EQ(name_on_line(r.screen, 2), c.spouse);
  }
}

// Ctrl-X asks, and Ctrl-C, which a terminal in raw mode passes on as a key, asks the same.
TEST(HomeScreenTest, ExitAsksAndEndsOnlyOnY) {
  for (const std::string key : {"{Ctrl-X}", "{Ctrl-C}"}) {
    SCOPED_TRACE(key);
    TempDir dir;
    auto no = run_kledg(dir.path(), key + "n{Down}");
    ASSERT_EQ(no.status, 0) << no.err;
    EXPECT_NE(no.screens.find("Exit to DOS (Y/N)?:"), std::string::npos) << "window text";
    EXPECT_EQ(no.screen.find("Exit to DOS"), std::string::npos) << "the window is closed";
    // Still on the home screen after "n": three waits (home, exit window, home) and the last.
    std::string sep(80, '=');
    auto count = [&](const std::string& s) {
      size_t n = 0;
      for (size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count(no.screens), 4u);
    auto yes = run_kledg(dir.path(), key + "y{Down}{Down}");
    ASSERT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(count(yes.screens), 2u);  // the home screen and the exit window, then the end
    EXPECT_NE(yes.screen.find("Exit to DOS (Y/N)?:"), std::string::npos);
  }
}

TEST(HomeScreenTest, AttributesOfTitleCommandBarKeyLineAndBar) {
  TempDir dir;
  DiskDataSet d(dir.path());
  make_family(d, 1);
  auto r = run_kledg(dir.path(), "{Down}");
  ASSERT_EQ(r.status, 0) << r.err;
  auto at = [&](int row, int col) { return screen_line(r.attrs, row).substr((col - 1) * 2, 2); };
  EXPECT_EQ(at(2, 3), "0f");    // report title white on black
  EXPECT_EQ(at(3, 3), "07");    // user name grey
  EXPECT_EQ(at(2, 64), "0b");   // program name light cyan
  EXPECT_EQ(at(3, 68), "03");   // version cyan
  EXPECT_EQ(at(6, 3), "70");    // command bar black on grey
  EXPECT_EQ(at(10, 2), "1e");   // "Key Indiv" yellow on blue
  EXPECT_EQ(at(12, 5), "17");   // body light grey on blue
  EXPECT_EQ(at(25, 1), "03");   // key line cyan on black
  EXPECT_EQ(at(25, 8), "0e");   // "Key Ind" yellow
  EXPECT_EQ(at(25, 17), "0d");  // S of Spouse light magenta
  EXPECT_EQ(at(25, 18), "03");
  EXPECT_EQ(at(11, 15), "70");  // the bar on line 2 after Down
  EXPECT_EQ(at(10, 15), "17");
}

}  // namespace
}  // namespace kledg

namespace kledg {
namespace {

// The family maintenance keys of the home screen reach their windows, and what they change
// reaches the disk.
TEST(HomeScreenTest, MaintenanceKeysOpenTheirWindows) {
  TempDir dir;
  DiskDataSet d(dir.path());
  make_family(d, 3);
  struct Case {
    const char* keys;
    const char* shows;
  } cases[] = {
      {"o", "MULTIPLE MARRIAGES FOR"},
      {"t", "FAMILY TREE"},
      {"{Down}{Down}{Down}{Down}{Del}", "Child1 SMITH"},
      {"{F3}{Down}{Down}{Enter}", "Enter MRIN"},
      {"{Ctrl-N}", "NOTES FOR : John Henry SMITH"},
      {"{F3}{Down}{Enter}", "NOTES FOR : John Henry SMITH"},
      {"{F7}{Enter}{Enter}", "SEARCH Individual Names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = run_kledg(dir.path(), c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.screen.find(c.shows), std::string::npos) << r.screen;
  }
}

TEST(HomeScreenTest, DelOnAChildDeletesItAfterY) {
  TempDir dir;
  DiskDataSet d(dir.path());
  make_family(d, 3);
  auto r = run_kledg(dir.path(), "{Down}{Down}{Down}{Down}{Del}y");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(name_on_line(r.screen, 5), "Child2 SMITH") << r.screen;
  EXPECT_EQ(name_on_line(r.screen, 7), "----Add Child-----");
  // Del on the key individual does nothing.
  auto key = run_kledg(dir.path(), "{Del}");
  EXPECT_EQ(name_on_line(key.screen, 1), "John Henry SMITH");
  EXPECT_EQ(key.screen, run_kledg(dir.path(), "").screen);
}

}  // namespace
}  // namespace kledg
