// What nothing may turn against the data, through the real binary: a journal acts only on its
// own directory's data files, a second program never touches a save in progress, a directory
// with only part of a data set is refused rather than written over.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "store/config.h"
#include "store/data_set.h"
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

// Every name in a directory with what it holds: the contents of a file, the target of a link.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name == "kledg.lck") continue;  // made by any program that looks, holds nothing
    if (e.is_symlink()) {
      files[name] = "-> " + std::filesystem::read_symlink(e.path()).string();
    } else {
      files[name] = read_file(e.path().string());
    }
  }
  return files;
}

void make_family(const std::string& dir) {
  testing::DiskDataSet d(dir);
  d.build().marry(d.build().person("SMITH", "John", "M"), d.build().person("JONES", "Mary", "F"));
  d.save();
}

// A commit stopped after its journal reached the disk and part of its first data write, as a
// machine that stopped there leaves it.
void leave_unfinished_save(const std::string& dir) {
  RealFileSystem real;
  FaultFileSystem faulty(real);
  DataSet d(faulty, dir);
  bool created;
  ASSERT_OK(d.open(&created));
  testing::FamilyBuilder(d).person("UNSAVED", "Una", "F");
  faulty.fail_at(4, true);  // the journal's write, flush and directory flush go through
  ASSERT_FALSE(d.commit().ok());
  ASSERT_TRUE(real.exists(dir + kJournalName));
}

// Every way the program opens a data set (run in the data directory, where the GEDCOM files
// named are).
const std::vector<std::vector<std::string>> kEntryPoints = {
    {"--keys", ""},        {"check"},
    {"check", "--repair"}, {"dump", "individ"},
    {"export", "out.ged"}, {"import", "in.ged"},
    {"--sample"}};

void write_import_file(const std::string& dir) {
  testing::write_file(dir + "in.ged",
                      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Kit /Lee/\n0 TRLR\n");
}

std::vector<std::string> with_dir(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"-C", dir};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

std::string joined(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += " " + a;
  return s;
}

// A journal of the program's own format naming any file, as a planted one could.
std::string journal_naming(const std::string& name, int32_t former_count, uint32_t length) {
  return testing::journal_bytes({{name, former_count, length, {}}});
}

TEST(StorageSafetyTest, AJournalNamingOtherFilesIsRefusedByEveryEntryPoint) {
  TempDir outside;
  const std::string victim = outside.path() + "thesis.txt";
  const std::string victim_text(5000, 'x');
  struct Case {
    const char* what;
    std::string journal;
  } cases[] = {
      {"an absolute path elsewhere", journal_naming(victim, 0, IND::kLength)},
      {"a path out of the directory",
       journal_naming(
           "../" + std::filesystem::path(victim).parent_path().filename().string() + "/thesis.txt",
           -1, IND::kLength)},
      {"a file of the directory that is not a data file",
       journal_naming("oft.cfg", -1, DR::kLength)},
      {"a data file with another record length", journal_naming(kIndFile, 0, MAR::kLength)},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& entry : kEntryPoints) {
      SCOPED_TRACE(std::string(c.what) + ":" + joined(entry));
      TempDir dir;
      make_family(dir.path());
      write_import_file(dir.path());
      testing::write_file(victim, victim_text);
      testing::write_file(dir.path() + kJournalName, c.journal);
      auto before = snapshot(dir.path());
      std::string out, err;
      EXPECT_NE(run_kledg_args(with_dir(dir.path(), entry), &out, &err, dir.path()), 0);
      EXPECT_NE(err.find("kledg.jnl was not applied"), std::string::npos) << err;
      EXPECT_EQ(read_file(victim), victim_text) << "the journal reached outside its directory";
      EXPECT_EQ(snapshot(dir.path()), before) << "the refused journal changed the data directory";
    }
  }
}

