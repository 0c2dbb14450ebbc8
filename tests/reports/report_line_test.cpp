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
      {ReportLine().number(1, 2, 12345), "12345"},
      {ReportLine().number(2, 3, -5), "  -5"},
      {ReportLine().repeat(2, 3, '='), " ==="},
      {ReportLine().repeat(2, 0, '='), ""},
      // Later calls overwrite earlier ones where they meet.
      {ReportLine().text(1, "abcdef").text(3, "X"), "abXdef"},
      {ReportLine().text(1, "abcdef").text(3, "X", 2), "abX ef"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line.str(), c.expected);
}

// Five-digit record numbers in four-digit columns, and four-digit ages beside a mark: a grown
// number never runs into the text before it; it and the rest of the line move right instead.
TEST(ReportLineTest, AGrownNumberKeepsApartFromWhatStandsBeforeIt) {
  struct Case {
    ReportLine line;
    std::string expected;
  };
  const Case cases[] = {
      // Grows over blanks as before.
      {ReportLine().text(1, "ab").number(6, 4, 12345), "ab  12345"},
      // MRIN then RIN: the RIN moves right, and the name after it too.
      {ReportLine().number(19, 4, 10009).number(24, 4, 21410).text(29, "Frederick"),
       std::string(17, ' ') + "10009 21410 Frederick"},
      {ReportLine().number(19, 4, 9).number(24, 4, 21410).text(29, "Frederick"),
       std::string(18, ' ') + "   9 21410 Frederick"},
      // A name filling its field up to the number's column.
      {ReportLine().text(1, "Ruth", 4).number(5, 4, 10311).text(10, "x"), "Ruth 10311 x"},
      {ReportLine().text(1, "Rut", 4).number(5, 4, 10311).text(10, "x"), "Rut 10311 x"},
      // The deceased mark before a four-digit count stays.
      {ReportLine().text(5, "D").number(6, 3, 1009).text(9, "|"), "    D 1009|"},
      // Two grown numbers on one line move the rest by both.
      {ReportLine().number(1, 4, 10000).number(5, 4, 20000).number(9, 4, 30000).text(13, "|"),
       "10000 20000 30000|"},
      // Something placed to the left of a moved number does not move.
      {ReportLine().text(3, "ab").number(5, 2, 1234).text(1, "X"), "X ab 1234"},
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
