// kledg report NAME [--utf8]: a report file as plain text on standard output.

#include <gtest/gtest.h>

#include <string>

#include "reports/report_test_util.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg_args;
using testing::ScopedEnv;
using testing::TempDir;

class ReportCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::DiskDataSet(dir.path()).save();
    {
      // The configured printer's codes, which a report made for it holds.
      testing::Session s(dir.path(), "");
      testing::set_printer_codes(&s.app->config.dr);
      s.app->config.save();
      ASSERT_OK(s.app->commit());
    }
    // Printer codes, box corners and an e acute, a page end, and blank lines.
    ASSERT_OK(testing::write_report(dir.path(), "statist.rpt",
                                    {"\x1b@\x1bR\x03\x1b"
                                     "E\xC9\xCD\xBB Ren\x82"
                                     "e  ",
                                     "", "\f\x1b@\x1bR\x03", "page 2"}));
  }
  int report(const std::vector<std::string>& args, std::string* out, std::string* err) {
    std::vector<std::string> all = {"-C", dir.path(), "report"};
    all.insert(all.end(), args.begin(), args.end());
    return run_kledg_args(all, out, err);
  }
  TempDir dir;
};

TEST_F(ReportCliTest, PrintsTheReportAsTextInUtf8OrCodePage437) {
  const std::string utf8 =
      "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 Ren\xC3\xA9"
      "e\n\n\fpage 2\n";
  const std::string cp437 =
      "\xC9\xCD\xBB Ren\x82"
      "e\n\n\fpage 2\n";
  const struct {
    const char* locale;
    std::vector<std::string> args;
    const std::string& want;
  } cases[] = {
      {"C", {"statist", "--utf8"}, utf8},  // --utf8 whatever the locale
      {"C", {"statist.rpt"}, cp437},       // the file's own name; a C locale gets the bytes
      {"C.UTF-8", {"statist"}, utf8},      // a UTF-8 locale gets UTF-8 without asking
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    ScopedEnv locale("LC_ALL", c.locale);
    std::string out, err;
    ASSERT_EQ(report(c.args, &out, &err), 0) << err;
    EXPECT_EQ(out, c.want);
  }
}

TEST_F(ReportCliTest, UnknownOrMissingReportsAreRefusedWithTheirNames) {
  std::string out, err;
  EXPECT_EQ(report({"nonsense"}, &out, &err), 2);
  EXPECT_NE(err.find("no report is called 'nonsense' (pedigree, ahnentaf"), std::string::npos)
      << err;
  EXPECT_EQ(report({}, &out, &err), 2);
  EXPECT_EQ(report({"pedigree", "--wide"}, &out, &err), 2);
  EXPECT_EQ(report({"pedigree"}, &out, &err), 1);
  EXPECT_NE(err.find("cannot read " + dir.path() + "pedigree.rpt"), std::string::npos) << err;
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace kledg
