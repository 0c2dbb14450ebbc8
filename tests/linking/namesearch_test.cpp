// The name search on the script terminal: typing, paging, the purpose checks, whole screens.

#include "linking/namesearch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "linking/linking_test_util.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::screen_cols;
using testing::ScreenAtEnd;
using testing::Session;
using testing::TempDir;

// RINs of the sample data set, in the order they are created.
constexpr int kAnne = 1;     // ADAMS^Anne, F, unmarried, no parents
constexpr int kJohn = 3;     // SMITH^John, M, married to Mary
constexpr int kMary = 4;     // JONES^Mary, F
constexpr int kJane = 5;     // SMITH^Jane, F, christened only, child of William and Ann
constexpr int kWilliam = 6;  // BROWN^William, M
constexpr int kAnn = 7;      // BROWN^Ann, F
constexpr int kSam = 8;      // SMITHSON^Sam, M
constexpr int kNoName = 9;   // saved with a blank name: "?^"

// A small data set with two deleted individuals (RINs 2 and 10).
void make_sample(const std::string& dir) {
  DiskDataSet d(dir);
  auto& b = d.build();
  b.person("ADAMS", "Anne", "F", "01 JAN 1901");
  int deleted = b.person("GONE", "Gary", "M");
  b.person("SMITH", "John", "M", "12 MAR 1850");
  b.person("JONES", "Mary", "F", "05 JUN 1852");
  int jane = b.person("SMITH", "Jane", "F");
  b.person("BROWN", "William", "M");
  b.person("BROWN", "Ann", "F");
  b.person("SMITHSON", "Sam", "M", "01 JAN 1860");
  b.person("", "", "?");
  int deleted2 = b.person("GONE", "Gwen", "F");
  b.marry(kJohn, kMary);
  b.marry(kWilliam, kAnn, {jane});
  IND ind;
  d.data().ind.get(jane, &ind);
  ind.CHRDATE = "14 FEB 1855";
  d.data().ind.put(jane, ind);
  delete_individual_record(d.data().ind, d.data().his, deleted);
  delete_individual_record(d.data().ind, d.data().his, deleted2);
  d.save();
}

TEST(NameSearchTest, FirstPageListsEveryoneButTheDeletedInNameOrder) {
  TempDir dir;
  make_sample(dir.path());
  Session s(dir.path(), "");
  EXPECT_EQ(NAMESEARCH(*s.app, kSearchPlain), 0);
  testing::expect_golden("linking/namesearch_first_page.txt", s.screen());
  EXPECT_EQ(s.screen().find("GONE"), std::string::npos);
}

