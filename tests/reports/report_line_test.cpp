// Placing text and numbers at report columns.

#include "reports/report_line.h"

#include <gtest/gtest.h>

namespace kledg {
namespace {

TEST(ReportLineTest, TextAndNumbersStandAtTheirColumns) {
  struct Case {
    ReportLine line;
    std::string expected;
  };
  const Case cases[] = {
      {ReportLine().text(1, "abc"), "abc"},
      {ReportLine().text(4, "abc"), "   abc"},
      {ReportLine().text(3, "abcdef", 3), "  abc"},
      {ReportLine().text(3, "ab", 4), "  ab  "},
      {ReportLine().number(1, 4, 7), "   7"},
      {ReportLine().number(9, 4, 1234), "        1234"},
      {ReportLine().number(3, 3, 0), "    0"},
      // A number too wide for its field keeps its last digit in place.
      {ReportLine().number(9, 4, 32767), "       32767"},
      {ReportLine().number(1, 2, 12345), "45"},
      {ReportLine().number(2, 3, -5), "  -5"},
      {ReportLine().repeat(2, 3, '='), " ==="},
      {ReportLine().repeat(2, 0, '='), ""},
      // Later calls overwrite earlier ones where they meet.
      {ReportLine().text(1, "abcdef").text(3, "X"), "abXdef"},
      {ReportLine().text(1, "abcdef").text(3, "X", 2), "abX ef"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line.str(), c.expected);
}

TEST(ReportLineTest, NothingGoesBeyondColumn140) {
  EXPECT_EQ(ReportLine().text(138, "abcdef").str(), std::string(137, ' ') + "abc");
  EXPECT_EQ(ReportLine().text(141, "abc").str(), "");
  EXPECT_EQ(ReportLine().repeat(9, 200, '-').str().size(), 140u);
  EXPECT_EQ(ReportLine().number(139, 4, 1234).str(), std::string(138, ' ') + "12");
}

}  // namespace
}  // namespace kledg
