// Where the command line's paths lead: files given to import and export are where the
// command was typed, -C DIR names the directory of oft.cfg, --sample makes its directory, and
// --version names the version the home screen shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::screen_line;
using testing::TempDir;

TEST(CommandPathsTest, ImportAndExportFilesAreWhereTheCommandWasTyped) {
  TempDir here;
  TempDir data;
  testing::DiskDataSet d(data.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", data.path(), "export", "family"}, &out, &err, here.path()), 0)
      << err;
  EXPECT_TRUE(std::filesystem::exists(here.path() + "family.ged"));
  EXPECT_FALSE(std::filesystem::exists(data.path() + "family.ged"));
  EXPECT_EQ(out, "Exported 1 individual and 0 families to family.ged.\n");

  TempDir other;
  ASSERT_EQ(run_kledg_args({"-C", other.path(), "import", "family.ged"}, &out, &err, here.path()),
            0)
      << err;
  ASSERT_EQ(run_kledg_args({"-C", other.path(), "dump", "individ"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("SMITH^John"), std::string::npos) << out;
  // An absolute path stays as it is.
  ASSERT_EQ(run_kledg_args({"-C", data.path(), "export", other.path() + "abs.ged"}, &out, &err,
                           here.path()),
            0)
      << err;
  EXPECT_TRUE(std::filesystem::exists(other.path() + "abs.ged"));
}

TEST(CommandPathsTest, SampleCreatesItsDirectory) {
  TempDir base;
  const std::string dir = base.path() + "new/ledger";
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir, "--sample"}, &out, &err), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/individ.dat"));
  // Any other use of a missing directory is still refused.
  EXPECT_EQ(run_kledg_args({"-C", base.path() + "missing", "check"}, &out, &err), 1);
}

TEST(CommandPathsTest, VersionIsTheOneTheHomeScreenShows) {
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"--version"}, &out, &err), 0);
  ASSERT_EQ(out.rfind("kledg ", 0), 0u) << out;
  std::string version = out.substr(6, out.find('\n') - 6);
  TempDir dir;
  testing::RunResult r = run_kledg(dir.path(), "");
  EXPECT_NE(screen_line(r.screen, 3).find("Version " + version + " "), std::string::npos)
      << version << "\n"
      << r.screen;
}

}  // namespace
}  // namespace kledg
