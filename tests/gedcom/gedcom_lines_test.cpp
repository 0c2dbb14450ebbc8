// Splitting GEDCOM text into lines and reading each line.

#include "gedcom/gedcom_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kledg {
namespace {

std::vector<std::string> split(std::string_view text) {
  LineSplitter lines(text);
  std::vector<std::string> out;
  std::string_view line;
  int number = 0;
  while (lines.next(&line, &number)) {
    EXPECT_EQ(number, static_cast<int>(out.size()) + 1);
    out.emplace_back(line);
  }
  return out;
}

TEST(GedcomLinesTest, EveryLineEndMixedInOneText) {
  using V = std::vector<std::string>;
  EXPECT_EQ(split("a\r\nb\nc\rd\n\re"), (V{"a", "b", "c", "d", "e"}));
  // Two ends of the same kind are two lines; the blank line between them is kept.
  EXPECT_EQ(split("a\n\nb\r\rc\r\n\r\nd"), (V{"a", "", "b", "", "c", "", "d"}));
  EXPECT_EQ(split("last\r\n"), (V{"last"}));
  EXPECT_EQ(split(""), (V{}));
  EXPECT_EQ(line_number_at("a\r\nb\nc", 3), 2);
  EXPECT_EQ(line_number_at("a\r\nb\nc", 1), 1);
  EXPECT_EQ(line_number_at("a\r\nb\nc", 6), 3);
}

TEST(GedcomLinesTest, LinesAreReadByTokensNotPositions) {
  struct Case {
    const char* text;
    int level;
    const char* xref;
    const char* tag;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"0 @I00012@ INDI", 0, "I00012", "INDI", ""},
      {"1 NAME John /SMITH/", 1, "", "NAME", "John /SMITH/"},
      {"1 SEX M", 1, "", "SEX", "M"},
      {"  \t2 DATE 12 JAN 1900", 2, "", "DATE", "12 JAN 1900"},
      {"12 _CUSTOM  two blanks", 12, "", "_CUSTOM", " two blanks"},
      {"1 NAMEX not a name", 1, "", "NAMEX", "not a name"},
      {"0 @CHILD10@   INDI", 0, "CHILD10", "INDI", ""},
      {"1 CONC ", 1, "", "CONC", ""},
      {"2\tPLAC\tLeeds", 2, "", "PLAC", "Leeds"},
  };
  for (const Case& c : cases) {
    GedcomLine line;
    ASSERT_TRUE(parse_gedcom_line(c.text, &line)) << c.text;
    EXPECT_EQ(line.level, c.level) << c.text;
    EXPECT_EQ(line.xref, c.xref) << c.text;
    EXPECT_EQ(line.tag, c.tag) << c.text;
    EXPECT_EQ(line.value, c.value) << c.text;
  }
  for (const char* bad :
       {"", "   ", "NAME John", "1", "1 ", "x1 NAME", "1NAME", "0 @I1 INDI", "1234567890 TAG"}) {
    GedcomLine line;
    EXPECT_FALSE(parse_gedcom_line(bad, &line)) << bad;
  }
}

TEST(GedcomLinesTest, PointersAreWholeValues) {
  EXPECT_EQ(pointer_of("@F00001@"), "F00001");
  EXPECT_EQ(pointer_of(" @N1@ "), "N1");
  EXPECT_EQ(pointer_of("@N1@ and text"), "");
  EXPECT_EQ(pointer_of("mail@@example.com"), "");
  EXPECT_EQ(pointer_of("@@"), "");
  EXPECT_EQ(pointer_of(""), "");
}

}  // namespace
}  // namespace kledg
