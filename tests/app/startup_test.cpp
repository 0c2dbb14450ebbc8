// Start-up of the real program: data directory, damaged files, the lock, the command line.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/kledg.h"
#include "core/app.h"
#include "screen/script_terminal.h"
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

// Drives the program's start-up over throwaway directories and judges it from outside, by exit
// status, error text and the files left behind. Except for the read-only case, the tests go
// through run_kledg or run_kledg_args; that case calls KLEDG directly so that it can pass in its
// own file system. A test prepares the directory first, runs the program, and only then reads the
// files back. TempDir paths end in a slash, so file names are appended directly, while Config and
// App get the path with that last character cut off.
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
  // F1 goes through resolve_dir before the comparison, so the check is on the directory it leads
  // to and not on how the setting is spelled.
  EXPECT_EQ(resolve_dir(c.dr.F1.clip(), c.cwd()), dir.path());
}

TEST(StartupTest, MissingDataDirectoryFallsBackToTheCurrentOneAndSavesIt) {
  TempDir dir;
  RealFileSystem fs;
  {
    // The inner block ends this Config before the program runs; a fresh one loaded afterwards sees
    // what the program wrote, not values kept in memory.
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
  // bytes replaces the whole of marriage.dat. The first case is 16 + 186 = 202 letters x, so no
  // part of it can pass for a header.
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
    // Comparing with the planted bytes shows that the file was neither repaired nor replaced by a
    // new empty one.
    EXPECT_EQ(read_file(dir.path() + "marriage.dat"), c.bytes);
    EXPECT_TRUE(r.screen.empty()) << "no screen is shown";
  }
}

TEST(StartupTest, SecondProgramOnTheSameDirectoryIsRefused) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  std::string before = read_file(dir.path() + "individ.dat");
  // The lock belongs to the test itself and has to stay held until the run below is over.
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
  // The valid {Enter} comes before the bad name, so a missing oft.cfg shows that the whole script
  // is checked before anything is written.
  EXPECT_NE(access((dir.path() + "oft.cfg").c_str(), F_OK), 0) << "nothing written";
}

TEST(StartupTest, MissingDirectoryGivenWithDashC) {
  std::string err;
  int status = run_kledg_args({"-C", "/no/such/dir", "--keys", ""}, nullptr, &err);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("/no/such/dir"), std::string::npos) << err;
}

// A disk that refuses every change, as a read-only one does (whoever runs the test:
// permissions would not bind root).
class ReadOnlyFileSystem : public RealFileSystem {
 public:
  Status write_at(const std::string& p, uint64_t, std::string_view) override { return no(p); }
  Status truncate(const std::string& p, uint64_t) override { return no(p); }
  Status write_file(const std::string& p, std::string_view) override { return no(p); }
  Status sync(const std::string& p) override { return no(p); }
  Status sync_dir(const std::string& p) override { return no(p); }
  Status remove(const std::string& p) override { return no(p); }
  // Reports the destination, since that is the name the change would have produced.
  Status rename(const std::string&, const std::string& to) override { return no(to); }
  // Counts refusals so that a test can tell that a write was really attempted.
  int refused = 0;

 private:
  // Every override above ends here. Reads keep the inherited behaviour, so a changing operation
  // added to RealFileSystem needs an override too, or it would reach the real disk.
  Status no(const std::string& path) {
    ++refused;
    return Status::IoError("cannot write " + path + ": Read-only file system");
  }
};

TEST(StartupTest, ReadOnlyDirectoryIsReportedWithNothingHalfWritten) {
  TempDir dir;
  ReadOnlyFileSystem read_only;
  std::string error;
  auto term = ScriptTerminal::from_script("", ScriptOutputs{}, &error);
  App app(read_only, *term, dir.path().substr(0, dir.path().size() - 1));
  Status s = KLEDG(app);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("Read-only file system"), std::string::npos) << s.message();
  // Without this, a failure that came before any write would pass as well.
  EXPECT_GT(read_only.refused, 0);
  // Lists the real directory. The lock file is allowed because DirLock takes only a path and does
  // not go through the file system object.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(e.path().filename(), kLockName) << "written on a read-only disk";
  }
}

TEST(CommandLineTest, HelpVersionAndUnknownArguments) {
  std::string out, err;
  EXPECT_EQ(run_kledg_args({"--help"}, &out, &err), 0);
  EXPECT_NE(out.find("usage: kledg"), std::string::npos);
  EXPECT_EQ(run_kledg_args({"--version"}, &out, &err), 0);
  // rfind with position 0 can match only at the start, so this asks whether the output begins with
  // "kledg ".
  EXPECT_EQ(out.rfind("kledg ", 0), 0u) << out;
  EXPECT_EQ(run_kledg_args({"--frobnicate"}, &out, &err), 2);
  EXPECT_NE(err.find("--frobnicate"), std::string::npos);
}

}  // namespace
}  // namespace kledg

namespace kledg {
namespace {

// The planted journal is 4 letters, 4 binary bytes and the 7 letters of "garbage", 15 in all. The
// length is passed explicitly because the string would otherwise end at its first zero byte, after
// 5. Unlike a damaged data file, a damaged journal does not stop the program: it exits with 0.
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
  // The damaged journal is gone after the run, so the next start does not meet it again.
  EXPECT_NE(access((dir.path() + "kledg.jnl").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace kledg
