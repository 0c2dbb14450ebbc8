// Files that once tripped the import (fuzz finds, a NOTE identifier twice, lines after the
// trailer, no trailer) and a generated one, each against what its import gave when it was
// checked by hand: every file of the data set, byte for byte, and the import log.

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <map>

#include "gedcom_generate.h"
#include "gedcom_test_util.h"
#include "support/run_kledg.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::MemDataSet;
using testing::peer_file;

// Imports GEDCOM texts into empty in-memory data sets and compares a summary of each result with a
// golden file. The test gathers named texts, built in code or read from the test files, and hands
// each to imported(), which lists the data set's files with size and fnv1a checksum and adds the
// import log; slug() makes the golden file's name from the case's. A checksum shows that a file
// changed but not where, while the log can be read line by line. The texts must be the same on
// each run, or the checksums change with them.
uint64_t fnv1a(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;
  // Taken as unsigned char, since a signed char above 0x7F would widen with its high bits set and
  // disturb the upper part of h. The product wraps modulo 2^64, which the hash relies on.
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The data set's files after importing text into an empty one: each file's size and checksum,
// then the import log whole.
std::string imported(std::string_view text) {
  MemDataSet d;
  GedcomProgress quiet;
  ImportResult r = import_gedcom(d.fs, text, "test.ged", d.data, quiet);
  // commit() runs first, being an argument, and its status goes to the log call. Both must come
  // before the loop over files(), which would otherwise miss the log.
  write_import_log(d.fs, d.data, d.data.commit(), &r);
  EXPECT_TRUE(check_data_set(d.data).empty());
  std::string out;
  std::string log;
  for (const auto& [name, bytes] : d.fs.files()) {
    // Room for 159 characters: two blanks, the newline, 16 checksum digits and up to 20 size
    // digits take 39, which leaves 120 for the name. snprintf cuts a longer line, and the newline
    // is the first thing lost.
    char line[160];
    std::snprintf(line, sizeof line, "%s %zu %016" PRIx64 "\n", name.c_str(), bytes.size(),
                  fnv1a(bytes));
    out += line;
    // "import.log" has 10 characters. Without the size test, size() - 10 would wrap around for a
    // shorter name and substr would throw.
    if (name.size() >= 10 && name.substr(name.size() - 10) == "import.log") log = bytes;
  }
  return out + "--- import.log\n" + log;
}

// The case's name as a file name.
std::string slug(const std::string& name) {
  std::string out;
  // "no trailer" gives no_trailer and "ANSEL.GED" gives ANSEL_GED. Names that differ only in
  // punctuation would share one golden file.
  for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

// Records of every kind with what the log lists: ignored tags, values cut and replaced, a
// place named in several records (and one that reads as a freed record), NOTE records used
// before and after they are defined, a duplicate identifier, links that name nothing, lines
// that are not GEDCOM, blank lines and each kind of line end.
std::string mixed_records(int people) {
  std::vector<std::string> lines = {"0 HEAD", "1 SOUR X", "1 SUBM @U1@", "1 CHAR UTF-8"};
  for (int i = 1; i <= people; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("0 @I" + n + "@ INDI");
    lines.push_back("1 NAME Jos\xC3\xA9 " + n + " /M\xC3\xBCller/");
    lines.push_back("1 SEX " + std::string(i % 2 ? "M" : "F"));
    lines.push_back("1 BIRT");
    // The day stays within 1 to 28 and the year within 1810 to 1899: i = 120 gives 9 MAR 1840.
    lines.push_back("2 DATE " + std::to_string(1 + i % 28) + " MAR 18" +
                    std::to_string(10 + i % 90));
    // i % 7 gives seven town names, so many records share a place. The literal is split before the
    // d because d is a hex digit and would be read as part of the escape \xB3.
    lines.push_back("2 PLAC Town " + std::to_string(i % 7) +
                    ", \xC5\x81\xC3\xB3"
                    "d\xC5\xBA");
    lines.push_back("2 SOUR @S1@");
    if (i % 5 == 0) lines.push_back("1 OCCU " + std::string(40, 'o'));
    // One entry holding two lines with a CR between them. U+263A is character 1 in code page 437,
    // so the place stands for \x01\x01, the name of a freed place record in gedcom_fixture.h.
    if (i % 9 == 0) lines.push_back("1 DEAT\r2 PLAC \xE2\x98\xBA\xE2\x98\xBA");
    // i % 3 gives N0, N1 or N2. N0 and N1 are defined after the families; N2 is defined nowhere,
    // so i = 8 points at nothing.
    if (i % 4 == 0) lines.push_back("1 NOTE @N" + std::to_string(i % 3) + "@");
    if (i % 6 == 0) lines.push_back("1 NOTE line one\n2 CONT line two\n2 CONC  and more");
    if (i % 11 == 0) lines.push_back("this is not a GEDCOM line");
    if (i % 13 == 0) lines.push_back("");
    // Couples are 1 and 2, 3 and 4 and so on: i = 7 and i = 8 both give F4, whose HUSB and WIFE
    // lines below name 2 * 4 - 1 and 2 * 4.
    lines.push_back("1 FAMS @F" + std::to_string((i + 1) / 2) + "@");
    if (i > 2) lines.push_back("1 FAMC @F" + std::to_string(i / 4 + 1) + "@");
    // 120 people make 60 families, so F999 is a link to nothing.
    if (i % 17 == 0) lines.push_back("1 FAMS @F999@");
    lines.push_back("1 _CUSTOM x");
    // Identifiers such as @N0i3@ differ from the @N0@ defined later, so no person points at these
    // notes.
    if (i % 3 == 0) lines.push_back("0 @N" + std::to_string(i % 3) + "i" + n + "@ NOTE unused");
  }
  for (int f = 1; f <= people / 2; ++f) {
    const std::string n = std::to_string(f);
    lines.push_back("0 @F" + n + "@ FAM");
    lines.push_back("1 HUSB @I" + std::to_string(2 * f - 1) + "@");
    lines.push_back("1 WIFE @I" + std::to_string(2 * f) + "@");
    // The children of family f are the numbers c with c / 4 + 1 = f, the rule of the FAMC lines
    // above: family 3 takes 8 to 11. Change both together, or the links no longer agree; c > 2
    // likewise matches i > 2 there.
    for (int c = 4 * (f - 1); c < 4 * f && c <= people; ++c) {
      if (c > 2) lines.push_back("1 CHIL @I" + std::to_string(c) + "@");
    }
    lines.push_back("1 MARR\n2 DATE ABT 1850\n2 PLAC Town " + std::to_string(f % 7));
  }
  // Person 3 already has this identifier, and the HUSB line of family 2 points at it.
  lines.push_back("0 @I3@ INDI");
  lines.push_back("1 NAME Second /Three/");
  lines.push_back("0 @N0@ NOTE the first\r\n1 CONT note record");
  lines.push_back("0 @N1@ NOTE the second");
  lines.push_back("0 @U1@ SUBM\n1 NAME Ann /Sub/");
  lines.push_back("0 @S1@ SOUR\n1 TITL A source");
  lines.push_back("0 TRLR");
  std::string text;
  const char* ends[] = {"\r\n", "\n", "\r", "\n\r"};
  // Line ends go round by position in the list; breaks inside an entry are not counted. One entry
  // more or less shifts the ends of all that follow and so changes the text behind the golden
  // file.
  for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % 4];
  return text;
}

TEST(ImportCasesTest, EachFileImportsAsItDidWhenChecked) {
  bench::GedcomSize size;
  size.individuals = 3000;
  size.families = 1000;
  size.places = 300;
  struct Case {
    std::string name;
    // A std::string because one text holds NUL bytes: it is built with an explicit length, since a
    // bare literal would end at the first NUL.
    std::string text;
  };
  std::vector<Case> cases = {
      {"generated", bench::generate_gedcom(size)},
      {"mixed records", mixed_records(120)},
      {"no header, lines after the trailer",
       gedcom({"0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI", "0 TRLR", "0 @I3@ INDI",
               "1 NAME After /Trailer/", "0 @I4@ INDI", "0 TRLR"})},
      {"one NOTE identifier twice",
       gedcom({"0 HEAD", "0 @N1@ NOTE first", "1 CONT more", "0 @I1@ INDI", "1 NOTE @N1@",
               "0 @I2@ INDI", "0 @N1@ NOTE second", "1 CONT again", "0 @I3@ INDI", "0 TRLR"})},
      {"no trailer", gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI"})},
      // A fuzz find: bytes that are not UTF-8, a lone CR inside a line.
      {"bytes that are not UTF-8",
       "0B 1750/51\n1 CHR\n2 DATE BET 1801 AND 1805\n1 DEAT\n2 DATE (stillborn)\n1 BURI\n"
       "2 DATE FROM MAR 1801 TO 1805\n0 HEAD\n1 CHAR A\xff\xff\xff\xff\n0 @I1@ INDI\n"
       "1 NAME Ren\xe2"
       "e /M\xe8uller/\n0 @F1@ FAM\n1 CHIL @F1@\n1 WIFE @I1@\n"
       "0 TRLR1 BADATE INT 1\r850 (aqbout)\n0 TRLR\n"},
  };
  // A second header that says GEDCOM 7, in a file whose first one does not: a part starting
  // there must not read as a GEDCOM 7 file (a fuzz find).
  cases.push_back({"a second header of GEDCOM 7",
                   std::string("0 HEAD\n"
                               "1 GEED \n"
                               "VC2RS 7.0\n"
                               "1 SCHMA\n"
                               "2 TAG _FLAG1 ht\x1d"
                               "\x00"
                               "\x00"
                               "\x00"
                               "\x00"
                               "\x00"
                               "\x00"
                               "\x00"
                               "ndredledger.example/gedcom7/FLAG1\n"
                               "2 TAG _FLAG2 https://kindredledger\xc5"
                               "example/gedcom7/FLAG2\n"
                               "2 TAG _\xad"
                               "\xa3"
                               "AKE https://kindredledger.example/gedcom6/STAKE\n"
                               "2 TAG _STAKENO https://kindredledger.example/gedcom7/STAKENO\n"
                               "2 TAG _MILT https://example.org/other-program/MILT\n"
                               "1 SOUR TEST_WRITER\n"
                               "2 VERS 1.0\n"
                               "1 DATE 1 DEC 2026\n"
                               "1 SUBM @U1@\n"
                               "1 LANG en\n"
                               "0 @I1@ INDI\n"
                               "1 NAME Johann /M\xc3"
                               "\xbc"
                               "ller/\n"
                               "1 SEX M\n"
                               "0 HEAD\n"
                               "1 GEDC\n"
                               "2 VERS 7.0\n"
                               "1 SCHMA\n"
                               "2 TAG _FLAG1 https://kindredledger.example/gedcom7/FLAG1\n"
                               "2 TAG _FLAG2 https://1 _FLAG1 Y\n"
                               "1 _FMAG2 N\n"
                               "1 ::::::::::::::: FROM 1885 TO 1886\n"
                               "1 BAPL\n"
                               "2 DATE 12 JUN 1900\n"
                               "2 TEMP SLAKE\n"
                               "2 STAT COMPLETED\n"
                               "3 DATE 12 JUN 1900\n"
                               "1 ENDL\n"
                               "2 DATE ABT 1901\n"
                               "2 TEMP LOGAN\n"
                               "1 SLGC\n"
                               "2 DATE 5 OCT 1902\n"
                               "2 TEMP SLAKEkindredledger.example\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "\x0b"
                               "/gedcom7/FLAG2\n"
                               "2 TAG _STAKE https://kindredledger.example/gedcom7/STAKE\n"
                               "2 TAG _/d/import.log.kSTAKENO https://kindredledger.example/ge\n"
                               "2 FAMC @VOID@\n"
                               "1 NOTE Gro\xc3"
                               "\x9f"
                               "dorf, Sachsen\n"
                               "1 SLGS\n"
                               "2 DATE 7 JUL 1904\n"
                               "2 TEMP SLAKE\n"
                               "0 @N1@ SNOTE A shared note about the mill,\n"
                               "1 CONT read by every owner.\n"
                               "0 @U1@ SUBM\n"
                               "1 NAME Erika Mustermann\n"
                               "1 ADDR Haup::::::OCCU Mdcom7iller\n"
                               "1 EXID 4711\n"
                               "2 TYPE/STAKE https\x1a"
                               "",
                               1178)});
  for (const char* file : {"ANSEL.GED", "unicode-littleendian-crlf.ged", "Issue_80.ged",
                           "issue102_100levels.ged", "minimal55indented.ged"}) {
    cases.push_back({file, peer_file(file)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps an empty text from being compared as the import of nothing. ASSERT leaves the test, so
    // the cases after it do not run either.
    ASSERT_FALSE(c.text.empty());
    testing::expect_golden("gedcom/import_cases/" + slug(c.name) + ".txt", imported(c.text));
  }
}

}  // namespace
}  // namespace kledg
