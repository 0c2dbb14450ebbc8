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

pid_t start(const std::vector<std::string>& args) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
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

TEST(SecondProgramTest, WhatASecondProgramDoesNeverUndoesTheWritersSave) {
  TempDir dir;
  {
    testing::DiskDataSet d(dir.path());
    d.build().marry(d.build().person("SMITH", "John", "M"), d.build().person("JONES", "Mary", "F"));
    d.save();
  }
  testing::write_file(dir.path() + "writer.ged", people(kWriterPeople, "WRITER"));
  testing::write_file(dir.path() + "second.ged", people(1, "SECOND"));
  const std::vector<std::vector<std::string>> seconds = {{"import", dir.path() + "second.ged"},
                                                         {"export", dir.path() + "out.ged"},
                                                         {"check"},
                                                         {"dump", "individ"},
                                                         {"--keys", ""}};
  {
    DirLock make_lock_file;
    ASSERT_OK(make_lock_file.acquire(dir.path()));
  }
  struct stat st;
  ASSERT_EQ(::stat((dir.path() + kLockName).c_str(), &st), 0);
  const ino_t lock_inode = st.st_ino;
  int expected = 2;
  int overlapping = 0;
  const int rounds = 2 * static_cast<int>(seconds.size());
  for (int round = 0; round < rounds; ++round) {
    const std::vector<std::string>& second = seconds[round % seconds.size()];
    SCOPED_TRACE("round " + std::to_string(round) + ": second program " + second[0]);
    pid_t writer = start({"-C", dir.path(), "import", dir.path() + "writer.ged"});
    int writer_status = -1;
    // The second program starts once the writer holds the data set.
    while (!write_locked(lock_inode) && (writer_status = ended(writer, false)) < 0) ::sched_yield();
    int second_runs = 0;
    while (writer_status < 0) {
      std::vector<std::string> args = {"-C", dir.path()};
      args.insert(args.end(), second.begin(), second.end());
      int status = testing::run_kledg_args(args, nullptr, nullptr);
      if (second[0] == "import" && status == 0) ++expected;
      ++second_runs;
      writer_status = ended(writer, second_runs > 200);
    }
    if (writer_status == 0) expected += kWriterPeople;
    if (second_runs >= 2) ++overlapping;

    RealFileSystem fs;
    DirLock lock;
    ASSERT_OK(lock.acquire(dir.path()));
    DataSet d(fs, dir.path());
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
  // The writer must have run beside the second program, or the test proves little.
  EXPECT_GE(overlapping, rounds / 2);
}

}  // namespace
}  // namespace kledg
