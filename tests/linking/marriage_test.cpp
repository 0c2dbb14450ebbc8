// The marriage editor: creating a marriage with a new spouse, editing dates and places, and the
// files that are full.

#include "linking/marriage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "linking/linking_test_util.h"
#include "store/check.h"
#include "store/numbering.h"
#include "store/record_file.h"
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

IND individual(Session& s, int rin) {
  IND ind;
  EXPECT_TRUE(s.app->data->ind.get(rin, &ind)) << "RIN " << rin;
  return ind;
}

MAR marriage(Session& s, int mrin) {
  MAR mar;
  EXPECT_TRUE(s.app->data->mar.get(mrin, &mar)) << "MRIN " << mrin;
  return mar;
}

// Columns of a window row (the editor's window starts at screen row 9, column 9).
std::string window_cols(const Screen& screen, int r, int c, int len) {
  return screen.row_text(8 + r).substr(7 + c, len);
}

std::string padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

TEST(MarriageCreateTest, NewSpouseIsLinkedBothWaysBySex) {
  const struct {
    const char* sex;          // of the individual
    const char* spouse_keys;  // in the individual editor
    const char* spouse_sex;   // that the spouse ends up with
    bool individual_is_husband;
  } cases[] = {
      {"M", "DOE{Enter}Jane{Esc}", "F", true},  // proposed "F"
      {"F", "DOE{Enter}Jim{Esc}", "M", false},  // proposed "M"
      // No proposal: the individual of blank sex is the wife, so the new spouse is a husband.
      {"", "DOE{Enter}Jo{Esc}", "M", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sex '") + c.sex + "'");
    TempDir dir;
    DiskDataSet d(dir.path());
    int rin = d.build().person("SMITH", "Pat", c.sex);
    d.save();
    Session s(dir.path(), std::string(c.spouse_keys) + "{Esc}");
    MARRIAGE(*s.app, rin, 1);
    ASSERT_EQ(s.app->data->ind.count(), 2);
    ASSERT_EQ(s.app->data->mar.count(), 1);
    const int spouse = 2;
    EXPECT_EQ(individual(s, spouse).NAME.clip().substr(0, 4), "DOE^");
    EXPECT_EQ(individual(s, spouse).SEX.str(), c.spouse_sex);
    MAR m = marriage(s, 1);
    EXPECT_EQ(m.HUSBAND, c.individual_is_husband ? rin : spouse);
    EXPECT_EQ(m.WIFE, c.individual_is_husband ? spouse : rin);
    EXPECT_EQ(m, (MAR{m.HUSBAND, m.WIFE}));  // everything else blank or 0
    EXPECT_EQ(individual(s, rin).MRIN, (std::array<int16_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(individual(s, spouse).MRIN, (std::array<int16_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(s.term->exhausted());
  }
}

TEST(MarriageCreateTest, RolesFollowTheSexesAndNoneFitsNoMarriage) {
  const struct {
    const char* sex;          // of the individual
    const char* spouse_keys;  // in the individual editor
    int marriages;            // made
    bool individual_is_husband;
    const char* individual_sex;  // afterwards
  } cases[] = {
      {"?", "DOE{Enter}Jim{Esc}", 1, false, "?"},  // "?" is the wife and keeps its sex
      {"", "DOE{Enter}Jim{Esc}", 1, false, "F"},   // a blank sex takes the role's
      {"", "{Up}F{Esc}", 0, false, " "},           // the new husband cannot be F
      {"M", "{Up}M{Esc}", 0, false, "M"},          // the same sex is refused
      {"F", "{Up}F{Esc}", 0, false, "F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sex '") + c.sex + "', spouse " + c.spouse_keys);
    TempDir dir;
    DiskDataSet d(dir.path());
    int rin = d.build().person("SMITH", "Pat", c.sex);
    d.save();
    Session s(dir.path(), std::string(c.spouse_keys) + "{Enter}{Esc}");
    MARRIAGE(*s.app, rin, 1);
    ASSERT_EQ(s.app->data->mar.count(), c.marriages);
    EXPECT_EQ(individual(s, rin).SEX.str(), c.individual_sex);
    if (c.marriages == 1) {
      EXPECT_EQ(marriage(s, 1).WIFE, c.individual_is_husband ? 2 : rin);
    } else {
      EXPECT_EQ(individual(s, rin).MRIN[0], 0);
    }
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
  }
}

TEST(MarriageCreateTest, SpouseEditorIsAskedForTheSpouseOfTheIndividual) {
  TempDir dir;
  DiskDataSet d(dir.path());
  int rin = d.build().person("SMITH", "John", "M");
  d.save();
  // The keys run out in the spouse editor with nothing typed: neither the spouse nor the
  // marriage is kept, and the marriage editor does not open.
  {
    Session s(dir.path(), "");
    ScreenAtEnd end(s);
    s.app->position = kFatherPos;  // the command came from another line: still a spouse
    MARRIAGE(*s.app, rin, 1);
    EXPECT_NE(end.text().find("Enter Spouse of John SMITH"), std::string::npos) << end.text();
    EXPECT_EQ(s.app->data->ind.count(), 1);
    EXPECT_EQ(s.app->data->mar.count(), 0);
    EXPECT_EQ(individual(s, rin).MRIN[0], 0);
    EXPECT_EQ(s.app->position, kFatherPos);
    EXPECT_EQ(s.screen().find("EDIT MARRIAGE"), std::string::npos) << s.screen();
  }
  // With the sex proposed and a name typed the spouse is made, and the marriage editor opens.
  Session s(dir.path(), "DOE{Enter}Jane");
  s.app->position = kFatherPos;
  MARRIAGE(*s.app, rin, 1);
  EXPECT_EQ(individual(s, 2).SEX.str(), "F");
  EXPECT_EQ(individual(s, 2).NAME.clip(), "DOE^Jane");
  EXPECT_EQ(marriage(s, 1).WIFE, 2);
  EXPECT_EQ(s.app->position, kFatherPos);
  EXPECT_NE(s.screen().find("EDIT MARRIAGE"), std::string::npos) << s.screen();
}

TEST(MarriageCreateTest, NewMarriageTakesTheFirstFreeSlot) {
  TempDir dir;
  DiskDataSet d(dir.path());
  auto& b = d.build();
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  int ann = b.person("BROWN", "Ann", "F");
  b.marry(john, mary);
  b.marry(john, ann);
  d.save();
  Session s(dir.path(), "LEE{Enter}Liz{Esc}{Esc}");
  MARRIAGE(*s.app, john, 3);
  EXPECT_EQ(s.app->data->mar.count(), 3);
  EXPECT_EQ(individual(s, john).MRIN, (std::array<int16_t, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(individual(s, 4).MRIN, (std::array<int16_t, 8>{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(marriage(s, 3).HUSBAND, john);
  EXPECT_EQ(marriage(s, 3).WIFE, 4);
  // The other marriages are untouched.
  EXPECT_EQ(marriage(s, 1).WIFE, mary);
  EXPECT_EQ(marriage(s, 2).WIFE, ann);
}

TEST(MarriageCreateTest, FullMarriageFileIsReportedAndNothingWritten) {
  TempDir dir;
  DiskDataSet d(dir.path());
  int rin = d.build().person("SMITH", "John", "M");
  while (d.data().mar.count() < kMaxRecords) new_marriage(d.data().mar);
  d.save();
  Session s(dir.path(), "");
  ScreenAtEnd end(s);
  MARRIAGE(*s.app, rin, 1);
  EXPECT_NE(end.text().find("marriage.dat is full: 32767 records is the most a file can hold"),
            std::string::npos)
      << end.text();
  EXPECT_EQ(s.app->data->ind.count(), 1);  // no spouse made
  EXPECT_EQ(s.app->data->mar.count(), kMaxRecords);
  EXPECT_EQ(individual(s, rin).MRIN, (std::array<int16_t, 8>{}));
  EXPECT_EQ(s.term->waits(), 1);  // only the message waited
}

TEST(MarriageTest, NothingHappensWithoutAnIndividualOrASlot) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  const struct {
    int rin;
    int slot;
  } cases[] = {{0, 1}, {-1, 1}, {7, 1}, {1, 0}, {1, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rin) + " slot " + std::to_string(c.slot));
    Session s(dir.path(), "DOE{Esc}{Esc}");
    MARRIAGE(*s.app, c.rin, c.slot);
    EXPECT_EQ(s.term->waits(), 0);
    EXPECT_EQ(s.app->data->ind.count(), 1);
    EXPECT_EQ(s.app->data->mar.count(), 0);
  }
}

// John SMITH (1) and Mary JONES (2), married at Boston with places 1-12:
// 1 Boston, 2 a freed record, 3 "12 Main St", 4-11 Town04..Town11, 12 Salem.
void make_married(const std::string& dir) {
  DiskDataSet d(dir);
  auto& b = d.build();
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  int mrin = b.marry(john, mary);
  Table<PLA>& pla = d.data().pla;
  new_place(pla, "Boston");
  int freed = new_place(pla, "Gone");
  new_place(pla, "12 Main St");
  for (int n = 4; n <= 11; ++n)
    new_place(pla, "Town" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  new_place(pla, "Salem");
  PLA f;
  f.NAME = kFreedPlaceName;
  pla.put(freed, f);
  MAR m;
  d.data().mar.get(mrin, &m);
  m.MARDATE = "01 JUN 1875";
  m.ANNIV = 601;
  m.MARPLACE = 1;
  m.SEALDATE = "02 JUL 1876";
  m.SEALPLACE = "SLC";
  d.data().mar.put(mrin, m);
  d.save();
}

TEST(MarriageEditorTest, Screen) {
  TempDir dir;
  make_married(dir.path());
  Session s(dir.path(), "");
  MARRIAGE(*s.app, 2, 1);  // from the wife's side: the same marriage
  testing::expect_golden("linking/marriage_editor.txt", s.screen());
  testing::expect_golden("linking/marriage_editor.attrs", s.term->last_screen().attrs_hex());
}

TEST(MarriageEditorTest, DatesAndTempleAreStoredOnEsc) {
  const struct {
    const char* keys;
    const char* date;
    int anniv;
    const char* seal_date;
    const char* temple;
  } cases[] = {
      {"25 DEC 1890{Esc}", "25 DEC 1890", 1225, "02 JUL 1876", "SLC"},
      {"25 Dec 1890{Esc}", "25 Dec 1890", 1225, "02 JUL 1876", "SLC"},
      {"05 MAR 1890{Esc}", "05 MAR 1890", 305, "02 JUL 1876", "SLC"},
      {"31 FEB 1900{Esc}", "31 FEB 1900", 231, "02 JUL 1876", "SLC"},
      // Dates are laid into the 11-character form; one already in it keeps its case.
      {"5 MAR 1890{Esc}", "05 Mar 1890", 305, "02 JUL 1876", "SLC"},
      {"ABT 1850{Esc}", "ABT    1850", 0, "02 JUL 1876", "SLC"},
      {"1850{Esc}", "       1850", 0, "02 JUL 1876", "SLC"},
      {"{Enter}{Enter}1876{Esc}", "01 JUN 1875", 601, "       1876", "SLC"},
      {" {Esc}", "", 0, "02 JUL 1876", "SLC"},
      {"{Esc}", "01 JUN 1875", 601, "02 JUL 1876", "SLC"},
      {"{Enter}{Enter}03 AUG 1877{Enter}MTI{Esc}", "01 JUN 1875", 601, "03 AUG 1877", "MTI"},
      {"{Enter}{Enter}{Enter}Lo{Esc}", "01 JUN 1875", 601, "02 JUL 1876", "Lo"},
      // Enter on the temple goes back to the marriage date; only Esc closes.
      {"{Enter}{Enter}{Enter}{Enter}02 FEB 1900{Esc}", "02 FEB 1900", 202, "02 JUL 1876", "SLC"},
      {"{Up}X{Esc}", "01 JUN 1875", 601, "02 JUL 1876", "X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    make_married(dir.path());
    Session s(dir.path(), c.keys);
    MARRIAGE(*s.app, 1, 1);
    EXPECT_FALSE(s.term->exhausted());
    MAR m = marriage(s, 1);
    EXPECT_EQ(m.MARDATE.clip(), c.date);
    EXPECT_EQ(m.ANNIV, c.anniv);
    EXPECT_EQ(m.SEALDATE.clip(), c.seal_date);
    EXPECT_EQ(m.SEALPLACE.clip(), c.temple);
    EXPECT_EQ(m.MARPLACE, 1);
    EXPECT_EQ(m.HUSBAND, 1);
    EXPECT_EQ(m.WIFE, 2);
  }
}

TEST(MarriageEditorTest, PlaceIsResolvedWhenItsStepEnds) {
  const struct {
    const char* keys;   // the keys run out afterwards: Esc, which saves
    int place;          // MAR::MARPLACE saved
    const char* shown;  // the place field when the keys ran out
    int places;         // records in place.dat afterwards
  } cases[] = {
      {"{Enter}12{Enter}", 12, "Salem", 12},
      {"{Enter}99{Enter}", 0, "", 12},  // names no place: no link
      {"{Enter}2{Enter}", 0, "", 12},   // a freed record
      {"{Enter}boston{Enter}", 1, "Boston", 12},
      {"{Enter}Springfield{Enter}", 2, "Springfield", 12},  // reuses the freed record
      {"{Enter} {Enter}", 0, "", 12},
      {"{Enter}Salem{Up}", 12, "Salem", 12},
      {"{Enter}Springfield", 2, "Springfield", 12},  // Esc in the field keeps the typed place
      {"{Enter}{F3}{Esc}", 0, "", 12},               // the picker left with Esc
      {"{Enter}Sal{F3}{Enter}", 12, "Salem", 12},
      // A chosen name is linked by name, even when it starts with a digit.
      {"{Enter}12 Main{F3}{Enter}", 3, "12 Main St", 12},
      {"{Enter}{F4}{Down}{Down}{Enter}", 3, "12 Main St", 12},
      {"{Enter}{F4}{Down}{Enter}", 0, "", 12},  // the freed record has no name
      {"{F3}12{Enter}", 1, "Boston", 12},       // F3 outside the place field does nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    make_married(dir.path());
    Session s(dir.path(), c.keys);
    ScreenAtEnd end(s);
    MARRIAGE(*s.app, 1, 1);
    EXPECT_EQ(window_cols(end.screen(), 7, 28, 32), padded(c.shown, 32)) << end.text();
    EXPECT_EQ(marriage(s, 1).MARPLACE, c.place);
    EXPECT_EQ(s.app->data->pla.count(), c.places);
  }
  // A new name goes to a new record when no freed one is left.
  TempDir dir;
  make_married(dir.path());
  Session s(dir.path(), "{Enter}Springfield{Enter}{Esc}");
  PLA taken;
  taken.NAME = "Lowell";
  s.app->data->pla.put(2, taken);
  MARRIAGE(*s.app, 1, 1);
  EXPECT_EQ(marriage(s, 1).MARPLACE, 13);
  EXPECT_EQ(s.app->data->pla.at(13).NAME.clip(), "Springfield");
}

TEST(MarriageEditorTest, FullPlaceFileKeepsThePlace) {
  TempDir dir;
  make_married(dir.path());
  Session s(dir.path(), "{Enter}Newtown{Enter}");
  ScreenAtEnd end(s);
  Table<PLA>& pla = s.app->data->pla;
  PLA used;
  used.NAME = "Taken";
  pla.put(2, used);
  for (int n = pla.count() + 1; n <= kMaxRecords; ++n) pla.add(used);
  MARRIAGE(*s.app, 1, 1);
  EXPECT_NE(end.text().find("place.dat is full: 32767 records is the most a file can hold"),
            std::string::npos)
      << end.text();
  EXPECT_EQ(pla.count(), kMaxRecords);
  EXPECT_EQ(marriage(s, 1).MARPLACE, 1);
  EXPECT_EQ(window_cols(s.term->last_screen(), 7, 28, 32), padded("Boston", 32));
}

TEST(MarriageEditorTest, SpouseThatCannotBeReadShowsEmpty) {
  TempDir dir;
  DiskDataSet d(dir.path());
  int mary = d.build().person("JONES", "Mary", "F");
  int mrin = d.build().marry(0, mary);
  MAR m;
  d.data().mar.get(mrin, &m);
  m.MARPLACE = 40;  // no such place
  d.data().mar.put(mrin, m);
  d.save();
  Session s(dir.path(), "");
  MARRIAGE(*s.app, mary, 1);
  const Screen& screen = s.term->last_screen();
  EXPECT_EQ(window_cols(screen, 4, 13, 32), padded("", 32));
  EXPECT_EQ(window_cols(screen, 4, 47, 5), "    0");
  EXPECT_EQ(window_cols(screen, 5, 13, 32), padded("Mary JONES", 32));
  EXPECT_EQ(window_cols(screen, 5, 47, 5), "    1");
  EXPECT_EQ(window_cols(screen, 5, 55, 5), "    1");
  EXPECT_EQ(window_cols(screen, 7, 28, 32), padded("", 32));
  // Saving without visiting the place keeps the reference as it was.
  EXPECT_EQ(marriage(s, 1).MARPLACE, 40);
}

}  // namespace
}  // namespace kledg
