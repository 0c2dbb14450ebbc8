// Installation: cmake --install puts the program, its data files, its modules and its manual
// page under a prefix, and the installed program finds its data and modules from any directory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "gedcom7/gedcom7_util.h"
#include "screen/cp437.h"
#include "store/str.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::TempDir;

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs program (a path, or a name looked up in PATH) with args in directory cwd.
ProgramRun run_in(const std::string& cwd, const std::string& program,
                  const std::vector<std::string>& args) {
  TempDir scratch;
  const std::string out_path = scratch.path() + "stdout";
  const std::string err_path = scratch.path() + "stderr";
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    int in = ::open("/dev/null", O_RDONLY);
    int o = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    std::vector<std::string> copy = args;
    std::string name = program;
    std::vector<char*> argv = {name.data()};
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(name.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ProgramRun r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = read_file(out_path);
  r.err = read_file(err_path);
  return r;
}

// The first directory of PATH that holds an executable name; empty when none does.
std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

// Installs the test build under a fresh prefix once for all the tests of this file.
class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = std::make_unique<TempDir>();
    install_ = run_in(prefix_->path(), KLEDG_CMAKE,
                      {"--install", KLEDG_BUILD_DIR, "--prefix", prefix_->path()});
  }
  static void TearDownTestSuite() { prefix_.reset(); }
  void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.out << install_.err; }
  static std::string installed(const std::string& relative) { return prefix_->path() + relative; }

  static std::unique_ptr<TempDir> prefix_;
  static ProgramRun install_;
};

std::unique_ptr<TempDir> InstallTest::prefix_;
ProgramRun InstallTest::install_;

