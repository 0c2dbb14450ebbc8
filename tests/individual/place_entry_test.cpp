// Place entries: numbers, names, new places in freed records, street addresses, and the
// picker opened from the individual editor.

#include <gtest/gtest.h>

#include "individual/edit_rin.h"
#include "individual/individual_test_util.h"
#include "individual/place_name.h"
#include "store/record_file.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cells;
using testing::DiskDataSet;
using testing::ScreenAtEnd;
using testing::Session;
using testing::TempDir;

// Places: 1 Boston, 2 freed, 3 Provo, 4 removed, 5 "12 Main St". Individual 1 John SMITH.
void places(const std::string& dir) {
  DiskDataSet d(dir);
  Table<PLA>& pla = d.data().pla;
  for (const char* name : {"Boston", kFreedPlaceName, "Provo", "Removed", "12 Main St"}) {
    PLA p;
    p.NAME = name;
    pla.add(p);
  }
  pla.remove(4);
  d.build().person("SMITH", "John", "M");
  d.save();
}

// Screen cells of the four place entries (form rows 10-13, column 26).
std::string place_entry(const Screen& screen, int slot) {
  return cells(screen, 13 + slot, 32, 32);
}

// From the surname entry to the birth place entry.
constexpr const char* kToBirthPlace = "{Enter}{Enter}{Enter}{Enter}";

TEST(PlaceReferenceTest, TypedTextResolvesByTheRules) {
  struct Case {
    const char* typed;
    int ref;
  };
  const Case cases[] = {
      {"1", 1},  // a place number
      {"3", 3},
      {"2", 0},            // a freed record is no place
      {"4", 0},            // nor is a removed one
      {"9999", 0},         // nor a number past the last record
      {"99999999999", 0},  // nor one past any record number
      {"Provo", 3},        // an exact name
      {"12 Main St", 0},   // a street address is read as place number 12, which is none
      {"3 Main St", 3},    // ... and this one as place 3
      {"", 0},
      {" Provo", 0},  // a text that starts with a blank counts as blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TempDir dir;
    places(dir.path());
    Session s(dir.path(), "");
    bool full = true;
    EXPECT_EQ(place_reference(*s.app, c.typed, &full), c.ref);
    EXPECT_FALSE(full);
    EXPECT_EQ(s.app->data->pla.count(), 5);
    EXPECT_TRUE(is_freed_place(s.app->data->pla.at(2)));
  }
}

TEST(PlaceReferenceTest, NewNameTakesTheFreedRecordThenAppends) {
  TempDir dir;
  places(dir.path());
  Session s(dir.path(), "");
  EXPECT_EQ(place_reference(*s.app, "Ogden", nullptr), 2);
  EXPECT_EQ(s.app->data->pla.at(2).NAME, "Ogden");
  // A name beginning with 0 is not a number.
  EXPECT_EQ(place_reference(*s.app, "0 Elm Row", nullptr), 6);
  EXPECT_EQ(s.app->data->pla.at(6).NAME, "0 Elm Row");
  EXPECT_EQ(place_reference(*s.app, "Ogden", nullptr), 2);
  EXPECT_EQ(s.app->data->pla.count(), 6);
}

TEST(PlaceReferenceTest, FullPlaceFileAddsNothing) {
  TempDir dir;
  DiskDataSet(dir.path()).save();
  Session s(dir.path(), "");
  PLA filler;
  filler.NAME = "Provo";
  for (int i = 0; i < kMaxRecords; ++i) ASSERT_NE(s.app->data->pla.add(filler), 0);
  bool full = false;
  EXPECT_EQ(place_reference(*s.app, "Provo", &full), 1);
  EXPECT_FALSE(full);
  EXPECT_EQ(place_reference(*s.app, "Ogden", &full), 0);
  EXPECT_TRUE(full);
  EXPECT_EQ(s.app->data->pla.count(), kMaxRecords);
}

TEST(PlaceTextTest, ShowsANameOrBlank) {
  TempDir dir;
  places(dir.path());
  Session s(dir.path(), "");
  EXPECT_EQ(place_text(*s.app, 1), "Boston");
  EXPECT_EQ(place_text(*s.app, 5), "12 Main St");
  for (int ref : {0, 2, 4, 6, -1}) EXPECT_EQ(place_text(*s.app, ref), "") << ref;
}

