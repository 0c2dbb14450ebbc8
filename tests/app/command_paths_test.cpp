// Where the command line's paths lead: files given to import and export are where the
// command was typed ("-" for export is standard output), -C DIR names the directory of
// oft.cfg, --sample and import make their directory, and --version names the version the home
// screen shows.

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

TEST(CommandPathsTest, ImportMakesItsDirectory) {
  TempDir here;
  TempDir base;
  testing::write_file(here.path() + "one.ged",
                      "0 HEAD\n1 GEDC\n2 VERS 5.5\n1 CHAR ASCII\n"
                      "0 @I1@ INDI\n1 NAME John /SMITH/\n0 TRLR\n");
  const std::string dir = base.path() + "new/ledger";
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir, "import", "one.ged"}, &out, &err, here.path()), 0) << err;
  ASSERT_EQ(run_kledg_args({"-C", dir, "dump", "individ"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("SMITH^John"), std::string::npos) << out;
  // A file that cannot be read makes nothing.
  EXPECT_EQ(
      run_kledg_args({"-C", base.path() + "other", "import", "none.ged"}, &out, &err, here.path()),
      1);
  EXPECT_FALSE(std::filesystem::exists(base.path() + "other/individ.dat"));
}

TEST(CommandPathsTest, ExportToDashWritesStandardOutput) {
  TempDir here;
  TempDir data;
  testing::DiskDataSet d(data.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  for (const char* version : {"", "--gedcom7"}) {
    SCOPED_TRACE(version);
    std::vector<std::string> args = {"-C", data.path(), "export"};
    if (*version != '\0') args.push_back(version);
    args.push_back("-");
    std::string out, err;
    ASSERT_EQ(run_kledg_args(args, &out, &err, here.path()), 0) << err;
    EXPECT_EQ(out.rfind("0 HEAD", 0), 0u) << out;
    EXPECT_NE(out.find("1 NAME John /SMITH/"), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with("0 TRLR\n") || out.ends_with("0 TRLR\r\n")) << out;
    EXPECT_EQ(out.find("1 FILE"), std::string::npos) << out;
    // The summary goes to standard error, and no file is made.
    EXPECT_EQ(err, "Exported 1 individual and 0 families to standard output.\n");
    EXPECT_TRUE(std::filesystem::is_empty(here.path()));
  }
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
