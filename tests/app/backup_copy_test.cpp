// A copy of a data directory, made as the README's Backup section says (the whole directory
// copied while no program runs), is a data set of its own: the program, an import, an undo and
// a repair in the copy change the copy only. An oft.cfg that still names another directory by
// its absolute path, beside a data set of its own, is followed, and that is said.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "store/config.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg;
using testing::run_kledg_args;
using testing::screen_line;
using testing::TempDir;

// Every file of a directory with its bytes.
std::map<std::string, std::string> files_of(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = read_file(entry.path().string());
  }
  return files;
}

void copy_directory(const std::string& from, const std::string& to) {
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// oft.cfg of dir naming data_dir, as versions that stored the absolute path wrote it.
void name_data_dir(const std::string& dir, const std::string& data_dir) {
  RealFileSystem fs;
  Config config(fs, dir.substr(0, dir.size() - 1));
  ASSERT_TRUE(config.load().ok());
  config.dr.F1 = data_dir;
  config.save();
  ASSERT_TRUE(config.commit().ok());
}

int run(const std::vector<std::string>& args, std::string* out, std::string* err) {
  return run_kledg_args(args, out, err);
}

TEST(BackupCopyTest, ACopyOfTheDataDirectoryChangesOnlyItself) {
  TempDir base;
  const std::string original = base.path() + "a/";
  const std::string copy = base.path() + "b/";
  std::string out, err;
  ASSERT_EQ(run({"-C", original, "--sample"}, &out, &err), 0) << err;
  ASSERT_EQ(run({"-C", original, "export", base.path() + "family.ged"}, &out, &err), 0) << err;
  copy_directory(original, copy);
  const auto before = files_of(original);

  // A new individual typed in the copy, an import undone, a repair.
  testing::RunResult r = run_kledg(copy, "{F3}{Down}{Down}{Down}{Enter}MTEST{Enter}X{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(run({"-C", copy, "import", base.path() + "family.ged"}, &out, &err), 0) << err;
  ASSERT_EQ(run({"-C", copy, "undo"}, &out, &err), 0) << err;
  EXPECT_EQ(run({"-C", copy, "check", "--repair"}, &out, &err), 0) << out << err;

  EXPECT_EQ(files_of(original), before) << "the original was changed";
  ASSERT_EQ(run({"-C", copy, "dump", "individ"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("TEST^X"), std::string::npos) << out;
  ASSERT_EQ(run({"-C", copy, "dump", "config"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("F1=./\t"), std::string::npos) << out;
}

TEST(BackupCopyTest, AnOlderConfigurationNamingAnotherDirectoryIsFollowedAndSaidSo) {
  TempDir base;
  const std::string original = base.path() + "a/";
  const std::string copy = base.path() + "b/";
  std::string out, err;
  ASSERT_EQ(run({"-C", original, "--sample"}, &out, &err), 0) << err;
  copy_directory(original, copy);
  name_data_dir(copy, original);
  const std::string notice = "Opened " + original + " (oft.cfg names it), not the data set here";

  // A verb says it on standard error, once.
  ASSERT_EQ(run({"-C", copy, "check"}, &out, &err), 0) << err;
  EXPECT_EQ(err, "kledg: " + notice + "\n");
  // The program says it on its bottom row until the first key.
  testing::RunResult r = run_kledg(copy, "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(screen_line(r.screen, 25).find(notice), std::string::npos) << r.screen;
  EXPECT_NE(r.screen.find("Dir:" + original), std::string::npos) << r.screen;
  r = run_kledg(copy, "{Down}");
  EXPECT_NE(screen_line(r.screen, 25).find("Change Key Ind:"), std::string::npos) << r.screen;

  // Nothing is said where the configuration's own directory holds no data set (a directory
  // of configuration only), nor once the directory named is its own.
  TempDir settings;
  name_data_dir(settings.path(), original);
  ASSERT_EQ(run({"-C", settings.path(), "check"}, &out, &err), 0) << err;
  EXPECT_EQ(err, "");
  name_data_dir(copy, copy);
  r = run_kledg(copy, "");
  EXPECT_EQ(screen_line(r.screen, 25).find("Opened"), std::string::npos) << r.screen;
  // Its own directory named by its path is stored as "./" from then on.
  ASSERT_EQ(run({"-C", copy, "dump", "config"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("F1=./\t"), std::string::npos) << out;
}

}  // namespace
}  // namespace kledg
