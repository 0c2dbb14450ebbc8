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
      {"SMITH Jr^John", "John /SMITH Jr/"},
      {"SMITH Junior^John", "John /SMITH/ Junior"},
      {"DE LA CRUZ^Juan", "Juan /DE LA/ CRUZ"},
      {"SMITH^", " /SMITH/"},
      {"?^", " /?/"},
      {"^Mary", "Mary //"},
      {"M\x9ALLER^Jos\x82", "Jos\x82 /M\x9ALLER/"},
      // A second word whose next letters are accented is a suffix too (codes above "Z").
      {"SMITH \x82\x82\x82^Ann", "Ann /SMITH/ \x82\x82\x82"},
      {"NOCARET", " /NOCARET/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimmed(gedcom_name(Str<32>(c.stored))), c.gedcom) << c.stored;
  }
  // Never longer than 50 characters: a long given name with the blanks of the surname's field
  // after it would come to 67.
  EXPECT_EQ(gedcom_name(Str<32>("^ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE")),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE //" + std::string(16, ' '));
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
  for (const char* stored :
       {"SMITH^John", "VAN BUREN^Martin", "SMITH Jr^John", "SMITH Junior^John", "DE LA CRUZ^Juan",
        "SMITH^", "?^", "^Mary", "M\x9ALLER^Jos\x82", "O'NEIL-BROWN^Anne Marie"}) {
    std::string full;
    EXPECT_EQ(stored_name_of(gedcom_name(Str<32>(stored)), &full).clip(), stored);
  }
}

TEST(GedcomFileNameTest, TheExtensionIsAlwaysGed) {
  struct Case {
    const char* entered;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"FAMILY.TXT", "FAMILY.ged"},
      {"FAMILY", "FAMILY.ged"},
      {"C:\\GED\\OUT.DAT", "C:\\GED\\OUT.ged"},
      {"", ".ged"},
      {"smith.ged   ", "smith.ged"},
      {"my.family.txt", "my.ged"},
      {"/home/anne/v1.2/out", "/home/anne/v1.2/out.ged"},
      {"./cousins", "./cousins.ged"},
      {"../up.old", "../up.ged"},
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
