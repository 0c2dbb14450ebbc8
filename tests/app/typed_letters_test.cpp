// Letters that code page 437 lacks, typed into the real program: they are stored as their base
// letter, the bottom row says so once, and a character with no stand-in is beeped at.

#include <gtest/gtest.h>

#include <string>

#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::screen_line;
using testing::TempDir;

// The screens of a --screens-out file, each without its closing line of "=".
std::vector<std::string> split_screens(const std::string& screens) {
  std::vector<std::string> out;
  const std::string rule = std::string(80, '=') + "\n";
  size_t at = 0;
  for (size_t end; (end = screens.find(rule, at)) != std::string::npos; at = end + rule.size()) {
    out.push_back(screens.substr(at, end - at));
  }
  return out;
}

TEST(TypedLettersTest, LettersOutsideTheCodePageAreStoredAsTheirBaseLetterAndNoticedOnce) {
  TempDir dir;
  // On an empty data set Enter adds the key individual; € has no stand-in and is beeped at.
  testing::RunResult r = run_kledg(dir.path(), "{Enter}MWIŚNIEWSKI{Enter}Łuk€asz{Enter}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "dump", "individ", "--json"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("\"NAME\":\"WISNIEWSKI^Lukasz\""), std::string::npos) << out;

  // Screens: 0 home, 1 editor at the sex, 2 at the surname, then one per letter typed.
  std::vector<std::string> screens = split_screens(r.screens);
  const std::string notice =
      " Typed as \"S\": the data files hold only the letters of code page 437";
  int noticed = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    std::string bottom = screen_line(screens[i], 25);
    if (bottom.find("Typed as") == std::string::npos) continue;
    ++noticed;
    // Shown at the wait right after the letter came in, and at no other.
    if (bottom.rfind(notice, 0) == 0) {
      EXPECT_NE(screens[i].find("Surname: WIS "), std::string::npos) << screens[i];
    } else {
      EXPECT_EQ(bottom.rfind(" Typed as \"L\"", 0), 0u) << bottom;
      EXPECT_NE(screens[i].find("Given name: L "), std::string::npos) << screens[i];
    }
  }
  EXPECT_EQ(noticed, 2);
}

TEST(TypedLettersTest, KeytestNamesTheStandInAndTheTypedCharacter) {
  TempDir dir;
  std::string script = "Ł{Ctrl-X}";
  testing::RunResult r = run_kledg(dir.path(), script, {"--keytest"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.screen.find("L  (typed U+0141, which code page 437 lacks)"), std::string::npos)
      << r.screen;
}

}  // namespace
}  // namespace kledg
