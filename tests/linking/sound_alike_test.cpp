// The name search's sound-alike list: F2 lists the surnames that sound like the typed one, Enter
// takes one as the name search would, F2 or Esc goes back to the alphabetical list.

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

void build(const std::string& dir) {
  DiskDataSet disk(dir);
  auto& f = disk.build();
  f.person("JONES", "John", "M");
  f.person("SMITH", "Ann", "F");
  f.person("SCHMIDT", "Karl", "M");
  f.person("SMYTHE", "Tom", "M");
  f.person("SANDS", "Sam", "M");
  disk.save();
}

TEST(SoundAlikeTest, SmytheFindsSmithAndSchmidt) {
  TempDir dir;
  build(dir.path());
  auto r = run_kledg(dir.path(), "NSMYTHE{F2}");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.screen.find("SOUNDS LIKE SMYTHE (S530)"), std::string::npos) << r.screen;
  // In name order, and nobody else.
  EXPECT_NE(screen_line(r.screen, 10).find("3 Karl SCHMIDT"), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 11).find("2 Ann SMITH"), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 12).find("4 Tom SMYTHE"), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("SANDS"), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("JONES"), std::string::npos) << r.screen;

  // Enter on the second row makes Ann SMITH the key individual.
  auto chosen = run_kledg(dir.path(), "NSMYTHE{F2}{Down}{Enter}");
  EXPECT_NE(screen_line(chosen.screen, 10).find("Ann SMITH"), std::string::npos) << chosen.screen;

  // F2 again is the alphabetical list as it was.
  EXPECT_EQ(run_kledg(dir.path(), "NSMYTHE{F2}{F2}").screen,
            run_kledg(dir.path(), "NSMYTHE").screen);
  EXPECT_EQ(run_kledg(dir.path(), "NSM{F2}{Esc}").screen, run_kledg(dir.path(), "NSM").screen);
}

TEST(SoundAlikeTest, NothingTypedTakesTheSurnameUnderTheBar) {
  TempDir dir;
  build(dir.path());
  // The first row of the alphabetical list is JONES: only he sounds like JONES.
  auto r = run_kledg(dir.path(), "N{F2}");
  EXPECT_NE(r.screen.find("SOUNDS LIKE JONES (J520)"), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 10).find("1 John JONES"), std::string::npos) << r.screen;
  auto none = run_kledg(dir.path(), "N1{F2}");
  EXPECT_NE(none.screen.find("No surname sounds like it."), std::string::npos) << none.screen;
}

// DAVIS after DAVIES, the last surname: the list refuses the final S, yet the sound-alike list
// searches DAVIS (D120), not DAVI (D100).
TEST(SoundAlikeTest, SearchesWhatWasTypedThoughTheListRefusedIt) {
  TempDir dir;
  {
    DiskDataSet disk(dir.path());
    auto& f = disk.build();
    f.person("ADAMS", "Abe", "M");
    f.person("DAVIES", "Dai", "M");
    f.person("DAVE", "Dora", "F");
    disk.save();
  }
  auto r = run_kledg(dir.path(), "NDavis{F2}");
  EXPECT_NE(r.screen.find("SOUNDS LIKE Davis (D120)"), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 10).find("2 Dai DAVIES"), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("DAVE"), std::string::npos) << r.screen;
  // Backspace takes back what the list shows: DAV, which sounds like DAVE.
  auto back = run_kledg(dir.path(), "NDavis{Bksp}{F2}");
  EXPECT_NE(back.screen.find("SOUNDS LIKE Dav (D100)"), std::string::npos) << back.screen;
  EXPECT_NE(screen_line(back.screen, 10).find("3 Dora DAVE"), std::string::npos) << back.screen;
  EXPECT_EQ(back.screen.find("DAVIES"), std::string::npos) << back.screen;
}

}  // namespace
}  // namespace kledg