TEST(NameSearchTest, EnterReturnsTheRowUnderTheBar) {
  TempDir dir;
  make_sample(dir.path());
  const struct {
    const char* keys;
    int rin;
  } cases[] = {
      {"{Enter}", kNoName},  // the blank name "?" sorts first
      {"a{Enter}", kAnne},
      {"smi{Enter}", kJane},  // case does not matter
      {"SMITH{Enter}", kJane},
      {"SMITH, Jo{Enter}", kJohn},
      {"smith,john{Enter}", kJohn},
      {"smiths{Enter}", kSam},
      {"br{Down}{Enter}", kWilliam},
      {"smi{Bksp}{Enter}", kJane},
      {"smiths{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Enter}", kNoName},
      {"{Bksp}{Enter}", kNoName},
      // Nothing lies at or after SMITHSZ: the z is refused and the first page shown; the rest
      // of the text stays, so Backspace leaves SMITH.
      {"smithsz{Enter}", kNoName},
      {"smithsz{Bksp}{Enter}", kJane},
      {"z{Enter}", kNoName},
      {"{Down}{Down}{Enter}", kAnn},
      {"{Down}{Down}{Up}{Enter}", kAnne},
      {"{Up}{Enter}", kNoName},
      {"{End}{Enter}", 0},  // an empty row
      {"{Down}{Home}{Enter}", kNoName},
      {"{Esc}", 0},
      {"smi{Esc}{Enter}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    EXPECT_EQ(NAMESEARCH(*s.app, kSearchPlain), c.rin);
  }
}

// A list row as the window shows it from column 4 to 55 (screen columns 18 to 69).
std::string list_row(const std::string& rin, const std::string& name, const std::string& year,
                     const std::string& sex, const std::string& marriages,
                     const std::string& parents) {
  std::string padded_name = name;
  padded_name.resize(32, ' ');
  return rin + " " + padded_name + " " + year + "  " + sex + " " + marriages + "  " + parents;
}

TEST(NameSearchTest, TypedTextPositionsTheList) {
  TempDir dir;
  make_sample(dir.path());
  Session s(dir.path(), "SMITH, J");
  NAMESEARCH(*s.app, kSearchPlain);
  EXPECT_EQ(screen_cols(s, 8, 19, 20), "Name:SMITH, J       ");
  // Jane SMITH: christened 1855, female, no marriages, has parents.
  EXPECT_EQ(screen_cols(s, 10, 18, 52), list_row("    5", "Jane SMITH", "1855", "F", " 0", "*"));
  EXPECT_EQ(screen_cols(s, 11, 18, 52), list_row("    3", "John SMITH", "1850", "M", " 1", " "));
  EXPECT_EQ(screen_cols(s, 12, 18, 52), list_row("    8", "Sam SMITHSON", "1860", "M", " 0", " "));
  EXPECT_EQ(screen_cols(s, 13, 18, 52), std::string(52, ' '));
  EXPECT_EQ(screen_cols(s, 17, 18, 52), std::string(52, ' '));
}

TEST(NameSearchTest, RefusedCharacterShowsTheFirstPage) {
  TempDir dir;
  make_sample(dir.path());
  Session s(dir.path(), "smithsz");
  NAMESEARCH(*s.app, kSearchPlain);
  EXPECT_EQ(screen_cols(s, 8, 19, 20), "Name:smiths         ");
  EXPECT_EQ(screen_cols(s, 10, 18, 52), list_row("    9", "?", "    ", "?", " 0", " "));
}

// Each purpose's title, the check made on Enter and its message.
TEST(NameSearchTest, PurposeChecks) {
  TempDir dir;
  make_sample(dir.path());
  const struct {
    int purpose;
    const char* keys;
    int rin;              // the result
    const char* message;  // "" when the choice passes
  } cases[] = {
      {kSearchMarriageForLinkage, "adams{Enter}", 0,
       "Error - Selected individual must be married."},
      {kSearchMarriageForLinkage, "jones{Enter}", kMary, ""},
      {kSearchFather, "jones{Enter}", 0, "Error - Selected individual must be MALE."},
      {kSearchFather, "{Enter}", 0, "Error - Selected individual must be MALE."},  // sex "?"
      {kSearchFather, "smith, john{Enter}", kJohn, ""},
      {kSearchMother, "smith, john{Enter}", 0, "Error - Selected individual must be FEMALE."},
      {kSearchMother, "jones{Enter}", kMary, ""},
      {kSearchChild, "smith, jane{Enter}", 0, "Error - Selected individual must have NO parents."},
      {kSearchChild, "smithson{Enter}", kSam, ""},
      {kSearchChild, "{End}{Enter}", 0, ""},  // an empty row passes: no parents mark
      {kSearchAddress, "jones{Enter}", kMary, ""},
      {kSearchPlain, "jones{Enter}", kMary, ""},
      {7, "jones{Enter}", kMary, ""},
  };
  const std::map<int, std::string> titles = {
      {kSearchMarriageForLinkage, "Select Marriage for Linkage Editor"},
      {kSearchFather, "Select Father for Linking to MRIN"},
      {kSearchMother, "Select Mother for Linking to MRIN"},
      {kSearchChild, "Select Child for Linking to MRIN"},
      {kSearchAddress, "Select Individual for Address List"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.purpose) + " " + c.keys);
    Session s(dir.path(), c.keys);
    ScreenAtEnd end(s);
    EXPECT_EQ(NAMESEARCH(*s.app, c.purpose), c.rin);
    const bool refused = *c.message != '\0';
    // A refusal is seen while its message waits; a choice on the list's last screen.
    const Screen& shown_screen = refused ? end.screen() : s.term->last_screen();
    const std::string screen = shown_screen.text_utf8();
    // The title is centred in its 50-character line at window row 3, column 5.
    auto title = titles.find(c.purpose);
    std::string expected = title == titles.end() ? "" : title->second;
    std::string line(50, ' ');
    line.replace((50 - expected.size()) / 2, expected.size(), expected);
    EXPECT_EQ(shown_screen.row_text(5).substr(18, 50), line);
    if (!refused) {
      EXPECT_EQ(screen.find("Error - "), std::string::npos) << screen;
    } else {
      std::string shown(50, ' ');
      shown.replace((50 - std::string(c.message).size()) / 2, std::string(c.message).size(),
                    c.message);
      EXPECT_NE(screen.find(shown), std::string::npos) << screen;
    }
  }
}

TEST(NameSearchTest, RefusedChoiceShowsTheMessageOverTheList) {
  TempDir dir;
  make_sample(dir.path());
  Session s(dir.path(), "jones{Enter}");
  ScreenAtEnd end(s);
  EXPECT_EQ(NAMESEARCH(*s.app, kSearchFather), 0);
  testing::expect_golden("linking/namesearch_must_be_male.txt", end.text());
}

TEST(NameSearchTest, RefusedChoiceKeepsTheListAndTheBar) {
  TempDir dir;
  make_sample(dir.path());
  // Row 3 is Ann BROWN: refused as a father; the key after the message only closes it; the
  // bar is still on row 3, so Down reaches William BROWN.
  Session s(dir.path(), "{Down}{Down}{Enter}{Enter}{Down}{Enter}");
  EXPECT_EQ(NAMESEARCH(*s.app, kSearchFather), kWilliam);
}

