// Symbolic links and a deleted lock file, through the real binary: no link in place of the
// journal, the undo history, the lock file, a data file or a temporary file ever leads a write
// out of the data directory, and a lock file deleted under a writer lets no second one in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "store/data_set.h"
#include "store/file_system.h"
#include "store/journal.h"
#include "store/lock.h"
#include "support/fixture.h"
#include "support/journal_bytes.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg_args;
using testing::TempDir;
using testing::write_file;

const std::string kVictimText = "my thesis, not a data file\n";

void make_family(const std::string& dir) {
  testing::DiskDataSet d(dir);
  d.build().marry(d.build().person("SMITH", "John", "M"), d.build().person("JONES", "Mary", "F"));
  d.save();
}

void link(const std::string& target, const std::string& name) {
  ASSERT_EQ(::symlink(target.c_str(), name.c_str()), 0) << name;
}

TEST(LinksTest, NoLinkInTheDataDirectoryLeadsAWriteOutOfIt) {
  struct Case {
    const char* what;
    // Lays the link in dir, to victim (an outside file that holds kVictimText, or a name
    // that does not exist yet when victim_exists is false).
    std::function<void(const std::string& dir, const std::string& victim)> plant;
    bool victim_exists;
    std::vector<std::string> args;
    const char* message;  // expected on standard error; nullptr when the run succeeds
  } cases[] = {
      {"a data file linked outside, with a journal naming it",
       [](const std::string& dir, const std::string& victim) {
         std::filesystem::remove(dir + kAddFile);
         link(victim, dir + kAddFile);
         write_file(dir + kJournalName, testing::journal_bytes({{kAddFile, 0, ADD::kLength, {}}}));
       },
       true,
       {"--keys", ""},
       "address.dat is a symbolic link"},
      {"the undo history linked outside",
       [](const std::string& dir, const std::string& victim) { link(victim, dir + kUndoName); },
       true,
       {"--keys", "{Enter}{Tab}X{Esc}"},
       "kledg.und is a symbolic link"},
      {"a journal linked to nothing",
       [](const std::string& dir, const std::string& victim) { link(victim, dir + kJournalName); },
       false,
       {"--keys", "{Enter}{Tab}X{Esc}"},
       "kledg.jnl is not a regular file"},
      {"the export's old temporary name linked outside",
       [](const std::string& dir, const std::string& victim) {
         link(victim, dir + "fam.ged.kledg-new");
       },
       true,
       {"export", "fam.ged"},
       nullptr},
      {"the configuration's old temporary name linked outside",
       [](const std::string& dir, const std::string& victim) {
         // A missing configuration is written anew.
         std::filesystem::remove(dir + "oft.cfg");
         link(victim, dir + "oft.cfg.kledg-new");
       },
       true,
       {"--keys", ""},
       nullptr},
      {"the lock file linked to nothing",
       [](const std::string& dir, const std::string& victim) {
         std::filesystem::remove(dir + kLockName);
         link(victim, dir + kLockName);
       },
       false,
       {"check"},
       "kledg.lck is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir, outside;
    make_family(dir.path());
    const std::string victim = outside.path() + "victim.txt";
    if (c.victim_exists) write_file(victim, kVictimText);
    c.plant(dir.path(), victim);
    std::string out, err;
    std::vector<std::string> args = {"-C", dir.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    int status = run_kledg_args(args, &out, &err, dir.path());
    if (c.message) {
      EXPECT_EQ(status, 1);
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
    } else {
      EXPECT_EQ(status, 0) << err;
    }
    if (c.victim_exists) {
      EXPECT_EQ(read_file(victim), kVictimText) << "the file outside was written";
    } else {
      EXPECT_FALSE(std::filesystem::exists(victim)) << "the file outside was made";
    }
    // What was written in the directory is a file of its own, not a link to the outside.
    for (const char* name : {"fam.ged", "oft.cfg"}) {
      if (std::filesystem::exists(dir.path() + name)) {
        EXPECT_FALSE(std::filesystem::is_symlink(dir.path() + name)) << name;
      }
    }
  }
}

TEST(LinksTest, ADeletedLockFileLetsNoSecondWriterIn) {
  TempDir dir;
  make_family(dir.path());
  write_file(dir.path() + "in.ged",
             "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Kit /Lee/\n0 TRLR\n");
  const std::string before = read_file(dir.path() + kIndFile);
  DirLock writer;
  ASSERT_OK(writer.acquire(dir.path()));
  ASSERT_EQ(::unlink((dir.path() + kLockName).c_str()), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", "in.ged"}, {"check", "--repair"}, {"--keys", ""}}) {
    SCOPED_TRACE(args[0]);
    std::string out, err;
    std::vector<std::string> all = {"-C", dir.path()};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_EQ(run_kledg_args(all, &out, &err, dir.path()), 1);
    EXPECT_NE(err.find(kInUseMessage), std::string::npos) << err;
  }
  EXPECT_EQ(read_file(dir.path() + kIndFile), before);
  // Once the writer is gone the directory is free again.
  writer.release();
  std::string out, err;
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "import", "in.ged"}, &out, &err, dir.path()), 0)
      << err;
}

TEST(LinksTest, ADirectoryThatCannotBeFlushedStillSaves) {
  // /proc answers a directory flush with EINVAL, as some file systems do.
  RealFileSystem fs;
  EXPECT_OK(fs.sync_dir("/proc"));
  EXPECT_FALSE(fs.sync_dir("/no/such/directory").ok());
}

}  // namespace
}  // namespace kledg
