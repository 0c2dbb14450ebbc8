// Names, dates and file names between stored records and GEDCOM.

#include "gedcom/gedcom_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedcom/export_records.h"
#include "gedcom/progress.h"
#include "store/str.h"

namespace kledg {
namespace {

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(GedcomNameTest, StoredNamesToGedcom) {
  struct Case {
    const char* stored;
    const char* gedcom;
  };
  const std::vector<Case> cases = {
      {"SMITH^John", "John /SMITH/"},
      {"VAN BUREN^Martin", "Martin /VAN BUREN/"},
      // Only a name suffix follows the closing slash, in any case; other words are surname.
      {"SMITH Jr^John", "John /SMITH/ Jr"},
      {"SMITH Junior^John", "John /SMITH/ Junior"},
      {"Smith jr.^John", "John /Smith/ jr."},
      {"Ford III^Henry", "Henry /Ford/ III"},
      {"King SENIOR^Sam", "Sam /King/ SENIOR"},
      {"DE LA CRUZ^Juan", "Juan /DE LA CRUZ/"},
      {"van der Berg^Jan", "Jan /van der Berg/"},
      {"de Silva^Ana", "Ana /de Silva/"},
      {"ap Bleddri^Cadwgan", "Cadwgan /ap Bleddri/"},
      {"Van Buren^Martin", "Martin /Van Buren/"},
      {"Junior^Tom", "Tom /Junior/"},  // a suffix alone is the surname
      {"SMITH \x82\x82\x82^Ann", "Ann /SMITH \x82\x82\x82/"},
      {"SMITH^", "/SMITH/"},
      {"?^", "/?/"},
      {"^Mary", "Mary //"},
      {"M\x9ALLER^Jos\x82", "Jos\x82 /M\x9ALLER/"},
      {"NOCARET", "/NOCARET/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimmed(gedcom_name(Str<32>(c.stored))), c.gedcom) << c.stored;
  }
  // Within GEDCOM's 50 characters: the slashes and a blank are all a stored name gains.
  EXPECT_EQ(gedcom_name(Str<32>("^ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE")),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE //");
}

TEST(GedcomNameTest, GedcomNamesToStored) {
  struct Case {
    const char* value;
    const char* stored;
  };
  const std::vector<Case> cases = {
      {"John /SMITH/", "SMITH^John"},
      {"Mary Ann /VAN BUREN/", "VAN BUREN^Mary Ann"},
      {"John /SMITH/ Junior", "SMITH Junior^John"},
      {"John /SMITH/Junior", "SMITH Junior^John"},
      {"/SMITH/", "SMITH^"},
      {"", "?^"},
      {"   ", "?^"},
      {"//", "?^"},
      {" /?/", "?^"},
      {"Mary //", "^Mary"},
      {"John /SMITH", "SMITH^John"},  // no closing slash: the surname runs to the end
      {"John Smith", "^John Smith"},  // no slash: all given names
      {"Juan /DE LA/ CRUZ", "DE LA CRUZ^Juan"},
      {"John /SMITH/  Jr  ", "SMITH  Jr^John"},  // blanks before a suffix are kept
      {"Ann // Jr", " Jr^Ann"},                  // a suffix without a surname
      {"/ /x", " x^"},
      {"  Ann  / Lee /", " Lee^  Ann"},  // leading blanks are kept
      // ... unless they would leave no letter in the 32 characters
      {"John /                                  Smith/", "Smith^John"},
  };
  for (const Case& c : cases) {
    std::string full;
    EXPECT_EQ(stored_name_of(c.value, &full).clip(), c.stored) << c.value;
  }
  std::string full;
  Str<32> cut = stored_name_of("Given Names Here /A VERY LONG SURNAME INDEED/", &full);
  EXPECT_EQ(full, "A VERY LONG SURNAME INDEED^Given Names Here");
  EXPECT_EQ(cut.clip(), "A VERY LONG SURNAME INDEED^Given");
}

TEST(GedcomNameTest, ExportedNamesComeBackAsStored) {
  for (const char* stored : {"SMITH^John", "VAN BUREN^Martin", "SMITH Jr^John", "SMITH Junior^John",
                             "DE LA CRUZ^Juan", "SMITH^", "?^", "^Mary", "M\x9ALLER^Jos\x82",
                             "O'NEIL-BROWN^Anne Marie", "van der Berg^Jan", "Ford III^Henry"}) {
    std::string full;
    EXPECT_EQ(stored_name_of(gedcom_name(Str<32>(stored)), &full).clip(), stored);
  }
}

TEST(GedcomFileNameTest, ANameWithoutExtensionGetsGedAndATypedOneIsKept) {
  struct Case {
    const char* entered;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"FAMILY", "FAMILY.ged"},       {"", ".ged"},
      {"smith.ged   ", "smith.ged"},  {"FAMILY.GED", "FAMILY.GED"},
      {"tree.gedcom", "tree.gedcom"}, {"x.v2.ged", "x.v2.ged"},
      {"FAMILY.TXT", "FAMILY.TXT"},   {"/home/anne/v1.2/out", "/home/anne/v1.2/out.ged"},
      {"./cousins", "./cousins.ged"}, {"../up.old", "../up.old"},
  };
  for (const Case& c : cases) EXPECT_EQ(gedcom_file_name(c.entered), c.name) << c.entered;
  EXPECT_EQ(path_in("/work", "a.ged"), "/work/a.ged");
  EXPECT_EQ(path_in("/work", "/tmp/a.ged"), "/tmp/a.ged");
}

TEST(GedcomXrefTest, RecordNumbersInFiveDigits) {
  EXPECT_EQ(five_digits(0), "00000");
  EXPECT_EQ(five_digits(12), "00012");
  EXPECT_EQ(five_digits(32767), "32767");
  EXPECT_EQ(gedcom_xref('I', 12), "@I00012@");
  EXPECT_EQ(gedcom_xref('F', 5), "@F00005@");
}

}  // namespace
}  // namespace kledg