TEST(StorageSafetyTest, ACopyMadeDuringASaveRollsBackOnlyItself) {
  TempDir parent;
  const std::string original = parent.path() + "ledger/";
  const std::string copy = parent.path() + "ledger-copy/";
  ASSERT_EQ(::mkdir(original.c_str(), 0755), 0);
  make_family(original);
  leave_unfinished_save(original);
  std::filesystem::copy(original, copy, std::filesystem::copy_options::recursive);
  // The original is opened, rolled back and used on; then the copy is opened.
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", original, "check"}, &out, &err), 0) << err;
  write_import_file(original);
  ASSERT_EQ(run_kledg_args({"-C", original, "import", "in.ged"}, &out, &err, original), 0) << err;
  auto original_now = snapshot(original);
  ASSERT_EQ(run_kledg_args({"-C", copy, "check", "--repair"}, &out, &err), 0) << err;
  EXPECT_EQ(snapshot(original), original_now) << "opening the copy changed the original";
  EXPECT_FALSE(std::filesystem::exists(copy + kJournalName));
  ASSERT_EQ(run_kledg_args({"-C", copy, "dump", "individ"}, &out, &err), 0) << err;
  EXPECT_EQ(out.find("UNSAVED"), std::string::npos) << out;
  EXPECT_NE(out.find("JONES"), std::string::npos) << out;
}

// A writer in the middle of its save: its lock is held and its journal is on disk. Whatever
// starts then is refused and leaves the save alone.
TEST(StorageSafetyTest, ASecondProgramNeverTouchesASaveInProgress) {
  TempDir dir;
  make_family(dir.path());
  write_import_file(dir.path());
  leave_unfinished_save(dir.path());
  DirLock writer;
  ASSERT_OK(writer.acquire(dir.path()));
  auto before = snapshot(dir.path());
  for (const std::vector<std::string>& entry : kEntryPoints) {
    SCOPED_TRACE(joined(entry));
    std::string out, err;
    EXPECT_NE(run_kledg_args(with_dir(dir.path(), entry), &out, &err, dir.path()), 0);
    EXPECT_NE(err.find(kInUseMessage), std::string::npos) << err;
    EXPECT_EQ(snapshot(dir.path()), before);
  }
}

// With no writer left, the commands that only read show the state before the unfinished save
// without writing a byte; the first program that writes rolls it back.
TEST(StorageSafetyTest, CommandsThatOnlyReadRollBackInMemoryOnly) {
  TempDir dir;
  make_family(dir.path());
  auto committed = snapshot(dir.path());
  leave_unfinished_save(dir.path());
  auto before = snapshot(dir.path());
  ASSERT_NE(before, committed);
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "dump", "individ"}, &out, &err), 0) << err;
  EXPECT_EQ(out.find("UNSAVED"), std::string::npos) << out;
  EXPECT_NE(out.find("SMITH"), std::string::npos) << out;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "check"}, &out, &err), 0) << out << err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "export", "out.ged"}, &out, &err, dir.path()), 0)
      << err;
  std::string exported = read_file(dir.path() + "out.ged");
  EXPECT_NE(exported.find("John /SMITH/"), std::string::npos);
  EXPECT_EQ(exported.find("UNSAVED"), std::string::npos);
  std::filesystem::remove(dir.path() + "out.ged");
  EXPECT_EQ(snapshot(dir.path()), before) << "a command that only reads wrote to the data set";
  auto r = testing::run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(snapshot(dir.path()), committed);
}

// Some of the data files and not others: refused with the missing ones named, nothing
// written. A dangling link counts as there (and then fails to load), never as missing.
TEST(StorageSafetyTest, APartDataSetIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::vector<const char*> removed;
    bool dangling_individ;
    const char* named;
  } cases[] = {
      {"individ.dat missing", {kIndFile}, false, "individ.dat is missing"},
      {"individ.dat a dangling link", {}, true, "individ.dat"},
      {"two small files missing",
       {kHisFile, kTlFile},
       false,
       "history.dat and timeline.dat are missing"},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& entry :
         std::vector<std::vector<std::string>>{{"--keys", ""}, {"import", "in.ged"}, {"check"}}) {
      SCOPED_TRACE(std::string(c.what) + ":" + joined(entry));
      TempDir dir;
      make_family(dir.path());
      write_import_file(dir.path());
      for (const char* f : c.removed) std::filesystem::remove(dir.path() + f);
      if (c.dangling_individ) {
        std::filesystem::remove(dir.path() + kIndFile);
        std::filesystem::create_symlink(dir.path() + "gone/individ.dat", dir.path() + kIndFile);
      }
      auto before = snapshot(dir.path());
      std::string out, err;
      EXPECT_NE(run_kledg_args(with_dir(dir.path(), entry), &out, &err, dir.path()), 0);
      EXPECT_NE(err.find(c.named), std::string::npos) << err;
      EXPECT_EQ(snapshot(dir.path()), before);
      EXPECT_FALSE(std::filesystem::exists(dir.path() + "gone"));
    }
  }
}

