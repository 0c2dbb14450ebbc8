// Lists of a data set past 9999 records, made by the real program: five-digit record numbers
// and four-digit year counts keep apart from the columns beside them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "reports/report_test_util.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// 10002 couples: the last marriage (MRIN 10002) joins RIN 20003 and 20004, married in 1009,
// the husband born 1001 and dead.
class WideNumbersTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite because 20004 people are slow to build, so the tests share one
  // directory on disk. Each turn adds the husband before the wife, which gives couple i the RINs
  // 2i-1 and 2i; for i = 10002 these are 20003 and 20004, the numbers the tests search for. Keep
  // that order when changing the loop.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    testing::DiskDataSet set(dir_->path());
    for (int i = 1; i <= 10002; ++i) {
      const bool last = i == 10002;
      int husband = set.build().person("WHITE", "Frederick", "M", last ? "12 Mar 1001" : "",
                                       last ? "04 Apr 1050" : "");
      int wife = set.build().person("FERGUSON", "Ruth", "F");
      int mrin = set.build().marry(husband, wife);
      if (last) {
        // The marriage record is edited directly, so ANNIV has to be worked out again from the new
        // MARDATE to keep the two in step.
        MAR mar;
        set.data().mar.get(mrin, &mar);
        mar.MARDATE = "02 Jul 1009";
        mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
        set.data().mar.put(mrin, mar);
      }
    }
    // The tests start the program on this directory, so the records must be on disk before the
    // first run.
    set.save();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // Runs the keys and returns the report's lines that hold text.
  static std::vector<std::string> report(const std::string& keys, const std::string& file) {
    // A failed run is reported with its error text but does not stop the test; the report file is
    // still read afterwards.
    testing::RunResult r = testing::run_kledg(dir_->path(), keys);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    for (const std::string& line : testing::report_lines(testing::read_file(dir_->path() + file))) {
      lines.push_back(line);
    }
    return lines;
  }
  // The first line holding anchor.
  static std::string line_with(const std::vector<std::string>& lines, const std::string& anchor) {
    for (const std::string& line : lines) {
      if (line.find(anchor) != std::string::npos) return line;
    }
    // With no match the empty line makes the caller's find checks fail and print it, instead of
    // ending the test here.
    return "";
  }

  static TempDir* dir_;
  // Fixes the current year at 2027, on which the expected year counts below depend.
  ScopedEnv now_{"KLEDG_NOW", "2027-01-05T10:00"};
};

TempDir* WideNumbersTest::dir_ = nullptr;

TEST_F(WideNumbersTest, AnniversaryListKeepsRecordNumbersAndTheDeceasedMarkApart) {
  // Print2, Anniversary List, with the deceased.
  std::vector<std::string> lines =
      report("{F6}{Down}{Down}{Down}{Down}{Enter}y{F3}x{Esc}", "annivers.rpt");
  const std::string line = line_with(lines, "20003");
  EXPECT_NE(line.find("10002 20003 Frederick WHITE"), std::string::npos) << line;
  EXPECT_NE(line.find(" 20004 Ruth FERGUSON"), std::string::npos) << line;
  // 2027 - 1009 = 1018 years, although 2 July is still ahead on the set date.
  EXPECT_NE(line.find(" 02 Jul D 1018"), std::string::npos) << line;
}

TEST_F(WideNumbersTest, MarriageListAndStatisticsKeepNumbersApart) {
  std::vector<std::string> marriages =
      report("{F6}{Down}{Down}{Down}{Enter}{F3}x{Esc}", "mrinrpt.rpt");
  const std::string line = line_with(marriages, "20003");
  EXPECT_NE(line.find("10002 20003 Frederick WHITE"), std::string::npos) << line;
  EXPECT_NE(line.find(" 20004 Ruth FERGUSON"), std::string::npos) << line;
  std::vector<std::string> stats =
      report("{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}x{Esc}", "statist.rpt");
  // 10002 couples of two people each make 20004.
  EXPECT_NE(line_with(stats, "in Database: 20004"), "");
  const std::string per_person = line_with(stats, "No of Individuals:");
  EXPECT_NE(per_person.find("No of Individuals:    0 20004    0"), std::string::npos) << per_person;
}

TEST_F(WideNumbersTest, BirthdayListKeepsTheDeceasedMarkBeforeAFourDigitAge) {
  std::vector<std::string> lines = report("{F6}{Down}{Down}{Enter}ny{F3}x{Esc}", "birthday.rpt");
  const std::string line = line_with(lines, "20003");
  EXPECT_NE(line.find("20003 Frederick WHITE"), std::string::npos) << line;
  // 2027 - 1001 = 1026: the count runs on to the current year and does not stop at the death in
  // 1050.
  EXPECT_NE(line.find("12 Mar   D 1026"), std::string::npos) << line;
}

}  // namespace
}  // namespace kledg
