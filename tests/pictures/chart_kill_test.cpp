// A real crash while a chart is drawn: `kledg chart` killed at random moments over a chart
// already there. Afterwards the file is the previous chart, byte for byte, or the whole new one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg_args;
using testing::TempDir;

pid_t start_chart(const std::string& dir, const std::string& file) {
  pid_t pid = ::fork();
  if (pid == 0) {
    std::string binary = KLEDG_BINARY;
    std::freopen("/dev/null", "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    ::execl(binary.c_str(), binary.c_str(), "-C", dir.c_str(), "chart", "descendants", "1",
            "--paper", "poster", "-o", file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

bool whole_pdf(const std::string& bytes) {
  return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

TEST(ChartKillTest, KilledDrawingLeavesThePreviousChartOrTheWholeNewOne) {
  TempDir dir;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "--sample"}, &out, &err), 0) << err;
  const std::string file = dir.path() + "tree.pdf";
  // The previous chart: another one, so it can be told from the new one.
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "chart", "family", "1", "-o", file}, &out, &err), 0)
      << err;
  const std::string previous = read_file(file);
  ASSERT_TRUE(whole_pdf(previous));

  auto start = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(start_chart(dir.path(), file), &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const int span_ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count());
  const std::string drawn = read_file(file);
  ASSERT_TRUE(whole_pdf(drawn));
  ASSERT_NE(drawn.size(), previous.size());

  std::mt19937 random(20270105);
  int killed_midway = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing::write_file(file, previous);
    pid_t child = start_chart(dir.path(), file);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(random() % static_cast<unsigned>(span_ms + 1)));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killed_midway;
    const std::string now = read_file(file);
    EXPECT_TRUE(now == previous || (whole_pdf(now) && now.size() == drawn.size()))
        << now.size() << " bytes; previous " << previous.size() << ", whole " << drawn.size();
  }
  // Most kills must land while the chart is drawn, or the test proves little.
  EXPECT_GE(killed_midway, 4);
}

}  // namespace
}  // namespace kledg
