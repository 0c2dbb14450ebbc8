// The place picker: alphabetic and numeric lists, paging, the choice, and the window shown when
// there is nothing to list.

#include "individual/place_name.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "individual/individual_test_util.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cells;
using testing::DiskDataSet;
using testing::ScreenAtEnd;
using testing::Session;
using testing::TempDir;

constexpr int kTowns = 25;

// Records 1-25 "Town Z" down to "Town B" (so the alphabetic order is the reverse of the
// numeric one), 26 a freed record, 27 removed.
void towns(const std::string& dir) {
  DiskDataSet d(dir);
  Table<PLA>& pla = d.data().pla;
  PLA p;
  for (int i = 1; i <= kTowns; ++i) {
    p.NAME = std::string("Town ") + static_cast<char>('Z' - i + 1);
    pla.add(p);
  }
  p.NAME = kFreedPlaceName;
  pla.add(p);
  p.NAME = "Gone";
  pla.remove(pla.add(p));
  d.save();
}

// List line 1-10 of the picker: the record number and the name columns.
std::string number_on(const Screen& screen, int line) {
  std::string n = cells(screen, 9 + line, 47, 5);
  return n.substr(std::min(n.size(), n.find_first_not_of(' ')));
}
std::string name_on(const Screen& screen, int line) {
  return cells(screen, 9 + line, 53, 25);
}

struct Picked {
  std::string result;
  Screen screen;  // when the keys ran out
};

Picked pick(const std::string& text, int mode, const std::string& keys) {
  TempDir dir;
  towns(dir.path());
  Session s(dir.path(), keys);
  ScreenAtEnd end(s);
  Picked r;
  r.result = PLACE_NAME(*s.app, text, mode);
  r.screen = end.screen();
  return r;
}

TEST(PlaceNameTest, AlphabeticListStartsAfterTheFreedRecords) {
  Picked r = pick("", 1, "");
  testing::expect_golden("individual/place_alpha.txt", r.screen.text_utf8());
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(number_on(r.screen, 1), "25");
  EXPECT_EQ(name_on(r.screen, 1), "Town B");
  EXPECT_EQ(name_on(r.screen, 10), "Town K");
  for (int line = 1; line <= 10; ++line) {
    EXPECT_NE(name_on(r.screen, line), "---Deleted-Record---") << line;
  }
}

TEST(PlaceNameTest, PagingStaysWithinTheList) {
  struct Case {
    const char* text;
    const char* keys;
    const char* first;  // the name on line 1
    const char* last;   // the name on line 10
  };
  const Case cases[] = {
      {"", "{PgDn}", "Town L", "Town U"},
      {"", "{PgDn}{PgDn}", "Town V", ""},
      {"", "{PgDn}{PgDn}{PgDn}", "Town V", ""},  // the last page stays
      {"", "{PgDn}{PgDn}{PgUp}", "Town L", "Town U"},
      {"", "{PgDn}{PgUp}", "Town B", "Town K"},
      {"", "{PgUp}", "Town B", "Town K"},        // the first page stays
      {"town e", "", "Town E", "Town N"},        // from the typed text
      {"Town E", "{PgUp}", "Town B", "Town K"},  // less than a page in: back to the start
      {"Town E", "{PgDn}{PgUp}", "Town E", "Town N"},
      {"Town Y", "{PgDn}", "Town Y", ""},  // too near the end to page on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.keys);
    Picked r = pick(c.text, 1, c.keys);
    EXPECT_EQ(name_on(r.screen, 1), c.first);
    EXPECT_EQ(name_on(r.screen, 10), c.last);
  }
}

