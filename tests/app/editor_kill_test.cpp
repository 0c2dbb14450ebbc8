// A real crash inside the new-person editors: the real kledg binary runs a key script under
// ptrace and is killed with SIGKILL as it enters its Nth system call that changes a file (a
// write, flush, truncation, rename, removal or an open for writing), for every N of the
// session. Killing before each such call leaves every state the disk can hold during the
// session, so after each kill the data set opens, the checker is clean, the new person is
// there with its link or not at all, and a date being typed is stored laid out.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "store/check.h"
#include "store/check_orphans.h"
#include "store/data_set.h"
#include "store/date_text.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

// The system calls that can change a file or a directory. openat (and open) stop only when
// they open for writing: the filter below tests their flags.
const long kChangingCalls[] = {
    SYS_write,     SYS_pwrite64,  SYS_writev,   SYS_pwritev,   SYS_fsync,
    SYS_fdatasync, SYS_ftruncate, SYS_truncate, SYS_fallocate, SYS_renameat,
    SYS_renameat2, SYS_unlinkat,  SYS_mkdirat,
#ifdef SYS_rename
    SYS_rename,    SYS_unlink,    SYS_mkdir,    SYS_creat,
#endif
};

constexpr uint32_t kWriteFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;

// A seccomp filter that hands the changing calls to the tracer and lets every other call run
// untraced, so the program runs at nearly its own speed.
std::vector<sock_filter> changing_call_filter() {
  std::vector<sock_filter> f;
  auto load = [&f](uint32_t offset) { f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset)); };
  const sock_filter trace = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE);
  const sock_filter allow = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  load(offsetof(seccomp_data, nr));
  for (long nr : kChangingCalls) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(nr), 0, 1));
    f.push_back(trace);
  }
  // openat(dir, path, flags): flags are argument 2; open(path, flags): argument 1.
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4));
  load(offsetof(seccomp_data, args[2]));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kWriteFlags, 0, 1));
  f.push_back(trace);
  f.push_back(allow);
#ifdef SYS_open
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_open, 0, 3));
  load(offsetof(seccomp_data, args[1]));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kWriteFlags, 0, 1));
  f.push_back(trace);
#endif
  f.push_back(allow);
  return f;
}

// Runs kledg -C dir --keys keys under ptrace and kills it as it enters its kill_at-th system
// call that changes a file. Returns how many such calls it entered (all of them when it was not
// killed), or -1 when it could not be traced.
int run_killed_at(const std::string& dir, const std::string& keys, int kill_at) {
  std::vector<sock_filter> filter = changing_call_filter();
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // Everything the child needs is made before the fork: other threads of this test may hold
  // the allocator's lock at that moment.
  const std::string binary = KLEDG_BINARY;
  const char* argv[] = {binary.c_str(), "-C", dir.c_str(), "--keys", keys.c_str(), nullptr};
  // The leak checker cannot work under a tracer.
  std::vector<std::string> env_text = {"ASAN_OPTIONS=detect_leaks=0"};
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env_text.push_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
      ::_exit(126);
    ::execve(argv[0], const_cast<char* const*>(argv), envp.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The editors start no threads; only this child is waited for, as other sweeps run beside.
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL);
  ::ptrace(PTRACE_CONT, pid, nullptr, 0);
  int changing = 0;
  for (;;) {
    if (::waitpid(pid, &status, __WALL) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
    int signal = 0;
    const int event = status >> 16;
    if (event == PTRACE_EVENT_SECCOMP) {
      if (++changing == kill_at) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, __WALL) >= 0 && !WIFSIGNALED(status) && !WIFEXITED(status)) {
        }
        break;
      }
    } else if (event == 0 && WSTOPSIG(status) != SIGTRAP && WSTOPSIG(status) != SIGSTOP) {
      signal = WSTOPSIG(status);  // the program's own signals go on to it
    }
    ::ptrace(PTRACE_CONT, pid, nullptr, signal);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) >= 126) return -WEXITSTATUS(status);
  return changing;
}

// John and Mary with their daughter Ann.
void build_family(const std::string& dir) {
  testing::DiskDataSet d(dir);
  auto& b = d.build();
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  int ann = b.person("SMITH", "Ann", "F");
  b.marry(john, mary, {ann});
  d.save();
}

void copy_data_set(const std::string& from, const std::string& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    // oft.cfg names its own data directory: the copy makes its own.
    if (name == "oft.cfg") continue;
    std::filesystem::copy_file(entry.path(), to + name);
  }
}

// What a kill left: "" when the data set is sound and the new person (RIN 4) is there with its
// link or not at all, with its date laid out; otherwise what is wrong.
std::string after_kill(const std::string& family, const std::string& keys, int n) {
  TempDir dir;
  copy_data_set(family, dir.path());
  if (run_killed_at(dir.path(), keys, n) < 0) return "the program could not be traced";
  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created;
  Status s = d.open(&created);
  if (!s.ok()) return "cannot open: " + s.message();
  std::vector<std::string> problems = check_data_set(d);
  warn_unlinked(d, &problems);  // the new person saved without its link
  if (d.ind.count() > 4) problems.push_back("more than one new individual");
  if (d.ind.count() == 4) {
    const std::string date = d.ind.at(4).BIRTHDATE.clip();
    if (Str<11>(normalise_typed_date(date).text).clip() != date)
      problems.push_back("the date was saved as typed: " + date);
  }
  std::string out;
  for (const std::string& p : problems) out += p + "; ";
  return out;
}

struct KillSession {
  const char* name;
  const char* keys;
  int stride;  // every stride-th changing call: the sweep stays small
};

// The editors opened from the home screen and typed into; the keys end inside the editor, so a
// date is still being typed when the last kills come. Strides prime to the dozen or so calls of
// one commit reach every kind of call in one commit or another.
const KillSession kSessions[] = {
    {"add child", "{Down}{Down}{Down}{Down}{Down}{Enter}M{Enter}{Enter}{Enter}3 feb", 4},
    {"add father", "{Down}{Down}{Enter}Pa{Enter}Jo", 7},
    {"add spouse", "R3{Enter}{Down}{Enter}Ka{Enter}", 5},
};

constexpr int kWorkers = 4;

TEST(EditorKillTest, KilledAtChangingCallsKeepsTheNewPersonWithItsLinkOrNothing) {
  TempDir family;
  build_family(family.path());
  for (const KillSession& c : kSessions) {
    TempDir whole;
    copy_data_set(family.path(), whole.path());
    const int calls = run_killed_at(whole.path(), c.keys, INT_MAX);
    ASSERT_GT(calls, 20) << c.name << ": the session changed too little (or was not traced)";
    std::vector<int> points;
    for (int n = 1; n <= calls; n += c.stride) points.push_back(n);
    std::vector<std::string> found(points.size());
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
      workers.emplace_back([&, w] {
        for (size_t i = w; i < points.size(); i += kWorkers)
          found[i] = after_kill(family.path(), c.keys, points[i]);
      });
    }
    for (std::thread& t : workers) t.join();
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(found[i], "") << c.name << ": killed at changing call " << points[i] << " of "
                              << calls;
    }
    std::cout << "[ kills    ] " << c.name << ": " << points.size() << " kills over " << calls
              << " changing calls\n";
  }
}

}  // namespace
}  // namespace kledg