TEST(EditRinPlacesTest, EntriesResolveAsTheyAreCompleted) {
  TempDir dir;
  places(dir.path());
  Session s(dir.path(), std::string(kToBirthPlace) +
                            "3{Enter}{Enter}Ogden{Enter}{Enter}12 Main St{Enter}{Enter}"
                            "3 Main St{Enter}{Esc}");
  EDIT_RIN(*s.app, 1, "Edit Individual", "");
  IND ind = s.app->data->ind.at(1);
  EXPECT_EQ(ind.BIRTHPLACE, 3);
  EXPECT_EQ(ind.CHRPLACE, 2);
  EXPECT_EQ(ind.DEATHPLACE, 0);
  EXPECT_EQ(ind.BURPLACE, 3);
  EXPECT_EQ(s.app->data->pla.at(2).NAME, "Ogden");
  EXPECT_EQ(s.app->data->pla.count(), 5);
  const Screen& screen = s.term->last_screen();
  EXPECT_EQ(place_entry(screen, 0), "Provo");
  EXPECT_EQ(place_entry(screen, 1), "Ogden");
  EXPECT_EQ(place_entry(screen, 2), "");
  EXPECT_EQ(place_entry(screen, 3), "Provo");
}

TEST(EditRinPlacesTest, EscResolvesTheEntryItIsPressedIn) {
  TempDir dir;
  places(dir.path());
  Session s(dir.path(), std::string(kToBirthPlace) + "Boston{Esc}");
  EDIT_RIN(*s.app, 1, "Edit Individual", "");
  EXPECT_EQ(s.app->data->ind.at(1).BIRTHPLACE, 1);
}

TEST(EditRinPlacesTest, PassingThroughAPlaceKeepsItsReference) {
  struct Case {
    int stored;
    int saved;
  };
  // Place 5 is "12 Main St": retyping that would read place number 12, passing it must not.
  // Place 4 is removed: the entry shows blank and passing it clears the reference.
  const Case cases[] = {{5, 5}, {3, 3}, {4, 0}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TempDir dir;
    places(dir.path());
    Session s(dir.path(), std::string(kToBirthPlace) + "{Enter}{Esc}");
    IND ind = s.app->data->ind.at(1);
    ind.BIRTHPLACE = static_cast<int16_t>(c.stored);
    s.app->data->ind.put(1, ind);
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    EXPECT_EQ(s.app->data->ind.at(1).BIRTHPLACE, c.saved);
  }
}

TEST(EditRinPlacesTest, PickerFillsThePlaceEntry) {
  struct Case {
    const char* keys;  // in the birth place entry
    int ref;
    const char* shown;
  };
  const Case cases[] = {
      {"Pr{F3}{Enter}", 3, "Provo"},     // alphabetic, from the typed text
      {"{F3}{Enter}", 5, "12 Main St"},  // alphabetic from the start: digits first
      {"{F3}{Down}{Enter}", 1, "Boston"},
      {"{F4}{Down}{Down}{Enter}", 3, "Provo"},  // by number: 1, 2 (freed), 3
      {"{F4}{Down}{Enter}", 0, ""},             // a freed record leaves the place empty
      {"Boston{F3}{Esc}", 0, ""},               // so does leaving the picker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    places(dir.path());
    Session s(dir.path(), std::string(kToBirthPlace) + c.keys);
    ScreenAtEnd end(s);
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    EXPECT_EQ(s.app->data->ind.at(1).BIRTHPLACE, c.ref);
    EXPECT_EQ(place_entry(end.screen(), 0), c.shown);
    EXPECT_EQ(s.app->data->pla.count(), 5);
  }
}

TEST(EditRinPlacesTest, PickerKeysElsewhereDoNothing) {
  TempDir dir;
  places(dir.path());
  Session s(dir.path(), "{F3}{F4}");
  ScreenAtEnd end(s);
  EDIT_RIN(*s.app, 1, "Edit Individual", "");
  EXPECT_EQ(end.text().find("SELECT PLACE NAME"), std::string::npos);
  EXPECT_EQ(s.app->data->ind.at(1).NAME, "SMITH^John");
}

TEST(EditRinPlacesTest, FullPlaceFileShowsTheMessageAndKeepsThePlaceEmpty) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  Session s(dir.path(), std::string(kToBirthPlace) + "Ogden{Enter}");
  ScreenAtEnd end(s);
  PLA filler;
  filler.NAME = "Provo";
  for (int i = 0; i < kMaxRecords; ++i) ASSERT_NE(s.app->data->pla.add(filler), 0);
  EDIT_RIN(*s.app, 1, "Edit Individual", "");
  EXPECT_NE(end.text().find("place.dat is full: 32767 records is the most a file can hold"),
            std::string::npos)
      << end.text();
  EXPECT_EQ(s.app->data->ind.at(1).BIRTHPLACE, 0);
  EXPECT_EQ(s.app->data->pla.count(), kMaxRecords);
}

}  // namespace
}  // namespace kledg
