// A real crash: `kledg import` of a 30000-individual file killed at random moments. After
// each kill the data set opens, the checker is clean, and it is either the data set before the
// import or the whole import.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "store/check.h"
#include "store/data_set.h"
#include "store/records.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::TempDir;

constexpr int kIndividuals = 30000;
constexpr int kFamilies = 10000;

// A plain GEDCOM file: families of a husband, a wife and one child each, then single people.
std::string make_gedcom() {
  std::string g = "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n";
  for (int i = 1; i <= kIndividuals; ++i) {
    g += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Given" + std::to_string(i) + " /Surname" +
         std::to_string(i % 500) + "/\n1 SEX " + (i % 2 ? "M" : "F") + "\n1 BIRT\n2 DATE " +
         std::to_string(1 + i % 28) + " MAR " + std::to_string(1700 + i % 250) + "\n2 PLAC Town " +
         std::to_string(i % 3000) + "\n";
    int fam = (i + 2) / 3;
    if (fam <= kFamilies && i % 3 == 0) g += "1 FAMC @F" + std::to_string(fam) + "@\n";
    if (fam <= kFamilies && i % 3 != 0) g += "1 FAMS @F" + std::to_string(fam) + "@\n";
  }
  for (int f = 1; f <= kFamilies; ++f) {
    g += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(3 * f - 2) +
         "@\n1 WIFE @I" + std::to_string(3 * f - 1) + "@\n1 CHIL @I" + std::to_string(3 * f) +
         "@\n";
  }
  return g + "0 TRLR\n";
}

const char* const kDataFiles[] = {"individ.dat", "marriage.dat", "place.dat",   "history.dat",
                                  "address.dat", "userid.dat",   "timeline.dat"};

std::vector<std::string> snapshot(const std::string& dir) {
  std::vector<std::string> files;
  for (const char* f : kDataFiles) files.push_back(read_file(dir + f));
  return files;
}

pid_t start_import(const std::string& dir, const std::string& gedcom) {
  pid_t pid = ::fork();
  if (pid == 0) {
    std::string binary = KLEDG_BINARY;
    std::freopen("/dev/null", "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    ::execl(binary.c_str(), binary.c_str(), "-C", dir.c_str(), "import", gedcom.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

TEST(ImportKillTest, KilledImportLeavesTheDataSetBeforeOrWhole) {
  TempDir scratch;
  std::string gedcom = scratch.path() + "family.ged";
  testing::write_file(gedcom, make_gedcom());

  // The data set before, and the whole import, as the files hold them.
  TempDir empty_dir;
  testing::DiskDataSet(empty_dir.path()).save();
  std::vector<std::string> before = snapshot(empty_dir.path());
  TempDir whole_dir;
  testing::DiskDataSet(whole_dir.path()).save();
  auto start = std::chrono::steady_clock::now();
  pid_t pid = start_import(whole_dir.path(), gedcom);
  int status = 0;
  ::waitpid(pid, &status, 0);
  auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the import itself failed";
  std::vector<std::string> whole = snapshot(whole_dir.path());
  ASSERT_NE(before, whole);
  int span_ms =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());

  std::mt19937 random(20261222);
  int killed_midway = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    for (size_t i = 0; i < before.size(); ++i)
      testing::write_file(dir.path() + kDataFiles[i], before[i]);
    std::filesystem::copy_file(empty_dir.path() + "oft.cfg", dir.path() + "oft.cfg");
    pid_t child = start_import(dir.path(), gedcom);
    int delay = static_cast<int>(random() % static_cast<unsigned>(span_ms + 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killed_midway;

    RealFileSystem fs;
    DataSet d(fs, dir.path());
    bool created;
    ASSERT_OK(d.open(&created));
    EXPECT_EQ(check_data_set(d), std::vector<std::string>());
    std::vector<std::string> now = snapshot(dir.path());
    EXPECT_TRUE(now == before || now == whole)
        << "individuals on disk: " << d.ind.count() << " (before 0, whole " << kIndividuals << ")";
    // A log left by an import that was not saved must not say it was.
    std::string log = read_file(dir.path() + "import.log");
    if (now == before && !log.empty()) {
      EXPECT_EQ(log.find("File successfully imported"), std::string::npos) << log;
      EXPECT_NE(log.find("Nothing was saved"), std::string::npos) << log;
    }
  }
  // Most kills must land while the import runs, or the test proves little.
  EXPECT_GE(killed_midway, 25);
}

}  // namespace
}  // namespace kledg
