// Commits are atomic: whatever step of a commit fails, or wherever the process dies, reopening
// gives exactly the files as they were before the commit or as they are after it.

#include "store/journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "store/file_system.h"
#include "store/record_file.h"
#include "support/test_util.h"

namespace kledg {
namespace {

constexpr int kLen = 8;
const std::string kJournal = "/d/kledg.jnl";

std::string rec(char c) {
  return std::string(kLen, c);
}

// The files of the test data set before the command.
void make_before(MemFileSystem& fs) {
  RecordFile a("/d/a.dat", kLen), b("/d/b.dat", kLen);
  a.start_new();
  b.start_new();
  for (char c : std::string("abcde")) a.append(rec(c));
  for (char c : std::string("xyz")) b.append(rec(c));
  bool rolled_back;
  ASSERT_OK(commit_files(fs, kJournal, {&a, &b}, &rolled_back));
}

// One command touching everything a commit can: a put, a removal, an append, an emptied file
// refilled, and a file that did not exist.
struct Command {
  RecordFile a{"/d/a.dat", kLen};
  RecordFile b{"/d/b.dat", kLen};
  RecordFile c{"/d/c.dat", kLen};
  std::vector<RecordFile*> files() { return {&a, &b, &c}; }
};

void apply_command(FileSystem& fs, Command* cmd) {
  ASSERT_OK(cmd->a.load(fs));
  ASSERT_OK(cmd->b.load(fs));
  cmd->c.start_new();
  cmd->a.put(2, rec('B'));
  cmd->a.remove(4);
  cmd->a.append(rec('f'));
  cmd->b.empty();
  cmd->b.append(rec('q'));
  cmd->c.append(rec('n'));
}

// How the commit is stopped at its Nth changing call: that call fails and the disk works
// again; every call from the Nth on fails (a full disk); or the power goes off there, losing
// what was not flushed, with unflushed removals either lost or kept.
enum class Fault { kFailing, kDiskFull, kPowerLoss, kPowerLossRemovalsKept };

const char* fault_name(Fault f) {
  switch (f) {
    case Fault::kFailing:
      return "failing";
    case Fault::kDiskFull:
      return "disk full";
    case Fault::kPowerLoss:
      return "power loss";
    case Fault::kPowerLossRemovalsKept:
      return "power loss, removals kept";
  }
  return "";
}

void sweep(Fault fault) {
  const bool power_loss = fault == Fault::kPowerLoss || fault == Fault::kPowerLossRemovalsKept;
  MemFileSystem before;
  make_before(before);
  MemFileSystem after = before;
  {
    Command cmd;
    apply_command(after, &cmd);
    bool rolled_back;
    ASSERT_OK(commit_files(after, kJournal, cmd.files(), &rolled_back));
  }
  ASSERT_NE(before.files(), after.files());
  bool reached_end = false;
  for (int n = 1; n <= 60 && !reached_end; ++n) {
    SCOPED_TRACE("changing call " + std::to_string(n) + ": " + fault_name(fault));
    MemFileSystem disk = before;
    FaultFileSystem faulty(disk);
    Command cmd;
    apply_command(disk, &cmd);
    faulty.fail_at(n, fault != Fault::kFailing);
    bool rolled_back = false;
    Status s = commit_files(faulty, kJournal, cmd.files(), &rolled_back);
    reached_end = !faulty.failed();
    // The power goes off after the commit stopped (or ended): only what was flushed is left.
    if (power_loss) disk.crash(fault == Fault::kPowerLossRemovalsKept);
    // Reopening: roll back whatever journal is left, on a disk that works again.
    Command reopen;
    ASSERT_OK(roll_back_journal(disk, kJournal, reopen.files()));
    if (power_loss) {
      // The power goes again right after that rollback: what it put back must be on the disk
      // before its journal goes, or old and new records are left mixed.
      disk.crash(fault == Fault::kPowerLossRemovalsKept);
      Command again;
      ASSERT_OK(roll_back_journal(disk, kJournal, again.files()));
    }
    if (!power_loss) {
      EXPECT_EQ(disk.files(), s.ok() ? after.files() : before.files());
      if (!s.ok() && fault == Fault::kFailing) {
        EXPECT_TRUE(rolled_back);
      }
    } else if (reached_end) {
      EXPECT_EQ(disk.files(), after.files()) << "a finished commit did not survive the power loss";
    } else {
      EXPECT_TRUE(disk.files() == before.files() || disk.files() == after.files())
          << "the power loss left a state that is neither before nor after the commit";
    }
  }
  EXPECT_TRUE(reached_end) << "the sweep never got past the last write of the commit";
}

TEST(JournalTest, FailureAtEveryWriteStepLeavesStateBefore) {
  sweep(Fault::kFailing);
}

TEST(JournalTest, CrashAtEveryWriteStepRollsBackOnReopen) {
  sweep(Fault::kDiskFull);
}

// Every flush the commit makes is needed: without any one of them some power loss leaves a
// mixture of old and new records, or loses a commit that had finished.
TEST(JournalTest, PowerLossAtEveryStepLeavesTheStateBeforeOrAfter) {
  sweep(Fault::kPowerLoss);
  sweep(Fault::kPowerLossRemovalsKept);
}

TEST(JournalTest, IncompleteJournalIsDiscardedAndDataKept) {
  MemFileSystem disk;
  make_before(disk);
  MemFileSystem before = disk;
  Command cmd;
  apply_command(disk, &cmd);
  FaultFileSystem faulty(disk);
  faulty.fail_at(1, true);  // the journal itself is torn; nothing else is written
  bool rolled_back;
  EXPECT_FALSE(commit_files(faulty, kJournal, cmd.files(), &rolled_back).ok());
  // A torn journal left behind by a crash, as if the remove had not happened either.
  disk.files()[kJournal] = std::string("KLJN\x01\x00", 6);
  Command reopen;
  ASSERT_OK(roll_back_journal(disk, kJournal, reopen.files()));
  EXPECT_EQ(disk.files(), before.files());
}

TEST(JournalTest, CommitWithoutChangesWritesNothing) {
  MemFileSystem disk;
  make_before(disk);
  RecordFile a("/d/a.dat", kLen);
  ASSERT_OK(a.load(disk));
  FaultFileSystem counting(disk);
  bool rolled_back;
  ASSERT_OK(commit_files(counting, kJournal, {&a}, &rolled_back));
  EXPECT_EQ(counting.calls(), 0);
}

// --- A real process killed in the middle of large commits. ---

constexpr int kBigLen = 185;
constexpr int kBigRecords = 6000;

std::vector<std::string> big_paths(const std::string& dir) {
  return {dir + "one.dat", dir + "two.dat", dir + "three.dat"};
}

// Every record of every file holds the generation number of the commit that wrote it.
void write_generation(std::vector<RecordFile>& files, int generation) {
  std::string r(kBigLen, static_cast<char>('A' + generation % 26));
  std::memcpy(r.data(), &generation, sizeof generation);
  for (RecordFile& f : files) {
    for (int n = 1; n <= f.count(); ++n) f.put(n, r);
  }
}

// Stops the process just before its k-th positioned write, so the parent can kill it there.
class StoppingFileSystem : public RealFileSystem {
 public:
  explicit StoppingFileSystem(int k) : k_(k) {}
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override {
    if (++writes_ == k_) ::raise(SIGSTOP);
    return RealFileSystem::write_at(path, offset, bytes);
  }

