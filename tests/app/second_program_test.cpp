// A writer and a second program started again and again while it runs: whatever the second
// one is (an import, an export, a check, a dump, the screen), after each round the data set is
// exactly what the programs that reported success committed, and the checker finds nothing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/check.h"
#include "store/data_set.h"
#include "store/lock.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

constexpr int kWriterPeople = 3000;

std::string people(int n, const std::string& surname) {
  std::string g = "0 HEAD\n1 CHAR UTF-8\n";
  for (int i = 1; i <= n; ++i) {
    g += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Given" + std::to_string(i) + " /" + surname +
         "/\n1 SEX " + (i % 2 ? "M" : "F") + "\n";
  }
  return g + "0 TRLR\n";
}

// Starts kledg in directory `in`, where the GEDCOM files it is given are.
pid_t start(const std::vector<std::string>& args, const std::string& in) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (::chdir(in.c_str()) != 0) ::_exit(126);
    std::string binary = KLEDG_BINARY;
    std::vector<std::string> copy = args;
    std::vector<char*> argv = {binary.data()};
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

// The exit status once the process has ended; -1 while it runs.
int ended(pid_t pid, bool wait) {
  int status = 0;
  if (::waitpid(pid, &status, wait ? 0 : WNOHANG) == 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// True once some program holds the exclusive lock of the file with this inode, as the kernel
// lists it; asking through flock would itself get in the writer's way.
bool write_locked(ino_t inode) {
  std::string locks = testing::read_file("/proc/locks");
  std::string suffix = ":" + std::to_string(inode) + " ";
  size_t at = 0;
  while ((at = locks.find(suffix, at)) != std::string::npos) {
    size_t line = locks.rfind('\n', at);
    std::string head = locks.substr(line == std::string::npos ? 0 : line, at - line);
    if (head.find("FLOCK") != std::string::npos && head.find("WRITE") != std::string::npos) {
      return true;
    }
    ++at;
  }
  return false;
}

// The second programs, each run again and again beside a writer.
const std::vector<std::vector<std::string>> kSeconds = {{"import", "second.ged"},
                                                        {"export", "out.ged"},
                                                        {"check"},
                                                        {"dump", "individ"},
                                                        {"--keys", ""}};

struct Rounds {
  explicit Rounds(const std::string& data_dir) : dir(data_dir) {
    testing::write_file(dir + "second.ged", people(1, "SECOND"));
    DirLock make_lock_file;
    EXPECT_OK(make_lock_file.acquire(dir));
    struct stat st;
    EXPECT_EQ(::stat((dir + kLockName).c_str(), &st), 0);
    lock_inode = st.st_ino;
  }

  // Starts the writer, runs the second program until the writer has ended, then checks that
  // the data set holds exactly what the programs that reported success committed.
  void run(const std::vector<std::string>& writer_args, int writer_adds,
           const std::vector<std::string>& second) {
    SCOPED_TRACE("second program " + second[0]);
    std::vector<std::string> args = {"-C", dir};
    args.insert(args.end(), writer_args.begin(), writer_args.end());
    pid_t writer = start(args, dir);
    int writer_status = -1;
    // The second program starts once the writer holds the data set.
    while (!write_locked(lock_inode) && (writer_status = ended(writer, false)) < 0) {
      ::sched_yield();
    }
    int second_runs = 0;
    while (writer_status < 0) {
      std::vector<std::string> second_args = {"-C", dir};
      second_args.insert(second_args.end(), second.begin(), second.end());
      int status = testing::run_kledg_args(second_args, nullptr, nullptr, dir);
      if (second[0] == "import" && status == 0) ++expected;
      ++second_runs;
      writer_status = ended(writer, second_runs > 200);
    }
    if (writer_status == 0) expected += writer_adds;
    if (second_runs >= 2) ++overlapping;

    RealFileSystem fs;
    DirLock lock;
    ASSERT_OK(lock.acquire(dir));
    DataSet d(fs, dir);
    bool created;
    ASSERT_OK(d.open(&created));
    ASSERT_EQ(d.ind.count(), expected)
        << "the writer ended with status " << writer_status << " beside " << second_runs
        << " runs of the second program";
    for (int n = 1; n <= d.ind.count(); ++n) {
      ASSERT_FALSE(d.ind.at(n).NAME.clip().empty()) << "individual " << n << " is blank";
    }
    EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  }

  std::string dir;
  ino_t lock_inode = 0;
  int expected = 0;
  int overlapping = 0;
};

TEST(SecondProgramTest, WhatASecondProgramDoesNeverUndoesTheWritersSave) {
  TempDir dir;
  {
    testing::DiskDataSet d(dir.path());
    d.build().marry(d.build().person("SMITH", "John", "M"), d.build().person("JONES", "Mary", "F"));
    d.save();
  }
  testing::write_file(dir.path() + "writer.ged", people(kWriterPeople, "WRITER"));
  Rounds rounds(dir.path());
  rounds.expected = 2;
  for (int round = 0; round < 2; ++round) {
    for (const std::vector<std::string>& second : kSeconds) {
      rounds.run({"import", "writer.ged"}, kWriterPeople, second);
    }
  }
  // The writer must have run beside the second program, or the test proves little.
  EXPECT_GE(rounds.overlapping, 5);
}

// The screen commits at every wait for a key: a second program started at any of those
// moments must leave each commit whole.
TEST(SecondProgramTest, WhatASecondProgramDoesNeverUndoesTheScreensSaves) {
  const std::string keys =
      "{Enter}MSMITH{Enter}John{Esc}{Down}{Enter}JONES{Enter}Mary{Esc}{Down}{Enter}{Enter}Will{Esc}"
      "{Down}{Enter}BROWN{Enter}Ann{Esc}{Down}{Enter}F{Enter}Alice{Esc}{Down}{Enter}M{Enter}Bob{"
      "Esc}"
      "{Down}{Enter}F{Enter}Carol{Esc}";
  int overlapping = 0;
  for (const std::vector<std::string>& second : kSeconds) {
    TempDir dir;
    testing::DiskDataSet(dir.path()).save();
    Rounds rounds(dir.path());
    rounds.run({"--keys", keys}, 7, second);
    overlapping += rounds.overlapping;
  }
  EXPECT_GE(overlapping, 3);
}

}  // namespace
}  // namespace kledg
