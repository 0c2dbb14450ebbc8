// The GEDCOM 7 export: its dates, its lines, and the whole file checked by the validator of the
// standard's structure tables.

#include "gedcom7/export7.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gedcom/export_records.h"
#include "gedcom/gedcom_fixture.h"
#include "gedcom/gedcom_test_util.h"
#include "gedcom7/gedcom7_date.h"
#include "gedcom7/gedcom7_util.h"

namespace kledg {
namespace {

// The date and time are fixed so that the same data gives the same text on each run. Progress and
// counts are required by the call but thrown away here, since these tests look only at the text.
std::string export7_text(DataSet& data) {
  GedcomProgress quiet;
  ExportResult result;
  return gedcom7_text(data, DateTime{2026, 12, 25, 9, 5}, quiet, &result);
}

TEST(Gedcom7DateTest, StoredDatesBecomeDateValuesOrKeepTheirTextAsAPhrase) {
  struct Case {
    const char* stored;
    const char* value;
    const char* phrase;
  };
  const Case cases[] = {
      {"03 Feb 1870", "3 FEB 1870", ""},
      {"12 MAR 1850", "12 MAR 1850", ""},
      {"   Mar 1850", "MAR 1850", ""},
      {"       1850", "1850", ""},
      {"ABT    1850", "ABT 1850", ""},
      {"BEF    1850", "BEF 1850", ""},
      {"AFT    1737", "AFT 1737", ""},
      {"EST    1855", "EST 1855", ""},
      {"FROM   1801", "FROM 1801", ""},
      // A range whose end was not kept is a date after its first one, and says so; an
      // interpreted date is the date, with the text it was read from gone.
      {"BET    1801", "AFT 1801", "BET 1801"},
      {"INT    1995", "1995", "INT 1995"},
      {"ABTMar 1850", "ABT MAR 1850", ""},
      // Not a date: the year of characters 8-11 when there is one, else no value.
      {"say ab 1840", "1840", "say ab 1840"},
      {"31 Feb 1900", "31 FEB 1900", ""},
      {"unknown", "", "unknown"},
      {"Feb 1870", "FEB 1870", ""},
  };
  for (const Case& c : cases) {
    Gedcom7Date d = gedcom7_date(c.stored);
    EXPECT_EQ(d.value, c.value) << c.stored;
    EXPECT_EQ(d.phrase, c.phrase) << c.stored;
  }
}

TEST(Gedcom7DateTest, TheDateValueGrammar) {
  // Each side of a range may name its own calendar, and the name stands before the day.
  for (const char* good : {"1850", "MAR 1850", "3 MAR 1850", "JULIAN 24 APR 1827",
                           "BET 1801 AND 1805", "FROM 1801 TO JULIAN 1805", "TO 1900", "ABT 1850",
                           "CAL 5 MAY 1900", "44 BCE", "FRENCH_R 1 VEND 12", "HEBREW TSH 5700"}) {
    EXPECT_TRUE(is_gedcom7_date(good)) << good;
  }
  // These fail for case, a missing year, an opening word without its other half or its date, the
  // 5.5 calendar escape, a month of another calendar, or words left over at the end.
  for (const char* bad : {"", "Mar 1850", "MAR", "BET 1801", "1 JAN", "ABT", "@#DJULIAN@ 1827",
                          "1850 AND 1851", "JULIAN VEND 1800", "12 JAN 1900 extra"}) {
    EXPECT_FALSE(is_gedcom7_date(bad)) << bad;
  }
}

TEST(Export7Test, TheFileHasTheStandardsStructures) {
  testing::MemDataSet d;
  testing::FullFixture f = testing::build_full_fixture(d.data);
  std::string text = export7_text(d.data);
  std::vector<std::string> lines = testing::lines_of(text);
  // Compares whole lines, so a longer line that merely begins with the text does not count as
  // found.
  auto has = [&](const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  };
  EXPECT_TRUE(has("2 VERS 7.0"));
  EXPECT_TRUE(has("2 TAG _FLAG1 " + std::string(kExtensionBase) + "FLAG1"));
  EXPECT_TRUE(has("1 _FLAG1 Y"));
  EXPECT_TRUE(has("1 _STAKE Leeds Stake"));
  EXPECT_TRUE(has("2 _STAKENO 12345"));
  // Only a leading "@" is doubled; a line is never cut or continued with CONC.
  EXPECT_TRUE(has("1 OCCU Blacksmith @ the forge"));
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find(" CONC"), std::string::npos) << l;
    // The character set line of a 5.5 header has no place in GEDCOM 7, which is UTF-8 throughout.
    // The search covers values too, so a fixture text containing "CHAR" or " CONC" would fail
    // here.
    EXPECT_EQ(l.find("CHAR"), std::string::npos) << l;
    EXPECT_NE(l.back(), '\r');
  }
  // The sealing to parents stands under the child and names the family it is to.
  std::string child = "0 " + gedcom_xref('I', f.first_child) + " INDI";
  auto at = std::find(lines.begin(), lines.end(), child);
  ASSERT_NE(at, lines.end());
  // The search starts at the child's own record but does not stop at the next one. The date,
  // temple and family below are what tie the sealing found to this child.
  auto slgc = std::find(at, lines.end(), "1 SLGC");
  ASSERT_NE(slgc, lines.end());
  EXPECT_EQ(slgc[1], "2 DATE 10 OCT 1900");
  EXPECT_EQ(slgc[2], "2 TEMP SL");
  // The family expected comes from the child's record, so the test does not depend on how the
  // fixture numbers its families.
  int parents = d.data.ind.at(f.first_child).PAR_MRIN;
  EXPECT_EQ(slgc[3], "2 FAMC " + gedcom_xref('F', parents));
}

