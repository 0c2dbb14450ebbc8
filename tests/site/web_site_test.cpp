// Tools menu "Web Site" through the real binary: the dialog writes the site into the directory
// typed, and a box says how many pages were written and where.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/small_family.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::TempDir;

TEST(WebSiteTest, F9WritesTheSiteAndTellsWhere) {
  TempDir dir;
  testing::make_small_family(dir.path());
  // Web Site is the fifth row of the Tools menu.
  testing::RunResult r =
      run_kledg(dir.path(), "{F8}{Down}{Down}{Down}{Down}{Enter}tree{Enter}Our family{F9}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.screen.find("Wrote 9 pages to tree."), std::string::npos) << r.screen;
  const std::string index = testing::read_file(dir.path() + "tree/index.html");
  EXPECT_NE(index.find("<h1>Our family</h1>"), std::string::npos);
}

TEST(WebSiteTest, ItsMistakesShowAfterMessages) {
  TempDir dir;
  testing::make_small_family(dir.path());
  struct Case {
    const char* keys;
    const char* message;
  };
  const Case cases[] = {
      {"{F8}{Down}{Down}{Down}{Down}{Enter}{Del}{Del}{Del}{Del}{F9}", "Enter the directory"},
      {"{F8}{Down}{Down}{Down}{Down}{Enter}{Enter}{Enter}X{F9}", "Living people shown is Y or N"},
      {"{F8}{Down}{Down}{Down}{Down}{Enter}own{F9}", "own is not empty and holds no site"},
  };
  std::filesystem::create_directories(dir.path() + "own");
  testing::write_file(dir.path() + "own/keep.txt", "mine");
  for (const Case& c : cases) {
    testing::RunResult r = run_kledg(dir.path(), c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.screen.find(c.message), std::string::npos) << c.keys << "\n" << r.screen;
  }
  EXPECT_EQ(testing::read_file(dir.path() + "own/keep.txt"), "mine");
}

}  // namespace
}  // namespace kledg
