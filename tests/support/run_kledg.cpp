/*
 * Runs a program in a child process, waits for it and returns its exit status with what it wrote.
 * run_kledg builds the arguments for a key script and goes through run_kledg_args to
 * run_program_args, which does the fork. Output travels through files in scratch directories,
 * which must be read before those directories are removed on return. The line picker and the
 * golden comparison then work on plain text.
 */
#include "support/run_kledg.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "support/test_util.h"

namespace kledg::testing {

int run_kledg_args(const std::vector<std::string>& args, std::string* out, std::string* err,
                   const std::string& in_dir) {
  return run_program_args(KLEDG_BINARY, args, out, err, in_dir);
}

int run_program_args(const std::string& program, const std::vector<std::string>& args,
                     std::string* out, std::string* err, const std::string& in_dir) {
  TempDir scratch;
  std::string out_path = scratch.path() + "stdout";
  std::string err_path = scratch.path() + "stderr";
  pid_t pid = ::fork();
  if (pid == 0) {
    // Files rather than pipes: the child cannot block on a full pipe while the parent sits in
    // waitpid.
    int o = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    // The directory changes before execv, so a relative program path is looked up from in_dir.
    // _exit leaves without running the exit handlers copied from the test process.
    if (!in_dir.empty() && ::chdir(in_dir.c_str()) != 0) ::_exit(126);
    // A program that waits forever (on a FIFO, say) is stopped, and shows as not exited.
    ::alarm(120);
    // argv points into binary and copy, so neither may change or go away before execv. The list
    // must end with a null pointer.
    std::vector<char*> argv;
    std::string binary = program;
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (out) *out = read_file(out_path);
  if (err) *err = read_file(err_path);
  // 126 means the directory could not be entered and 127 that the program could not be started,
  // unless the program itself returns those numbers. Death by a signal, the alarm's included,
  // gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RunResult run_kledg(const std::string& dir, const std::string& script,
                    const std::vector<std::string>& extra_args) {
  TempDir scratch;
  RunResult r;
  std::vector<std::string> args = {"-C",
                                   dir,
                                   "--keys",
                                   script,
                                   "--screen-out",
                                   scratch.path() + "screen.txt",
                                   "--attrs-out",
                                   scratch.path() + "attrs.txt",
                                   "--screens-out",
                                   scratch.path() + "screens.txt"};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  r.status = run_kledg_args(args, nullptr, &r.err);
  // An output the program did not write reads back as an empty string, so a run that stops early
  // shows empty screens.
  r.screen = read_file(scratch.path() + "screen.txt");
  r.attrs = read_file(scratch.path() + "attrs.txt");
  r.screens = read_file(scratch.path() + "screens.txt");
  return r;
}

std::string screen_line(const std::string& screen, int n) {
  std::istringstream in(screen);
  std::string line;
  // Lines count from 1. For n = 0 or n past the end the result is empty, the same as for a blank
  // line.
  for (int i = 1; i <= n && std::getline(in, line); ++i) {
    if (i == n) return line;
  }
  return std::string();
}

void expect_golden(const std::string& name, const std::string& text) {
  std::string path = std::string(KLEDG_GOLDEN_DIR) + "/" + name;
  const char* update = std::getenv("KLEDG_UPDATE_GOLDEN");
  // Rewriting skips the comparison, so such a run accepts whatever text it is given.
  if (update && std::string(update) == "1") {
    write_file(path, text);
    return;
  }
  std::string expected = read_file(path);
  // A missing file and an empty one both read as "", and both fail here. ASSERT leaves this
  // function, not the calling test.
  ASSERT_FALSE(expected.empty()) << "no golden file " << path
                                 << " (tools/update-golden.sh writes it)";
  EXPECT_EQ(text, expected) << "screen differs from " << path;
}

}  // namespace kledg::testing