TEST(Export7Test, AnAddressGoesOnlyToThePersonItIsTiedTo) {
  testing::MemDataSet d;
  testing::FamilyBuilder b(d.data);
  int first = b.person("SMITH", "Ann", "F");
  b.person("SMITH", "Ann", "F");  // a namesake without an address
  testing::fixture_address(d.data, first, "1 Elm St", "", "", "");
  std::string text = export7_text(d.data);
  // Both people have the same name, so an export that matched addresses by name would write two.
  // The 5.5 export is held to the same count.
  EXPECT_EQ(testing::lines_starting(text, "1 RESI").size(), 1u) << text;
  EXPECT_EQ(testing::lines_starting(testing::export_text(d.data), "1 ADDR 1 Elm St").size(), 1u);
}

TEST(Export7Test, EveryDataSetPassesTheValidator) {
  testing::TempDir dir;
  testing::MemDataSet d;
  testing::build_full_fixture(d.data);
  std::string path = dir.path() + "full.ged";
  testing::write_file(path, export7_text(d.data));
  testing::Validation v = testing::validate_gedcom7(path);
  // A missing Node.js skips the test instead of failing it.
  if (!v.ran) GTEST_SKIP() << v.why;
  EXPECT_TRUE(v.errors.empty()) << v.output;
  EXPECT_TRUE(testing::unexpected_warnings(v).empty()) << v.output;
}

TEST(Export7Test, TheTestFilesPassTheValidator) {
  testing::TempDir dir;
  for (const char* name : {"family7.ged"}) {
    std::string path = dir.path() + name;
    // The validator reads a path, so the text is written out first. This file is also the input of
    // the import tests, and checking it here shows that they start from valid GEDCOM 7. Only
    // errors count, not warnings.
    testing::write_file(path, testing::gedcom7_file(name));
    testing::Validation v = testing::validate_gedcom7(path);
    if (!v.ran) GTEST_SKIP() << v.why;
    EXPECT_TRUE(v.errors.empty()) << name << "\n" << v.output;
  }
}

}  // namespace
}  // namespace kledg
