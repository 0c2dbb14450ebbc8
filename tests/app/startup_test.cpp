// Start-up of the real program: data directory, damaged files, the lock, the command line.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/config.h"
#include "store/journal.h"
#include "store/lock.h"
#include "store/records.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg;
using testing::run_kledg_args;
using testing::TempDir;

TEST(StartupTest, FirstRunCreatesConfigurationAndDataSet) {
  TempDir dir;
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* f : {"oft.cfg", "individ.dat", "marriage.dat", "place.dat", "history.dat",
                        "address.dat", "userid.dat", "timeline.dat"}) {
    EXPECT_EQ(access((dir.path() + f).c_str(), F_OK), 0) << f;
  }
  EXPECT_NE(access((dir.path() + "kledg.jnl").c_str(), F_OK), 0) << "no journal after exit";
  RealFileSystem fs;
  Config c(fs, dir.path().substr(0, dir.path().size() - 1));
  ASSERT_OK(c.load());
  EXPECT_EQ(resolve_dir(c.dr.F1.clip(), c.cwd()), dir.path());
}

TEST(StartupTest, MissingDataDirectoryFallsBackToTheCurrentOneAndSavesIt) {
  TempDir dir;
  RealFileSystem fs;
  {
    Config c(fs, dir.path().substr(0, dir.path().size() - 1));
    ASSERT_OK(c.load());
    c.dr.F1 = "/no/such/directory/";
    c.save();
    ASSERT_OK(c.commit());
  }
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(access((dir.path() + "individ.dat").c_str(), F_OK), 0);
  Config c(fs, dir.path().substr(0, dir.path().size() - 1));
  ASSERT_OK(c.load());
  EXPECT_NE(c.dr.F1.clip(), "/no/such/directory/");
  EXPECT_EQ(resolve_dir(c.dr.F1.clip(), c.cwd()), dir.path());
}

TEST(StartupTest, DamagedDataFileIsNamedAndLeftUntouched) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong header", std::string(16 + 186, 'x')},
      {"size not whole records", RecordFile::header(IND::kLength) + std::string(50, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing::DiskDataSet(dir.path()).save();
    testing::write_file(dir.path() + "marriage.dat", c.bytes);
    auto r = run_kledg(dir.path(), "{Enter}");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("marriage.dat"), std::string::npos) << r.err;
    EXPECT_EQ(read_file(dir.path() + "marriage.dat"), c.bytes);
    EXPECT_TRUE(r.screen.empty()) << "no screen is shown";
  }
}

TEST(StartupTest, SecondProgramOnTheSameDirectoryIsRefused) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  std::string before = read_file(dir.path() + "individ.dat");
  DirLock held;
  ASSERT_OK(held.acquire(dir.path()));
  auto r = run_kledg(dir.path(), "");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("data files are in use by another program"), std::string::npos) << r.err;
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
}

TEST(StartupTest, UnknownKeyNameInScriptExitsWithStatus2) {
  TempDir dir;
  auto r = run_kledg(dir.path(), "{Enter}{Bogus}");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Bogus"), std::string::npos) << r.err;
  EXPECT_NE(access((dir.path() + "oft.cfg").c_str(), F_OK), 0) << "nothing written";
}

TEST(StartupTest, MissingDirectoryGivenWithDashC) {
  std::string err;
  int status = run_kledg_args({"-C", "/no/such/dir", "--keys", ""}, nullptr, &err);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("/no/such/dir"), std::string::npos) << err;
}

TEST(StartupTest, ReadOnlyDirectoryIsReportedWithNothingHalfWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  auto r = run_kledg(dir.path(), "");
  EXPECT_NE(r.status, 0);
  EXPECT_FALSE(r.err.empty());
  chmod(dir.path().c_str(), 0755);
  EXPECT_NE(access((dir.path() + "individ.dat").c_str(), F_OK), 0);
}

TEST(CommandLineTest, HelpVersionAndUnknownArguments) {
  std::string out, err;
  EXPECT_EQ(run_kledg_args({"--help"}, &out, &err), 0);
  EXPECT_NE(out.find("usage: kledg"), std::string::npos);
  EXPECT_EQ(run_kledg_args({"--version"}, &out, &err), 0);
  EXPECT_EQ(out.rfind("kledg ", 0), 0u) << out;
  EXPECT_EQ(run_kledg_args({"--frobnicate"}, &out, &err), 2);
  EXPECT_NE(err.find("--frobnicate"), std::string::npos);
}

}  // namespace
}  // namespace kledg

namespace kledg {
namespace {

TEST(StartupTest, DamagedJournalIsLeftOutAndTheUserIsTold) {
  TempDir dir;
  testing::DiskDataSet d(dir.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  std::string before = read_file(dir.path() + "individ.dat");
  // A journal cut short, as a crash while it was being written leaves it.
  testing::write_file(dir.path() + "kledg.jnl", std::string("KLJN\x01\x00\x00\x00garbage", 15));
  auto r = run_kledg(dir.path(), "{Enter}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.screens.find("A damaged, unfinished save was left out; the data is unchanged."),
            std::string::npos);
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
  EXPECT_NE(access((dir.path() + "kledg.jnl").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace kledg