 private:
  int k_;
  int writes_ = 0;
};

[[noreturn]] void child_commits(const std::string& dir, int stop_at_write, int first_gen) {
  StoppingFileSystem fs(stop_at_write);
  std::vector<RecordFile> files;
  for (const std::string& p : big_paths(dir)) files.emplace_back(p, kBigLen);
  for (RecordFile& f : files) {
    if (!f.load(fs).ok()) ::_exit(3);
  }
  std::vector<RecordFile*> ptrs;
  for (RecordFile& f : files) ptrs.push_back(&f);
  for (int g = first_gen;; ++g) {
    write_generation(files, g);
    bool rolled_back;
    if (!commit_files(fs, dir + kJournalName, ptrs, &rolled_back).ok()) ::_exit(4);
  }
}

// After reopening, all records of all files carry one generation; returns it.
int reopened_generation(const std::string& dir) {
  RealFileSystem fs;
  std::vector<RecordFile> own;
  for (const std::string& p : big_paths(dir)) own.emplace_back(p, kBigLen);
  EXPECT_OK(roll_back_journal(fs, dir + kJournalName, {&own[0], &own[1], &own[2]}));
  EXPECT_FALSE(fs.exists(dir + kJournalName));
  int generation = -1;
  for (const std::string& p : big_paths(dir)) {
    RecordFile f(p, kBigLen);
    EXPECT_OK(f.load(fs));
    EXPECT_EQ(f.count(), kBigRecords);
    for (int n = 1; n <= f.count(); ++n) {
      int g;
      std::memcpy(&g, f.bytes(n).data(), sizeof g);
      if (generation < 0) generation = g;
      if (g != generation) {
        ADD_FAILURE() << p << " record " << n << " holds generation " << g << ", not "
                      << generation;
        return -1;
      }
    }
  }
  return generation;
}

void make_big_files(const std::string& dir) {
  RealFileSystem fs;
  std::vector<RecordFile> files;
  for (const std::string& p : big_paths(dir)) files.emplace_back(p, kBigLen);
  for (RecordFile& f : files) {
    f.start_new();
    for (int n = 1; n <= kBigRecords; ++n) f.append(std::string(kBigLen, ' '));
  }
  write_generation(files, 0);
  std::vector<RecordFile*> ptrs;
  for (RecordFile& f : files) ptrs.push_back(&f);
  bool rolled_back;
  ASSERT_OK(commit_files(fs, dir + kJournalName, ptrs, &rolled_back));
}

TEST(JournalKillTest, KilledBetweenDataWritesRollsBackToTheCommitBefore) {
  for (int stop_at : {1, 2, 3, 5}) {
    SCOPED_TRACE("killed before data write " + std::to_string(stop_at));
    testing::TempDir dir;
    make_big_files(dir.path());
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) child_commits(dir.path(), stop_at, 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the child ended before reaching its write";
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // Writes 1-3 belong to the first commit; write 5 is in the second one.
    int expected = stop_at <= 3 ? 0 : 1;
    EXPECT_EQ(reopened_generation(dir.path()), expected);
  }
}

TEST(JournalKillTest, KilledAtRandomMomentsLeavesOneWholeGeneration) {
  testing::TempDir dir;
  make_big_files(dir.path());
  int last = 0;
  int inside_a_commit = 0;
  // Rounds go on until enough kills landed inside a commit, which is what this test is for.
  for (int round = 0; round < 64 && inside_a_commit < 4; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) child_commits(dir.path(), 0, last + 1);
    // Once the child is committing (its first journal is there), a kill a moment later: from
    // at once to 3 ms, since a commit may take well under a millisecond on a quick disk.
    const std::string journal = dir.path() + kJournalName;
    for (int wait = 0; wait < 3000 && ::access(journal.c_str(), F_OK) != 0; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 16)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;
    // A journal left behind: the kill landed inside a commit.
    if (::access((dir.path() + kJournalName).c_str(), F_OK) == 0) ++inside_a_commit;
    int g = reopened_generation(dir.path());
    EXPECT_GE(g, last);
    last = g;
  }
  EXPECT_GE(inside_a_commit, 4) << "too few kills landed inside a commit to prove anything";
}

}  // namespace
}  // namespace kledg
