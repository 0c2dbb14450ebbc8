// The pull-down menus of the home screen, in the real program.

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

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DiskDataSet d(dir.path());
    int john = d.build().person("SMITH", "John", "M", "01 JAN 1850");
    int mary = d.build().person("JONES", "Mary", "F");
    int kid = d.build().person("SMITH", "Kid", "M");
    d.build().marry(john, mary, {kid});
    d.save();
  }
  testing::RunResult run(const std::string& keys) {
    auto r = run_kledg(dir.path(), keys);
    EXPECT_EQ(r.status, 0) << r.err;
    return r;
  }
  TempDir dir;
};

TEST_F(MenusTest, EachMenuWindow) {
  const char* keys[] = {"{F2}", "{F3}", "{F4}", "{F5}", "{F6}", "{F7}"};
  const char* golden[] = {"file", "edit", "rearrange", "print1", "print2", "utilities"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(keys[i]);
    testing::expect_golden(std::string("home/menu_") + golden[i] + ".txt", run(keys[i]).screen);
  }
}

TEST_F(MenusTest, AltAliasesOpenTheSameMenus) {
  const char* pairs[][2] = {{"{Alt-F}", "{F2}"},
                            {"{Alt-E}", "{F3}"},
                            {"{Alt-R}", "{F4}"},
                            {"{Alt-P}", "{F5}"},
                            {"{Alt-U}", "{F7}"}};
  for (auto& p : pairs) EXPECT_EQ(run(p[0]).screen, run(p[1]).screen) << p[0];
}

TEST_F(MenusTest, LeftAndRightWrapAndFKeysSwitch) {
  EXPECT_EQ(run("{F2}{Left}").screen, run("{F7}").screen);
  EXPECT_EQ(run("{F7}{Right}").screen, run("{F2}").screen);
  EXPECT_EQ(run("{F3}{Right}{Right}").screen, run("{F5}").screen);
  EXPECT_EQ(run("{F2}{F6}").screen, run("{F6}").screen);
  // Esc closes the menus and leaves the home screen as it was.
  EXPECT_EQ(run("{F4}{Esc}").screen, run("").screen);
}

TEST_F(MenusTest, BarSkipsSeparatorsAndHeadings) {
  auto attrs_of = [](const testing::RunResult& r, int row, int col) {
    return screen_line(r.attrs, row).substr((col - 1) * 2, 2);
  };
  // File: four choices, a separator, then "Exit to DOS" on the sixth line of the list.
  auto r = run("{F2}{Down}{Down}{Down}{Down}");
  EXPECT_NE(screen_line(r.screen, 13).find("Exit to DOS"), std::string::npos) << r.screen;
  EXPECT_EQ(attrs_of(r, 13, 13), "0f");
  EXPECT_EQ(attrs_of(r, 8, 13), "30");
  // Print1 starts below its heading; End goes to the last choice.
  auto p = run("{F5}{End}");
  EXPECT_NE(screen_line(p.screen, 18).find("Individual Form"), std::string::npos) << p.screen;
  EXPECT_EQ(attrs_of(p, 18, 45), "0f");
}

TEST_F(MenusTest, ExitToDosAsksTheExitQuestion) {
  auto r = run("{F2}{End}{Enter}");
  EXPECT_NE(r.screen.find("Exit to DOS (Y/N)?:"), std::string::npos) << r.screen;
  auto y = run("{F2}{End}{Enter}y{F2}");
  EXPECT_EQ(y.screens.find("F2-File", y.screens.rfind("Exit to DOS (Y/N)?:")), std::string::npos)
      << "the program ended on Y";
}

TEST_F(MenusTest, InsertChildOffAChildLineDoesNothingAndTheMenuStays) {
  // Insert Child is the sixth line of the Edit menu (after a separator).
  auto r = run("{F3}{Down}{Down}{Down}{Down}{Enter}");
  EXPECT_NE(r.screen.find("Insert Child"), std::string::npos) << "menu still open";
  EXPECT_EQ(run("{F3}{Down}{Down}{Down}{Down}{Enter}{Esc}").screen, run("").screen);
}

