// A report file is believed no further than it goes: a summary record claiming more lines or
// pages than the file holds is cut to what is there, and a FIFO is not waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "reports/report_file.h"
#include "support/test_util.h"

namespace kledg {
namespace {

std::string record(const std::string& text) {
  std::string r = text;
  r.resize(kReportLineWidth, ' ');
  return r + "\n";
}

TEST(ReportClaimsTest, ASummaryClaimingMoreThanTheFileHoldsIsCutToTheFile) {
  struct Case {
    const char* summary;
    int held;  // lines after the summary record
    int lines, pages;
  } cases[] = {
      {"99999999999999  ", 1, 1, 1},  // 99 999 999 lines and pages, one line there
      {"       5       1", 3, 3, 1}, {"       2      40", 2, 2, 2},  // more pages than lines
      {"       2       1", 2, 2, 1},  // a sound report is read as it claims
      {"       4       1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    testing::TempDir dir;
    std::string text = record(c.summary);
    for (int n = 1; n <= c.held; ++n) text += record("line " + std::to_string(n));
    testing::write_file(dir.path() + "claim.rpt", text);
    ReportReader report;
    ASSERT_OK(report.open(dir.path() + "claim.rpt"));
    EXPECT_EQ(report.lines(), c.lines);
    EXPECT_EQ(report.pages(), c.pages);
    if (c.held > 0) {
      EXPECT_EQ(report.line(c.held).substr(0, 6), "line " + std::to_string(c.held));
    }
  }
}

TEST(ReportClaimsTest, AFifoInPlaceOfAReportIsRefused) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() + "fifo.rpt").c_str(), 0644), 0);
  ReportReader report;
  Status s = report.open(dir.path() + "fifo.rpt");
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("fifo.rpt: not a regular file"), std::string::npos) << s.message();
}

}  // namespace
}  // namespace kledg