TEST(NameSearchTest, NoIndividualsAvailable) {
  for (bool only_deleted : {false, true}) {
    SCOPED_TRACE(only_deleted ? "only deleted individuals" : "empty data set");
    TempDir dir;
    DiskDataSet d(dir.path());
    if (only_deleted) {
      int rin = d.build().person("GONE", "Gary", "M");
      delete_individual_record(d.data().ind, d.data().his, rin);
    }
    d.save();
    Session s(dir.path(), "x");
    EXPECT_EQ(NAMESEARCH(*s.app, kSearchPlain), 0);
    EXPECT_EQ(s.keys_left(), 0u);  // one key closed the message, and the list with it
    if (!only_deleted) {
      testing::expect_golden("linking/namesearch_no_individuals.txt", s.screen());
    } else {
      EXPECT_NE(s.screen().find("No Individuals available!"), std::string::npos);
    }
  }
}

// 25 individuals P01^A .. P25^A, and twelve deleted ones (RINs 26-37), which sort before them.
std::map<std::string, int> make_pages(const std::string& dir) {
  DiskDataSet d(dir);
  std::map<std::string, int> rins;
  for (int n = 1; n <= 25; ++n) {
    char surname[8];
    std::snprintf(surname, sizeof surname, "P%02d", n);
    rins[surname] = d.build().person(surname, "A", n % 2 ? "M" : "F");
  }
  std::vector<int> gone;
  for (int n = 0; n < 12; ++n) gone.push_back(d.build().person("GONE", "", "M"));
  for (int rin : gone) delete_individual_record(d.data().ind, d.data().his, rin);
  d.save();
  return rins;
}

TEST(NameSearchTest, Paging) {
  TempDir dir;
  std::map<std::string, int> rin = make_pages(dir.path());
  const struct {
    const char* keys;
    const char* first_row;  // the row Enter takes
  } cases[] = {
      {"{PgDn}{Enter}", "P11"},
      {"{PgDn}{PgDn}{Enter}", "P21"},
      {"{PgDn}{PgDn}{PgDn}{Enter}", "P21"},  // the last page: PgDn does nothing
      {"{PgDn}{PgUp}{Enter}", "P01"},
      {"{PgUp}{Enter}", "P01"},  // the first page stays
      {"p15{PgUp}{Enter}", "P05"},
      {"p12{PgUp}{Enter}", "P02"},
      {"p15{PgUp}{PgUp}{Enter}", "P01"},  // fewer than ten before P05
      {"p21{PgUp}{PgUp}{Enter}", "P01"},
      {"p15{PgDn}{Enter}", "P25"},
      {"p16{PgDn}{Enter}", "P16"},  // P25 is on the page already: nothing after it
      // Paging clears the typed text: Backspace then has nothing to take away.
      {"p15{PgDn}{Bksp}{Enter}", "P25"},
      {"p16{PgUp}{Bksp}{Enter}", "P06"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    EXPECT_EQ(NAMESEARCH(*s.app, kSearchPlain), rin[c.first_row]);
  }
}

TEST(NameSearchTest, SecondPageScreen) {
  TempDir dir;
  make_pages(dir.path());
  Session s(dir.path(), "{PgDn}{Down}");
  NAMESEARCH(*s.app, kSearchPlain);
  testing::expect_golden("linking/namesearch_second_page.txt", s.screen());
}

// PgDn goes on from the row after the last one in key order: a second individual of the
// last row's name, and names that extend it, are shown, not passed over.
TEST(NameSearchTest, PageDownShowsNamesThatRepeatOrExtendTheLastRow) {
  TempDir dir;
  DiskDataSet d(dir.path());
  auto& b = d.build();
  for (int n = 1; n <= 9; ++n) b.person("A0" + std::to_string(n), "X", "M");
  int john = b.person("SMITH", "John", "M");
  int john2 = b.person("SMITH", "John", "M");
  int johnny = b.person("SMITH", "Johnny", "M");
  int karl = b.person("SMITH", "Karl", "M");
  d.save();
  const struct {
    const char* keys;
    int rin;
  } cases[] = {
      {"{End}{Enter}", john},  // the tenth row of the first page
      {"{PgDn}{Enter}", john2},
      {"{PgDn}{Down}{Enter}", johnny},
      {"{PgDn}{Down}{Down}{Enter}", karl},
      {"{PgDn}{PgDn}{Enter}", john2},  // nothing past the last page
      {"{PgDn}{PgUp}{Enter}", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    EXPECT_EQ(NAMESEARCH(*s.app, kSearchPlain), c.rin);
  }
}

}  // namespace
}  // namespace kledg
