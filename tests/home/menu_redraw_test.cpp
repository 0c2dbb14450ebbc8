// The home screen behind the menus shows what each menu command left, and the bar and page go
// back to the key individual and children 1-10 when the command shows another family.

#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg;
using testing::screen_line;
using testing::TempDir;

constexpr int kFirstLineRow = 10;  // the key individual's line; children 1-10 on rows 14-23

// The screen line (1-14) the selection bar (black on light grey, columns 15-46) is on, read
// from the attributes where no menu covers it; 0 when none.
int bar_line(const std::string& attrs) {
  for (int line = 1; line <= 14; ++line) {
    std::string row = screen_line(attrs, kFirstLineRow + line - 1);
    for (int col = 15; col <= 46; ++col) {
      if (row.substr((col - 1) * 2, 2) == "70") return line;
    }
  }
  return 0;
}

// SMITH John and JONES Mary with twelve children, so there is a page 2.
void big_family(const std::string& dir) {
  DiskDataSet d(dir);
  auto& b = d.build();
  int john = b.person("SMITH", "John", "M", "01 JAN 1850");
  int mary = b.person("JONES", "Mary", "F");
  int first = 0;
  for (int i = 1; i <= 12; ++i) {
    int kid = b.person("SMITH", "Kid" + std::to_string(i), "M");
    if (i == 1) first = kid;
  }
  b.marry_with(john, mary, first, 12);
  d.save();
}

testing::RunResult run(const std::string& dir, const std::string& keys) {
  testing::RunResult r = run_kledg(dir, keys);
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

TEST(MenuRedrawTest, AddIndividualWithoutLinksShowsTheNewPersonOnPageOneWithTheBarOnThem) {
  TempDir dir;
  big_family(dir.path());
  // Page 2, bar on child 12; F3, Add Individual [No Links] (below the separator).
  std::string keys =
      "{PgDn}{Down}{Down}{Down}{Down}{Down}{Down}{F3}{Down}{Down}{Down}{Enter}"
      "MNEW{Enter}Person{Enter}{Esc}";
  testing::RunResult r = run(dir.path(), keys);
  EXPECT_NE(screen_line(r.screen, kFirstLineRow).find("Person NEW"), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 14).find("Child  1"), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("Child 11"), std::string::npos) << r.screen;
  EXPECT_EQ(bar_line(r.attrs), 1) << r.attrs;
}

TEST(MenuRedrawTest, DeleteIndividualFromTheMenuRedrawsTheFamilyBehindIt) {
  TempDir dir;
  big_family(dir.path());
  // Bar on child 1 (line 5), F3, Delete Individual (the seventh line), answer Y.
  testing::RunResult r = run(dir.path(), "{Down}{Down}{Down}{Down}{F3}{End}{Up}{Enter}Y");
  // The Edit menu is open again and the home screen behind it has lost Kid1.
  EXPECT_NE(r.screen.find("Delete Individual [RIN]"), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("M Kid1 "), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 23).find("Child 10: M Kid11 SMITH"), std::string::npos)
      << r.screen;
}

TEST(MenuRedrawTest, EmptyDataFilesResetsTheBarBehindTheMenu) {
  TempDir dir;
  big_family(dir.path());
  // Bar on child 3 (line 7), F2, Empty Data Files, confirm.
  testing::RunResult r =
      run(dir.path(), "{Down}{Down}{Down}{Down}{Down}{Down}{F2}{Down}{Down}{Enter}Y{Enter}");
  ASSERT_NE(r.screen.find("Empty Data Files"), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("SMITH"), std::string::npos) << r.screen;
  EXPECT_EQ(bar_line(r.attrs), 1) << r.attrs;
}

}  // namespace
}  // namespace kledg
