// GEDCOM 7 lines as the 5.5 lines the import's reader reads.

#include "gedcom7/gedcom7_lines.h"

#include <gtest/gtest.h>

#include "gedcom/gedcom_test_util.h"

namespace kledg {
namespace {

// The lines given, each as "level [@xref@] tag [value]", as the translator gives them on.
std::vector<std::string> translated(const std::vector<std::string>& input) {
  // Each line gets its own "\n", the last one too, so the reader sees whole lines and a case can
  // be a fragment that starts at level 1 without a record above it.
  std::string text;
  for (const std::string& l : input) text += l + "\n";
  GedcomLineReader reader(text);
  Gedcom7Lines translator;
  std::vector<GedcomLine> out;
  std::vector<std::string> result;
  // Nothing here empties out between calls, so the expected lists match only if translate() and
  // finish() replace what the call before left there; otherwise earlier lines would come again.
  auto append = [&]() {
    for (const GedcomLine& l : out) {
      // The level is the translated one, so a moved line shows: "2 ADDR" under RESI comes out at
      // level 1 and its "3 CONT" at level 2.
      std::string s = std::to_string(l.level);
      // The xref is held without its "@" signs; they are put back to match the form of the cases.
      if (!l.xref.empty()) s += " @" + std::string(l.xref) + "@";
      s += " " + std::string(l.tag);
      if (!l.value.empty()) s += " " + std::string(l.value);
      // A renamed line needs the id of its new tag: SNOTE passed on as NOTE must carry the id of
      // NOTE.
      EXPECT_EQ(l.id, tag_of(l.tag)) << s;
      result.push_back(s);
    }
  };
  GedcomLine line;
  while (reader.next(&line) == GedcomLineReader::Result::kLine) {
    translator.translate(line, &out);
    append();
  }
  // A date is held until the next line shows whether a PHRASE belongs to it. With "2 DATE 1 JAN
  // 1900" as the last input no such line comes, and without this call the date would be lost.
  translator.finish(&out);
  append();
  return result;
}

TEST(Gedcom7LinesTest, EachStructureReachesTheReaderAsItsGedcom55Form) {
  struct Case {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  // In the phrase cases, "BET    1801" replaces "AFT 1801" because both name 1801. "about 1850" is
  // shorter still but stays below its date, since 1850 is not 1900. In the last case the inner
  // "@@" of a GEDCOM 7 value is two literal signs, each doubled for 5.5, which gives four.
  const std::vector<Case> cases = {
      {"shared note record and pointer",
       {"0 @N1@ SNOTE Shared", "1 CONT text", "0 @I1@ INDI", "1 SNOTE @N1@"},
       {"0 @N1@ NOTE Shared", "1 CONT text", "0 @I1@ INDI", "1 NOTE @N1@"}},
      // Marked unread, for the reader to list as not read with the lines under it.
      {"@VOID@ with the lines under it",
       {"0 @F1@ FAM", "1 CHIL @VOID@", "2 PHRASE unknown child", "1 CHIL @I2@"},
       {"0 @F1@ FAM", "1 CHIL @VOID@", "2 PHRASE unknown child", "1 CHIL @I2@"}},
      {"calendars become escapes",
       {"1 BIRT", "2 DATE JULIAN 24 APR 1827", "1 DEAT", "2 DATE BET 1801 AND JULIAN 1805",
        "1 BURI", "2 DATE FRENCH_R 1 VEND 12"},
       {"1 BIRT", "2 DATE @#DJULIAN@ 24 APR 1827", "1 DEAT", "2 DATE BET 1801 AND @#DJULIAN@ 1805",
        "1 BURI", "2 DATE @#DFRENCH R@ 1 VEND 12"}},
      {"a phrase that fits and names the year stands for the date",
       {"1 BIRT", "2 DATE AFT 1801", "3 PHRASE BET    1801", "2 PLAC York"},
       {"1 BIRT", "2 DATE BET    1801", "2 PLAC York"}},
      {"a phrase that is too long, or of another year, stays below its date",
       {"1 BIRT", "2 DATE 1858", "3 PHRASE shortly after the flood", "1 DEAT", "2 DATE 1900",
        "3 PHRASE about 1850"},
       {"1 BIRT", "2 DATE 1858", "3 PHRASE shortly after the flood", "1 DEAT", "2 DATE 1900",
        "3 PHRASE about 1850"}},
      {"a date held at the end of the file",
       {"1 BIRT", "2 DATE 1 JAN 1900"},
       {"1 BIRT", "2 DATE 1 JAN 1900"}},
      {"a date as text", {"1 BIRT", "2 _DATETEXT unknown"}, {"1 BIRT", "2 DATE unknown"}},
      {"the address of a residence",
       {"0 @I1@ INDI", "1 RESI", "2 ADDR 1 High St", "3 CONT Leeds", "2 PHON 0113", "2 DATE 1900",
        "1 OCCU Smith"},
       {"0 @I1@ INDI", "1 RESI", "1 ADDR 1 High St", "2 CONT Leeds", "1 PHON 0113", "2 DATE 1900",
        "1 OCCU Smith"}},
      {"the submitter's stake",
       {"0 @U1@ SUBM", "1 NAME Anne", "1 _STAKE Leeds Stake", "2 _STAKENO 12345"},
       {"0 @U1@ SUBM", "1 NAME Anne", "1 STAL", "2 NAME Leeds Stake", "2 NUMB 12345"}},
      {"only a leading @ is escaped",
       {"1 OCCU @@home", "1 NOTE mail a@@b"},
       {"1 OCCU @@home", "1 NOTE mail a@@@@b"}},
  };
  // Each case gets a new reader and translator, so a held date or an open residence cannot reach
  // the next one.
  for (const Case& c : cases) EXPECT_EQ(translated(c.in), c.out) << c.what;
}

TEST(Gedcom7LinesTest, TheVersionIsReadFromTheHeader) {
  EXPECT_TRUE(is_gedcom7_text("0 HEAD\n1 SOUR X\n1 GEDC\n2 VERS 7.0\n0 TRLR\n"));
  // CRLF line ends and a third version number still count as 7.
  EXPECT_TRUE(is_gedcom7_text("0 HEAD\r\n1 GEDC\r\n2 VERS 7.0.14\r\n"));
  EXPECT_FALSE(is_gedcom7_text("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"));
  // A VERS of the source program is not the file's version.
  EXPECT_FALSE(is_gedcom7_text("0 HEAD\n1 SOUR X\n2 VERS 7.0\n1 GEDC\n2 VERS 5.5\n"));
  // The same GEDC and VERS lines do not count under a record other than HEAD.
  EXPECT_FALSE(is_gedcom7_text("0 @I1@ INDI\n1 GEDC\n2 VERS 7.0\n"));
  EXPECT_FALSE(is_gedcom7_text(""));
}

}  // namespace
}  // namespace kledg
