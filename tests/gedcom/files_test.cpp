// Files written by other programs (../shared/gedcom/): each imports, with its individuals
// and families, and the accented letters of the ANSEL and UTF-16 files come out as the code page
// 437 letters they are.

#include "gedcom_test_util.h"

namespace kledg {
namespace {

using testing::import_log;
using testing::import_text;
using testing::MemDataSet;
using testing::peer_file;

// What a file must give: the number of records, and the submitter's name as stored, empty for a
// file that leaves UNAME blank.
struct FileCase {
  const char* name;
  int individuals;
  int families;
  const char* submitter;
};

// Counts are checked twice, in the import's result and in the stored records, so a record that was
// counted but not stored would show. A new data set for each file keeps the counts from adding up.
TEST(SharedFilesTest, EveryFileImportsWithItsRecords) {
  const std::vector<FileCase> cases = {
      {"ANSEL.GED", 35, 1, "/H. Eichmann/"},
      {"unicode-littleendian-crlf.ged", 35, 1, "/H. Eichmann/"},
      {"Issue_80.ged", 1, 0, ""},
      {"issue102_100levels.ged", 0, 0, "Matt /Harrah/"},
      {"minimal55indented.ged", 0, 0, "Matt /Harrah/"},
      {"superlongline-ansel.ged", 0, 0, "Matt /Harrah/"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = peer_file(c.name);
    // A file that cannot be read ends the whole test here, and the cases after it are not run.
    ASSERT_FALSE(bytes.empty()) << "cannot read the test file";
    MemDataSet d;
    ImportResult r = import_text(d, bytes);
    EXPECT_TRUE(r.trailer);
    EXPECT_EQ(r.counts.individuals, c.individuals);
    EXPECT_EQ(r.counts.families, c.families);
    EXPECT_EQ(d.data.ind.count(), c.individuals);
    EXPECT_EQ(d.data.mar.count(), c.families);
    EXPECT_EQ(d.data.usr.at(1).UNAME.clip(), c.submitter);
    // Children beyond the twenty a family can hold do not count as unlinked: the UTF-16 file has
    // such children and 0 is still expected.
    EXPECT_EQ(r.unlinked, 0) << import_log(d);
  }
}

TEST(SharedFilesTest, MixedLineEndsAndDeepLevels) {
  MemDataSet d;
  import_text(d, peer_file("Issue_80.ged"));
  IND jeff = d.data.ind.at(1);
  EXPECT_EQ(jeff.NAME.clip(), "Jefferson^Jeff");
  EXPECT_EQ(jeff.BIRTHDATE.clip(), "01 Jan 1900");  // laid into the 11-character form
  EXPECT_EQ(d.data.pla.at(jeff.BIRTHPLACE).NAME.clip(), "Suffolk, VA");
  // Lines that found no field are logged as a count under their tag path. The deep file shows the
  // same on a larger scale: 99 lines gathered in one entry.
  EXPECT_NE(import_log(d).find("INDI.BIRT.PLAC.MAP: 3 lines"), std::string::npos);
  MemDataSet deep;
  import_text(deep, peer_file("issue102_100levels.ged"));
  EXPECT_NE(import_log(deep).find("SUBM.NAME._CUST: 99 lines"), std::string::npos)
      << import_log(deep);
}

struct Letters {
  int rin;            // the individual: FATHER 1, MOTHER 2, CHILDk k + 3
  std::string birth;  // code page 437 text of the birth place
  std::string death;
};

// An empty string in the table means the place is not checked, not that it must be blank. A
// mismatch is reported with its RIN and the remaining rows are still compared.
void expect_places(DataSet& data, const std::vector<Letters>& table) {
  for (const Letters& l : table) {
    IND ind = data.ind.at(l.rin);
    if (!l.birth.empty()) {
      EXPECT_EQ(data.pla.at(ind.BIRTHPLACE).NAME.clip(), l.birth) << "RIN " << l.rin << " birth";
    }
    if (!l.death.empty()) {
      EXPECT_EQ(data.pla.at(ind.DEATHPLACE).NAME.clip(), l.death) << "RIN " << l.rin << " death";
    }
  }
}

TEST(SharedFilesTest, AnselLettersBecomeCodePage437Letters) {
  MemDataSet d;
  ImportResult r = import_text(d, peer_file("ANSEL.GED"));
  EXPECT_EQ(r.encoding, "ANSEL (CHAR ANSEL)");
  // A letter whose accented form is not in code page 437 keeps its plain form: with the grave
  // accent the capitals stay A to Z, while a, e, i, o and u change. A sign with no counterpart,
  // such as script l, becomes "?". Texts are cut at 32 characters, which is why row 3 ends in
  // "lig". The literals are split after an escape because \x takes in as many hex digits as
  // follow: "\x85bcd" would be read as one number.
  expect_places(d.data,
                {
                    {3, "", "ligature ae - uppercase (\x92), lig"},
                    {6, "degree sign (\xF8), script l (?), p", ""},
                    {7, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},  // hook above
                    {8, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                     "\x85"
                     "bcd\x8A"
                     "fgh\x8D"
                     "jklmn\x95"
                     "pqrst\x97"
                     "vwxyz"},  // grave
                    {9,
                     "ABCD\x90"
                     "FGHIJKLMNOPQRSTUVWXYZ",
                     "\xA0"
                     "bcd\x82"
                     "fgh\xA1"
                     "jklmn\xA2"
                     "pqrst\xA3"
                     "vwxyz"},  // acute
                    {10, "",
                     "\x83"
                     "bcd\x88"
                     "fgh\x8C"
                     "jklmn\x93"
                     "pqrst\x96"
                     "vwxyz"},  // circumflex
                    {11,
                     "ABCDEFGHIJKLM\xA5"
                     "OPQRSTUVWXYZ",
                     "abcdefghijklm\xA4"
                     "opqrstuvwxyz"},  // tilde
                    {15,
                     "\x8E"
                     "BCDEFGHIJKLMN\x99"
                     "PQRST\x9A"
                     "VWXYZ",
                     "\x84"
                     "bcd\x89"
                     "fgh\x8B"
                     "jklmn\x94"
                     "pqrst\x81"
                     "vwx\x98"
                     "z"},  // diaeresis
                    {17,
                     "\x8F"
                     "BCDEFGHIJKLMNOPQRSTUVWXYZ",
                     "\x86"
                     "bcdefghijklmnopqrstuvwxyz"},  // ring
                    {23,
                     "AB\x80"
                     "DEFGHIJKLMNOPQRSTUVWXYZ",
                     "ab\x87"
                     "defghijklmnopqrstuvwxyz"},  // cedilla
                });
  // The name is cut at 32 characters as well, in the middle of a word.
  EXPECT_EQ(d.data.ind.at(15).NAME.clip(), "umlaut (dieresis)^code: E8 (Unic");
}

TEST(SharedFilesTest, Utf16LettersBecomeCodePage437Letters) {
  MemDataSet d;
  ImportResult r = import_text(d, peer_file("unicode-littleendian-crlf.ged"));
  // Without a byte-order mark the encoding has to be recognised from the bytes themselves.
  EXPECT_EQ(r.encoding, "UTF-16 little-endian (no byte-order mark)");
  // Greek capitals: Gamma, Theta, Sigma, Phi and Omega are in the code page.
  std::string greek =
      "??\xE2" + std::string(4, '?') + "\xE9" + std::string(9, '?') + "\xE4" + "??\xE8" + "??\xEA";
  // The Greek row has 24 characters, one for each capital: Gamma is the 3rd, Theta the 8th, Sigma
  // the 18th, Phi the 21st and Omega the 24th, with "?" for the rest. No Cyrillic letter is in the
  // code page, so row 1 is "?" up to the 32-character limit.
  expect_places(d.data, {
                            {1, std::string(32, '?'), std::string(32, '?')},  // Cyrillic
                            {2, greek, ""},
                            {5, "", "small dotless i (i), pound sign"},
                            {6, "degree sign (\xF8), script small L", ""},
                            {8, "AEIOU,WYaei,ouwy", "AEIOU,WY\x85\x8A\x8D,\x95\x97wy"},  // grave
                            {9, "",
                             "AC\x90GI,KLMNO,PRSUW,YZ\xA0"
                             "c\x82,g\xA1klm,n\xA2"},  // acute
                            {15, "",
                             "\x8E"
                             "EHI\x99,\x9AWXY\x84,\x89h\x8B\x94t,\x81wx\x98"},  // diaeresis
                            {17, "AUauw,y", "\x8FU\x86uw,y"},                   // ring
                            {23, "",
                             "\x80"
                             "DGHK,LNRST,\x87"
                             "dghk,lnrst"},  // cedilla
                        });
  // A name with only one part keeps the "^" that separates the two parts.
  EXPECT_EQ(d.data.ind.at(1).NAME.clip(), "cyrillic^");
  EXPECT_EQ(d.data.ind.at(15).NAME.clip(), "DIAERESIS^code: 0308");
  // The family holds its first twenty children; the others are named in the log.
  MAR family = d.data.mar.at(1);
  EXPECT_EQ(family.HUSBAND, 1);
  EXPECT_EQ(family.WIFE, 2);
  // CHILDk has RIN k + 3, so the last slot, index 19, holds CHILD19 as RIN 22. CHILD20 is RIN 23:
  // the individual is imported, but its PAR_MRIN stays 0, so the link is missing on both sides and
  // the log is where it can be found.
  EXPECT_EQ(family.CHILD[19], 22);
  EXPECT_EQ(d.data.ind.at(23).PAR_MRIN, 0);
  EXPECT_NE(import_log(d).find("CHIL @CHILD20@ of family @FAMILY@: a family holds 20 children"),
            std::string::npos);
}

}  // namespace
}  // namespace kledg
