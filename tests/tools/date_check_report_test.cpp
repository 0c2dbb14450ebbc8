// The date check as a report from the Tools menu's dialog: one line per finding with RIN or
// MRIN, name and reason, paged like every report, compared with a golden report file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"
#include "tools/date_check.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

constexpr int kPageLines = 60;  // header 7, body 50, footer 3

// A couple married before the wife was born, a child with a day that does not exist, a long
// name, and 55 people who die before they are born: two pages.
void build(const std::string& dir) {
  DiskDataSet disk(dir);
  auto& b = disk.build();
  int john = b.person("ASHWORTH", "John", "M", "12 Mar 1820", "19 Nov 1880");
  int mary = b.person("PENROSE", "Elizabeth", "F", "27 Jan 1845");
  int kid = b.person("ASHWORTH", "William", "M", "31 Apr 1865");
  int m = b.marry(john, mary, {kid});
  MAR mar = disk.data().mar.at(m);
  mar.MARDATE = "02 May 1844";
  disk.data().mar.put(m, mar);
  b.person("VANDERHOOGSTRATEN-WILLOUGHBY", "Maximilian", "M", "01 Jan 1900", "01 Jan 1890");
  for (int i = 0; i < 55; ++i) b.person("EARLY", "Ann" + std::to_string(i), "F", "1900", "1850");
  disk.save();
}

TEST(DateCheckReportTest, FindingsPageByPage) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path());
  Session s(dir.path(), "{F3}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  DATECHECK(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  const std::string bytes = testing::read_file(dir.path() + "datechk.rpt");
  testing::expect_golden("tools/date_check.rpt", bytes);
  // 59 findings: 50 on page 1, 9 on page 2.
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), static_cast<size_t>(2 * kPageLines));
  EXPECT_EQ(bytes.substr(0, 16), "     120       2");
  size_t details = 0;
  for (const std::string& l : lines) {
    if (l.size() > 45 && (l.substr(2, 2) == "I " || l.substr(2, 2) == "M ")) ++details;
  }
  EXPECT_EQ(details, find_impossible_dates(*s.app->data).size());
}

TEST(DateCheckReportTest, ACleanDataSetSaysSo) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  {
    DiskDataSet disk(dir.path());
    disk.build().person("ASHWORTH", "John", "M", "12 Mar 1820", "19 Nov 1880");
    disk.save();
  }
  Session s(dir.path(), "{F3}{Enter}{Esc}");
  DATECHECK(*s.app);
  EXPECT_NE(testing::read_file(dir.path() + "datechk.rpt").find("No impossible dates found."),
            std::string::npos);
}

}  // namespace
}  // namespace kledg