TEST_F(InstallTest, PutsTheProgramItsDataAndItsManualPageUnderThePrefix) {
  struct Case {
    const char* installed;
    std::string source;  // the file it must be a copy of
  } cases[] = {
      {"share/kledg/manual.txt", std::string(KLEDG_SOURCE_DIR) + "/data/manual.txt"},
      {"share/kledg/sample.ged", std::string(KLEDG_SOURCE_DIR) + "/data/sample.ged"},
      {"share/kledg/help.idx", std::string(KLEDG_BUILD_DIR) + "/share/kledg/help.idx"},
      {"share/kledg/PRINTERS.DAT", std::string(KLEDG_BUILD_DIR) + "/share/kledg/PRINTERS.DAT"},
      {"share/man/man1/kledg.1", std::string(KLEDG_SOURCE_DIR) + "/data/kledg.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed);
    std::string bytes = read_file(installed(c.installed));
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, read_file(c.source));
  }
  // Only the program goes to bin/: not the build tools, not the test programs.
  std::vector<std::string> bin;
  for (const auto& entry : std::filesystem::directory_iterator(installed("bin"))) {
    bin.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(bin, std::vector<std::string>{"kledg"});
  EXPECT_EQ(::access(installed("bin/kledg").c_str(), X_OK), 0);
  // The modules go to lib/kledg/, the same files as the build tree's.
  for (const char* module : {"lib/kledg/draw.so", "lib/kledg/gedzip.so"}) {
    SCOPED_TRACE(module);
    EXPECT_EQ(::access(installed(module).c_str(), R_OK), 0);
    EXPECT_EQ(read_file(installed(module)).size(),
              read_file(std::string(KLEDG_BUILD_DIR) + "/" + module).size());
  }
}

TEST_F(InstallTest, InstalledProgramDrawsChartsAndReadsGedzipArchives) {
  TempDir elsewhere;
  ProgramRun r = run_in(elsewhere.path(), installed("bin/kledg"), {"--sample"});
  ASSERT_EQ(r.status, 0) << r.err;
  r = run_in(elsewhere.path(), installed("bin/kledg"),
             {"chart", "pedigree", "1", "-o", "tree.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Wrote tree.pdf (1 page).\n");
  EXPECT_EQ(read_file(elsewhere.path() + "tree.pdf").substr(0, 5), "%PDF-");

  TempDir other;
  const std::string archive = other.path() + "family.gdz";
  testing::write_file(archive,
                      testing::make_zip({{"gedcom.ged", testing::gedcom7_file("family7.ged")}}));
  r = run_in(other.path(), installed("bin/kledg"), {"import", archive});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("File successfully imported..."), std::string::npos) << r.out;
}

TEST_F(InstallTest, InstalledProgramShowsItsManualFromAnUnrelatedDirectory) {
  TempDir elsewhere;
  TempDir scratch;
  const std::string screen_file = scratch.path() + "screen.txt";
  ProgramRun r = run_in(elsewhere.path(), installed("bin/kledg"),
                        {"--keys", "{F1}", "--screen-out", screen_file});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string screen = read_file(screen_file);
  EXPECT_EQ(screen.find("was not found"), std::string::npos) << screen;
  // The help window names the manual line at the top of its page; that line of the installed
  // manual must be on the screen.
  size_t at = screen.find("Line:");
  ASSERT_NE(at, std::string::npos) << screen;
  int line = std::atoi(screen.c_str() + at + 5);
  ASSERT_GT(line, 0) << screen;
  std::string manual = read_file(installed("share/kledg/manual.txt"));
  constexpr size_t kRecord = 72;  // 70 characters, carriage return, line feed
  ASSERT_GE(manual.size(), kRecord * line);
  std::string text(rtrim_blanks(std::string_view(manual).substr(kRecord * (line - 1), 70)));
  ASSERT_FALSE(text.empty());
  EXPECT_NE(screen.find(cp437_to_utf8(text)), std::string::npos)
      << "manual line " << line << " \"" << text << "\" is not shown:\n"
      << screen;
}

TEST_F(InstallTest, InstalledProgramLoadsTheInstalledSampleFamily) {
  TempDir elsewhere;
  ProgramRun r = run_in(elsewhere.path(), installed("bin/kledg"), {"--sample"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(installed("share/kledg/sample.ged")), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("File successfully imported..."), std::string::npos) << r.out;
}

TEST_F(InstallTest, ManualPageReadsCleanlyAndNamesEveryOption) {
  const std::string page = installed("share/man/man1/kledg.1");
  ASSERT_TRUE(std::filesystem::exists(page));
  ProgramRun r;
  if (std::string groff = find_program("groff"); !groff.empty()) {
    // -ww reports every warning; ASCII output without overstriking keeps the text plain.
    r = run_in(prefix_->path(), groff, {"-man", "-ww", "-Tascii", "-P", "-cbou", page});
  } else if (std::string man = find_program("man"); !man.empty()) {
    r = run_in(prefix_->path(), "env", {"LC_ALL=C", "MANWIDTH=80", man, "-l", page});
  } else {
    GTEST_SKIP() << "neither groff nor man is installed";
  }
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT",
                              "EXIT STATUS", "SEE ALSO"}) {
    EXPECT_NE(r.out.find(std::string("\n") + section + "\n"), std::string::npos) << section;
  }
  // Every option the usage text names appears, and every item it explains (the term before
  // its explanation, as "-C DIR" or "check --repair") is an item of the page.
  std::istringstream words(kUsage);
  for (std::string word; words >> word;) {
    size_t start = word.find_first_not_of("[|");
    size_t end = word.find_last_not_of("]|");
    if (start == std::string::npos) continue;
    word = word.substr(start, end - start + 1);
    if (word.size() < 2 || word[0] != '-') continue;
    EXPECT_NE(r.out.find(word), std::string::npos) << "the manual page lacks " << word;
  }
  std::istringstream lines(kUsage);
  int items = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
    // The explanations start in column 22.
    std::string term(rtrim_blanks(std::string_view(line).substr(2, 19)));
    ++items;
    EXPECT_NE(r.out.find("\n       " + term), std::string::npos)
        << "the manual page has no item " << term;
  }
  EXPECT_GT(items, 0);
  for (const char* name : {"KLEDG_LPT1", "KLEDG_COM2", "KLEDG_NOW", "TERM", "import.log",
                           "LPT1.PRN", "oft.cfg", "individ.dat", "sample.ged"}) {
    EXPECT_NE(r.out.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace kledg