TEST_F(MenusTest, DeleteIndividualByRinAsksForTheRin) {
  auto r = run("{F3}{End}{Enter}");
  EXPECT_NE(r.screen.find("Enter RIN:"), std::string::npos) << r.screen;
  // RIN 0 and a RIN beyond the last record keep the window open; Esc goes back to the menu.
  auto again = run("{F3}{End}{Enter}0{Enter}99{Enter}");
  EXPECT_NE(again.screen.find("Enter RIN:"), std::string::npos);
  EXPECT_NE(run("{F3}{End}{Enter}{Esc}").screen.find("Delete Individual [RIN]"), std::string::npos);
}

TEST_F(MenusTest, DatabaseSearchMenu) {
  auto r = run("{F7}{Enter}");
  testing::expect_golden("home/menu_search.txt", r.screen);
  EXPECT_NE(run("{F7}{Enter}{Esc}").screen.find("GEDCOM Export"), std::string::npos)
      << "Esc goes back to the Utilities menu";
}

// F1 in a menu shows the help section of the choice under the bar; Esc goes back to the menu.
TEST_F(MenusTest, F1ShowsTheHelpOfTheChoiceUnderTheBar) {
  const struct {
    const char* keys;
    const char* heading;
  } cases[] = {
      {"{F2}{F1}", ".5 USER INFORMATION"},
      {"{F5}{Down}{F1}", ".14 AHNENTAFEL CHARTS"},
      {"{F7}{End}{F1}", ".39 GEDCOM EXPORT"},
      {"{F7}{Enter}{Down}{Down}{Down}{F1}", ".41 INDIVIDUAL PLACES SEARCH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = run(c.keys);
    EXPECT_NE(r.screen.find("HELP"), std::string::npos) << r.screen;
    EXPECT_NE(r.screen.find(c.heading), std::string::npos) << r.screen;
  }
  auto back = run("{F5}{Down}{F1}{Esc}");
  EXPECT_EQ(back.screen, run("{F5}{Down}").screen);
}

TEST_F(MenusTest, DriveAndDirectoryToANewDataSetShowsItsFirstFamily) {
  TempDir other;
  if (other.path().size() > 30) GTEST_SKIP() << "temporary directory name too long";
  // Move to child line, then change to a directory without data files.
  auto r = run("{Down}{Down}{Down}{Down}{F2}{Down}{Enter}" + other.path() + "{F9}{Enter}{Esc}");
  EXPECT_NE(screen_line(r.screen, 4).find(other.path()), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 10).find("--Add Individual--"), std::string::npos) << r.screen;
}

TEST_F(MenusTest, ToolsMenuOpensOnF8AndAltTAndJoinsTheRound) {
  auto r = run("{F8}");
  testing::expect_golden("home/menu_tools.txt", r.screen);
  EXPECT_EQ(run("{Alt-T}").screen, r.screen);
  // Row 6, the command bar, is drawn as it always is.
  EXPECT_EQ(screen_line(r.screen, 6), screen_line(run("").screen, 6));
  EXPECT_EQ(run("{F8}{Left}").screen, run("{F7}").screen);
  EXPECT_EQ(run("{F8}{Right}").screen, run("{F2}").screen);
  EXPECT_EQ(run("{F3}{F8}").screen, r.screen);
  EXPECT_EQ(run("{F8}{F4}").screen, run("{F4}").screen);
  EXPECT_EQ(run("{F8}{Esc}").screen, run("").screen);
}

TEST_F(MenusTest, ToolsChoiceRunsAndTheMenuComesBack) {
  auto r = run("{F8}{Enter}");
  EXPECT_NE(r.screen.find("DATE CHECK"), std::string::npos) << r.screen;
  EXPECT_EQ(run("{F8}{Enter}{Esc}").screen, run("{F8}").screen);
}

}  // namespace
}  // namespace kledg