TEST(PlaceNameTest, EnterReturnsTheNameUnderTheBar) {
  struct Case {
    const char* text;
    int mode;
    const char* keys;
    const char* result;
  };
  const Case cases[] = {
      {"", 1, "{Enter}", "Town B"},
      {"", 1, "{Down}{Down}{Enter}", "Town D"},
      {"", 1, "{Down}{Up}{Up}{Enter}", "Town B"},
      {"", 1, "{PgDn}{End}{Enter}", "Town U"},
      {"", 1, "{PgDn}{PgDn}{End}{Enter}", "Town Z"},  // the bar stops at the last entry
      {"", 1, "{End}{Home}{Enter}", "Town B"},
      {"", 1, "{Down}{Esc}", ""},
      {"", 2, "{Enter}", "Town Z"},
      {"", 2, "{Down}{Enter}", "Town Y"},
      {"", 2, "{PgDn}{PgDn}{End}{Up}{Enter}", ""},  // record 26, freed
      {"", 2, "{PgDn}{PgDn}{End}{Enter}", ""},      // record 27, removed
      {"", 2, "{PgDn}{PgDn}{End}{Up}{Up}{Enter}", "Town B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.keys);
    EXPECT_EQ(pick(c.text, c.mode, c.keys).result, c.result);
  }
}

// Typed letters place the alphabetic list as the name search does: at the first name that
// starts with the typed text, in either case; Backspace takes a letter back, paging clears it,
// and a letter that no name at or after it follows is refused.
TEST(PlaceNameTest, TypedLettersPlaceTheAlphabeticList) {
  struct Case {
    const char* keys;
    const char* first;  // the name on line 1
    const char* result;
  };
  const Case cases[] = {
      {"t", "Town B", "Town B"},
      {"town m", "Town M", "Town M"},
      {"TOWN M{Down}", "Town M", "Town N"},
      {"town m{Bksp}{Bksp}", "Town B", "Town B"},  // "town" again
      {"town q{Bksp}r", "Town R", "Town R"},
      {"zz", "Town B", "Town B"},            // nothing at or after "z": refused
      {"town x{PgUp}", "Town N", "Town N"},  // a page up from X, the text cleared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(name_on(pick("", 1, c.keys).screen, 1), c.first);
    EXPECT_EQ(pick("", 1, std::string(c.keys) + "{Enter}").result, c.result);
  }
  // The typed text shows over the lower divider; the numeric list takes no letters.
  Picked typed = pick("", 1, "town");
  EXPECT_NE(typed.screen.row_text(20).find(" town "), std::string::npos)
      << typed.screen.text_utf8();
  EXPECT_EQ(pick("", 2, "t{Enter}").result, "Town Z");
}

TEST(PlaceNameTest, NumericListShowsFreedAndRemovedRecords) {
  Picked r = pick("Town Q", 2, "{PgDn}{PgDn}");
  testing::expect_golden("individual/place_numbers.txt", r.screen.text_utf8());
  EXPECT_EQ(number_on(r.screen, 1), "21");
  EXPECT_EQ(name_on(r.screen, 1), "Town F");
  EXPECT_EQ(number_on(r.screen, 6), "26");
  EXPECT_EQ(name_on(r.screen, 6), "---Deleted-Record---");
  EXPECT_EQ(number_on(r.screen, 7), "");
  EXPECT_EQ(name_on(r.screen, 7), "");
}

TEST(PlaceNameTest, NothingToListShowsTheMessage) {
  Picked r = pick("Zzz", 1, "");
  testing::expect_golden("individual/place_none.txt", r.screen.text_utf8());
  EXPECT_EQ(r.result, "");
  // An empty place file, in either mode, and one holding only freed records.
  for (int mode : {1, 2}) {
    for (bool freed_only : {false, true}) {
      SCOPED_TRACE(std::to_string(mode) + (freed_only ? " freed" : " empty"));
      TempDir dir;
      DiskDataSet d(dir.path());
      if (freed_only) {
        PLA p;
        p.NAME = kFreedPlaceName;
        d.data().pla.add(p);
      }
      d.save();
      Session s(dir.path(), "");
      ScreenAtEnd end(s);
      EXPECT_EQ(PLACE_NAME(*s.app, "", mode), "");
      bool shown = end.text().find("No Place Name Available") != std::string::npos;
      // By number the freed record is there to list.
      EXPECT_EQ(shown, !(freed_only && mode == 2));
    }
  }
}

TEST(PlaceNameTest, LongNamesShowTheirFirst25Characters) {
  TempDir dir;
  DiskDataSet d(dir.path());
  PLA p;
  p.NAME = "Saint-Jean-sur-Richelieu, Quebec, Canada";
  d.data().pla.add(p);
  d.save();
  Session s(dir.path(), "{Enter}");
  EXPECT_EQ(PLACE_NAME(*s.app, "", 1), "Saint-Jean-sur-Richelieu, Quebec");
  EXPECT_EQ(name_on(s.term->last_screen(), 1), "Saint-Jean-sur-Richelieu,");
}

}  // namespace
}  // namespace kledg