// oft.cfg names a directory that holds other programs' files of the same names.
TEST(StorageSafetyTest, UnrelatedFilesOfTheSameNamesAreNeverWrittenOver) {
  TempDir here;
  TempDir other;
  testing::write_file(other.path() + kMarFile, "a marriage register, typed by hand\n");
  testing::write_file(other.path() + kPlaFile, "places I have been\n");
  auto before = snapshot(other.path());
  std::string out, err;
  RealFileSystem fs;
  Config config(fs, here.path().substr(0, here.path().size() - 1));
  ASSERT_OK(config.load());
  config.dr.F1 = other.path();
  config.save();
  ASSERT_OK(config.commit());
  EXPECT_NE(run_kledg_args({"-C", here.path(), "--keys", ""}, &out, &err), 0);
  EXPECT_NE(err.find("individ.dat"), std::string::npos) << err;
  EXPECT_EQ(snapshot(other.path()), before);
}

// Files that are not what they claim: a FIFO in place of a file is refused at once instead of
// being waited on forever (the run's alarm stops a program that waits); a sparse data file far
// beyond the most records a file can hold is refused before it is read.
TEST(StorageSafetyTest, FilesThatAreNotRegularAreRefusedNotWaitedOn) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // nullptr: the program goes on without the file
  } cases[] = {
      {kIndFile, {"dump", "individ"}, "individ.dat is not a regular file"},
      {kMarFile, {"--keys", ""}, "marriage.dat is not a regular file"},
      {kJournalName, {"check"}, "kledg.jnl is not a regular file"},
      {"oft.cfg", {"--keys", ""}, "oft.cfg is not a regular file"},
      {"PRINTERS.DAT", {"--keys", ""}, "PRINTERS.DAT is not a regular file"},
      {kLockName, {"check"}, nullptr},
      {"manual.txt", {"--keys", "{F1}{Esc}"}, nullptr},
      {"help.idx", {"--keys", "{F1}{Esc}"}, nullptr},
      {"in.ged", {"import", "in.ged"}, "in.ged is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    make_family(dir.path());
    std::filesystem::remove(dir.path() + c.name);
    ASSERT_EQ(::mkfifo((dir.path() + c.name).c_str(), 0644), 0);
    std::string out, err;
    // Run in the directory, where the GEDCOM file's name is.
    int status = run_kledg_args(with_dir(dir.path(), c.args), &out, &err, dir.path());
    ASSERT_NE(status, -1) << "the program waited on the FIFO";
    if (c.message) {
      EXPECT_EQ(status, 1);
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
  }
}

TEST(StorageSafetyTest, AHugeSparseDataFileIsRefusedBeforeItIsRead) {
  TempDir dir;
  make_family(dir.path());
  std::string header = read_file(dir.path() + kIndFile).substr(0, kHeaderSize);
  testing::write_file(dir.path() + kIndFile, header);
  // Two gigabytes of nothing, a whole number of records long.
  std::filesystem::resize_file(dir.path() + kIndFile,
                               kHeaderSize + uint64_t{10000000} * (1 + IND::kLength));
  // The run's peak memory shows whether the file was read: a read would hold 2 GB.
  TempDir scratch;
  pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen((scratch.path() + "err").c_str(), "w", stderr);
    std::string binary = KLEDG_BINARY;
    ::execl(binary.c_str(), binary.c_str(), "-C", dir.path().c_str(), "dump", "individ",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage;
  ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  std::string err = read_file(scratch.path() + "err");
  EXPECT_NE(err.find("individ.dat holds more than 32767 records"), std::string::npos) << err;
  EXPECT_LT(usage.ru_maxrss, 512 * 1024) << "kilobytes at the peak: the file was read";
}

}  // namespace
}  // namespace kledg
