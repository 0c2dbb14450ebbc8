// Splitting GEDCOM text into lines and reading each line.

#include "gedcom/gedcom_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kledg {
namespace {

// Checks how GEDCOM text is cut into numbered lines and how each line is read into level, xref,
// tag and value. There are two routes to the same result: LineSplitter followed by
// parse_gedcom_line, and GedcomLineReader, which does both at once. The first route is tested
// against fixed tables and then serves as the expected answer for the second. Tag lookup and
// pointers have tables of their own, and the last test reads a text in two pieces, joined by
// next_record_start and count_lines.
std::vector<std::string> split(std::string_view text) {
  LineSplitter lines(text);
  std::vector<std::string> out;
  std::string_view line;
  int number = 0;
  while (lines.next(&line, &number)) {
    // The check runs before the line is stored, so the first line must be number 1, and blank
    // lines use up a number too.
    EXPECT_EQ(number, static_cast<int>(out.size()) + 1);
    out.emplace_back(line);
  }
  return out;
}

TEST(GedcomLinesTest, EveryLineEndMixedInOneText) {
  using V = std::vector<std::string>;
  // CR LF, LF, CR and LF CR each count as one line end, so four ends give five lines.
  EXPECT_EQ(split("a\r\nb\nc\rd\n\re"), (V{"a", "b", "c", "d", "e"}));
  // Two ends of the same kind are two lines; the blank line between them is kept.
  EXPECT_EQ(split("a\n\nb\r\rc\r\n\r\nd"), (V{"a", "", "b", "", "c", "", "d"}));
  // A line end closes the last line and does not open an empty one after it; by the same rule an
  // empty text has no lines at all.
  EXPECT_EQ(split("last\r\n"), (V{"last"}));
  EXPECT_EQ(split(""), (V{}));
  EXPECT_EQ(line_numbers_at("a\r\nb\nc", {1, 3, 6}), (std::vector<int>{1, 2, 3}));
}

TEST(GedcomLinesTest, LinesAreReadByTokensNotPositions) {
  struct Case {
    const char* text;
    int level;
    const char* xref;
    const char* tag;
    const char* value;
  };
  // Blanks before the level and between xref and tag are skipped, but just one separator is taken
  // after the tag. The second blank of "12 _CUSTOM  two blanks" therefore stays in the value,
  // which matters for text continued by CONC.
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
  // A line needs a level, a separator and a tag, and an opened xref must be closed. The ten-digit
  // level is refused although 1234567890 would fit a 32-bit int, so the limit is on digits.
  for (const char* bad :
       {"", "   ", "NAME John", "1", "1 ", "x1 NAME", "1NAME", "0 @I1 INDI", "1234567890 TAG"}) {
    GedcomLine line;
    EXPECT_FALSE(parse_gedcom_line(bad, &line)) << bad;
  }
}

// The import reads lines with GedcomLineReader; it must see what LineSplitter and
// parse_gedcom_line see, line for line.
TEST(GedcomLinesTest, TheReaderSeesWhatTheSplitterAndTheParserSee) {
  const std::vector<std::string> texts = {
      "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME John /SMITH/\r\n0 TRLR\r\n",
      "0 HEAD\n1 SOUR x\r2 VERS 1\n\r0 TRLR",  // mixed ends, no end after the last line
      "0 HEAD\n\n \t \n1 NOTE\n\r\n2 CONT \n1 CONC  two blanks\n",  // blank and empty lines
      "0 @I1\r\n@ INDI\n0 @I2@\n1\n1 \n 1\tNAME\tx\t\n",  // an "@" that the line end closes
      "123456789 TAG v\n1234567890 TAG v\n1NAME x\nx1 NAME\nNAME John\n12 _CUSTOM  two\n",
      "2 DATE 28 FEB 1893 and then a long value that is looked through eight bytes at a time\r\n",
      "0 @@ INDI\n1 NAME a@@b\r\r1 SEX\n1 SEX \n1 SEXY M",
      "",
      "\n\r\n",
  };
  for (const std::string& text : texts) {
    GedcomLineReader reader(text);
    LineSplitter splitter(text);
    std::string_view piece;
    int number = 0;
    while (splitter.next(&piece, &number)) {
      GedcomLine expected;
      // parse_gedcom_line returns false for blank and malformed lines alike, so blankness is
      // worked out here to tell which of the two results the reader owes.
      bool blank = piece.find_first_not_of(" \t") == std::string_view::npos;
      bool parsed = parse_gedcom_line(piece, &expected);
      GedcomLine line;
      GedcomLineReader::Result result = reader.next(&line);
      // Number and offset are compared before the result is looked at: the reader must keep both
      // right on blank and malformed lines as well.
      EXPECT_EQ(line.number, number) << piece;
      // Equal offsets show that both took the same bytes as the line end; a pair such as LF CR
      // read as two ends would show up here.
      EXPECT_EQ(reader.offset(), splitter.offset()) << piece;
      if (blank) {
        EXPECT_EQ(result, GedcomLineReader::Result::kBlank) << piece;
      } else if (!parsed) {
        EXPECT_EQ(result, GedcomLineReader::Result::kNotGedcom) << piece;
      } else {
        ASSERT_EQ(result, GedcomLineReader::Result::kLine) << piece;
        EXPECT_EQ(line.level, expected.level) << piece;
        EXPECT_EQ(line.xref, expected.xref) << piece;
        EXPECT_EQ(line.tag, expected.tag) << piece;
        EXPECT_EQ(line.id, expected.id) << piece;
        EXPECT_EQ(line.value, expected.value) << piece;
      }
    }
    GedcomLine line;
    // The splitter has run out, so any further line from the reader is one too many. For the empty
    // text this is the sole check.
    EXPECT_EQ(reader.next(&line), GedcomLineReader::Result::kEnd) << text;
  }
}

TEST(GedcomLinesTest, KnownTagsAreNamedExactly) {
  const std::vector<std::pair<const char*, Tag>> known = {
      {"ADDR", Tag::kAddr}, {"BAPL", Tag::kBapl}, {"BAPM", Tag::kBapm},        {"BIRT", Tag::kBirt},
      {"BURI", Tag::kBuri}, {"CHAR", Tag::kChar}, {"CHIL", Tag::kChil},        {"CHR", Tag::kChr},
      {"CONC", Tag::kConc}, {"CONT", Tag::kCont}, {"DATE", Tag::kDate},        {"DEAT", Tag::kDeat},
      {"ENDL", Tag::kEndl}, {"FAM", Tag::kFam},   {"FAMC", Tag::kFamc},        {"FAMS", Tag::kFams},
      {"HEAD", Tag::kHead}, {"HUSB", Tag::kHusb}, {"INDI", Tag::kIndi},        {"MARR", Tag::kMarr},
      {"NAME", Tag::kName}, {"NOTE", Tag::kNote}, {"NUMB", Tag::kNumb},        {"OCCU", Tag::kOccu},
      {"PHON", Tag::kPhon}, {"PLAC", Tag::kPlac}, {"SEX", Tag::kSex},          {"SLGC", Tag::kSlgc},
      {"SLGS", Tag::kSlgs}, {"STAL", Tag::kStal}, {"_STAL", Tag::kStalCustom}, {"SUBM", Tag::kSubm},
      {"TEMP", Tag::kTemp}, {"TRLR", Tag::kTrlr}, {"WIFE", Tag::kWife},
  };
  // Fails when kTagCount grows without a new row in the table above.
  EXPECT_EQ(known.size(), static_cast<size_t>(kTagCount - 1));  // every Tag but kOther
  for (const auto& [name, tag] : known) EXPECT_EQ(tag_of(name), tag) << name;
  // Tags are case-sensitive and whole; a three-letter tag is not a four-letter one's start.
  const std::vector<std::string_view> others = {"",
                                                "N",
                                                "NA",
                                                "NAM",
                                                "NAMEX",
                                                "Name",
                                                "name",
                                                "FA",
                                                "FAMSX",
                                                "CHRX",
                                                "_UID",
                                                "GIVN",
                                                "SOUR",
                                                "CHR ",
                                                std::string_view("\0CHR", 4),
                                                std::string_view("CH\0", 3)};
  // The entries holding a NUL are built with an explicit length, because a plain literal would
  // stop at the NUL and "CH\0" would only test "CH".
  for (std::string_view other : others) EXPECT_EQ(tag_of(other), Tag::kOther) << other;
}

TEST(GedcomLinesTest, PointersAreWholeValues) {
  // The result is the name without its "@" signs, and blanks around the pointer are ignored.
  // Anything else in the value, or nothing between the signs, gives an empty string, which stands
  // for no pointer.
  EXPECT_EQ(pointer_of("@F00001@"), "F00001");
  EXPECT_EQ(pointer_of(" @N1@ "), "N1");
  EXPECT_EQ(pointer_of("@N1@ and text"), "");
  EXPECT_EQ(pointer_of("mail@@example.com"), "");
  EXPECT_EQ(pointer_of("@@"), "");
  EXPECT_EQ(pointer_of(""), "");
}

// A text split where next_record_start says reads as the whole text: the same lines, numbered
// the same, and the second piece starts with a level-0 line. Tried from every offset of a text
// with every line end, blank lines and lines that look like records but do not read as ones.
TEST(GedcomLinesTest, ATextSplitAtARecordStartReadsAsTheWhole) {
  const std::string text =
      "0 HEAD\r\n1 CHAR UTF-8\n\r0 @I1@ INDI\r1 NAME A /B/\n\n  0 @I2@ INDI\r\n\r\n"
      "0\r\n0 @X@\n1 NOTE a\r0 @F1@ FAM\n\r\n\r1 HUSB @I1@\r\r0 TRLR";
  // Turns each line into "number:result", plus the tag when it reads as GEDCOM, so blank and
  // malformed lines are compared too. The before argument is the count of lines in the preceding
  // piece, from which numbering goes on.
  auto read_all = [](std::string_view t, int before) {
    std::vector<std::string> out;
    GedcomLineReader lines(t, before);
    GedcomLine line;
    GedcomLineReader::Result r;
    while ((r = lines.next(&line)) != GedcomLineReader::Result::kEnd) {
      out.push_back(std::to_string(line.number) + ":" + std::to_string(static_cast<int>(r)) +
                    (r == GedcomLineReader::Result::kLine ? ":" + std::string(line.tag) : ""));
    }
    return out;
  };
  const std::vector<std::string> whole = read_all(text, 0);
  // The list has an entry for every line, whatever its result, so count_lines must include blank
  // and malformed ones and a last line without an end.
  EXPECT_EQ(count_lines(text), static_cast<int>(whole.size()));
  std::vector<size_t> starts;
  // The end of the text is tried as well; the only answer allowed there is text.size().
  for (size_t offset = 0; offset <= text.size(); ++offset) {
    SCOPED_TRACE(offset);
    size_t at = next_record_start(text, offset);
    ASSERT_GE(at, offset);
    ASSERT_LE(at, text.size());
    // Neighbouring offsets lead to the same start, so only a change is recorded. An answer that
    // jumped back would add an extra entry and fail the final comparison.
    if (starts.empty() || starts.back() != at) starts.push_back(at);
    std::string_view first = std::string_view(text).substr(0, at);
    std::string_view second = std::string_view(text).substr(at);
    std::vector<std::string> joined = read_all(first, 0);
    // Numbering in the second piece is right only if the cut falls after a complete line end; a
    // cut between CR and LF would add a blank line.
    std::vector<std::string> rest = read_all(second, count_lines(first));
    joined.insert(joined.end(), rest.begin(), rest.end());
    EXPECT_EQ(joined, whole);
    // Past the last record the cut is at the end of the text, leaving no first line to check.
    if (!second.empty()) {
      GedcomLine line;
      GedcomLineReader lines(second);
      ASSERT_EQ(lines.next(&line), GedcomLineReader::Result::kLine);
      EXPECT_EQ(line.level, 0);
    }
  }
  // The indented INDI, the FAM and the TRLR start records; "0" and "0 @X@" do not read as lines.
  std::vector<size_t> expected = {text.find("0 @I1@"), text.find("  0 @I2@"), text.find("0 @F1@"),
                                  text.find("0 TRLR"), text.size()};
  // The HEAD at offset 0 is not among the starts: asking from 0 already gives the first INDI. For
  // the indented record the start is the beginning of its line, before the blanks.
  EXPECT_EQ(starts, expected);
}

}  // namespace
}  // namespace kledg
