// The place list of the maintenance windows, through the edit list: what it lists, letter
// jumps, paging, the bar, and renaming a place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "notes_places/editpl.h"
#include "notes_places/notes_places_test_util.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"
#include "ui/dialog_colours.h"

namespace kledg {
namespace {

using testing::broken_links;
using testing::cells;
using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;
using testing::Waits;

// In name order; stored in reverse, so Tulsa is record 1 and Aberdeen record 25.
const std::vector<std::string> kTowns = {
    "Aberdeen", "Albany", "Boston", "Bristol", "Chicago", "Dallas",  "Denver", "Dover",   "Eugene",
    "Fargo",    "Fresno", "Gary",   "Houston", "Irvine",  "Jackson", "Kent",   "Laramie", "Macon",
    "Mobile",   "Newark", "Omaha",  "Quincy",  "Reno",    "Salem",   "Tulsa"};

int record_of(const std::string& town) {
  for (size_t i = 0; i < kTowns.size(); ++i) {
    if (kTowns[i] == town) return static_cast<int>(kTowns.size() - i);
  }
  return 0;
}

// The 25 towns, record 26 freed, record 27 removed; John SMITH born in Boston, married in
// Gary.
void towns(const std::string& dir) {
  DiskDataSet d(dir);
  Table<PLA>& pla = d.data().pla;
  PLA p;
  for (auto it = kTowns.rbegin(); it != kTowns.rend(); ++it) {
    p.NAME = *it;
    pla.add(p);
  }
  p.NAME = kFreedPlaceName;
  pla.add(p);
  p.NAME = "Gone";
  pla.remove(pla.add(p));
  int john = d.build().person("SMITH", "John", "M");
  IND ind = d.data().ind.at(john);
  ind.BIRTHPLACE = static_cast<int16_t>(record_of("Boston"));
  d.data().ind.put(john, ind);
  int m = d.build().marry(john, 0);
  MAR mar = d.data().mar.at(m);
  mar.MARPLACE = static_cast<int16_t>(record_of("Gary"));
  d.data().mar.put(m, mar);
  d.save();
}

// The edit list opens at screen row 8, column 27: line n is screen row 10 + n, the number at
// column 30 and the name at column 35.
std::string name_on(const Screen& screen, int line) {
  return cells(screen, 10 + line, 35, 25);
}
std::string number_on(const Screen& screen, int line) {
  std::string n = cells(screen, 10 + line, 30, 4);
  return n.substr(std::min(n.size(), n.find_first_not_of(' ')));
}
bool bar_on(const Screen& screen, int line) {
  return screen.at(10 + line, 30).attr == kDialogFieldAttr;
}

TEST(PlaceListTest, ListsEveryPlaceInNameOrderWithoutFreedRecords) {
  TempDir dir;
  towns(dir.path());
  Session s(dir.path(), "");
  Waits waits(s);
  EDITPL(*s.app);
  const Screen& shown = waits.at_end;
  testing::expect_golden("notes_places/edit_list.txt", shown.text_utf8());
  for (int line = 1; line <= 10; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(name_on(shown, line), kTowns[line - 1]);
    EXPECT_EQ(number_on(shown, line), std::to_string(record_of(kTowns[line - 1])));
    EXPECT_EQ(bar_on(shown, line), line == 1);
  }
}

TEST(PlaceListTest, LettersAndPagingMoveThePage) {
  struct Case {
    const char* keys;
    const char* top;     // the name on line 1
    const char* line10;  // on line 10
  };
  const Case cases[] = {
      {"q", "Quincy", ""},         // typing q goes to the first place beginning with Q
      {"D", "Dallas", "Jackson"},  // either case
      {"p", "Quincy", ""},         // no P: the first place after it
      {"z", "Tulsa", ""},          // nothing after Z: the last place is the top line
      {"{PgDn}", "Fresno", "Newark"},
      {"{PgDn}{PgDn}", "Omaha", ""},
      {"{PgDn}{PgDn}{PgDn}", "Omaha", ""},  // no more places after this page
      {"{PgDn}{PgDn}{PgUp}", "Fresno", "Newark"},
      {"{PgUp}", "Aberdeen", "Fargo"},
      {"s{PgUp}", "Irvine", "Reno"},
      {"d{PgUp}", "Aberdeen", "Fargo"},  // within ten of the first place: to the first place
      {"1", "Aberdeen", "Fargo"},        // not a letter
  };
  TempDir dir;
  towns(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    Waits waits(s);
    EDITPL(*s.app);
    EXPECT_EQ(name_on(waits.at_end, 1), c.top);
    EXPECT_EQ(name_on(waits.at_end, 10), c.line10);
    EXPECT_TRUE(bar_on(waits.at_end, 1));
  }
}

TEST(PlaceListTest, TheBarStaysOnTheLinesOfThePage) {
  struct Case {
    const char* keys;
    int line;
  };
  const Case cases[] = {
      {"{Down}{Down}", 3},
      {"{Up}", 1},
      {"{End}", 10},
      {"{End}{Down}", 10},
      {"{End}{Home}", 1},
      {"{End}{PgDn}{PgDn}", 5},  // Omaha..Tulsa
      {"r{Down}{Down}{Down}{Down}", 3},
  };
  TempDir dir;
  towns(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    Waits waits(s);
    EDITPL(*s.app);
    for (int line = 1; line <= 10; ++line) EXPECT_EQ(bar_on(waits.at_end, line), line == c.line);
  }
}

TEST(EditPlaceTest, EnterRenamesThePlaceUnderTheBarAndTheListStartsAgain) {
  TempDir dir;
  towns(dir.path());
  {
    // Gary is line 2 of the second page.
    Session s(dir.path(), "{PgDn}{Down}{Enter}Gary, Lake, IN{Enter}");
    Waits waits(s);
    EDITPL(*s.app);
    ASSERT_GE(waits.screens.size(), 4u);
    // The box shows the name as it was.
    const Screen& box = waits.screens[3];
    EXPECT_EQ(cells(box, 17, 41, 32), "Gary");
    testing::expect_golden("notes_places/edit_box.txt", box.text_utf8());
    const int gary = record_of("Gary");
    EXPECT_EQ(s.app->data->pla.at(gary).NAME.clip(), "Gary, Lake, IN");
    EXPECT_EQ(s.app->data->mar.at(1).MARPLACE, gary);  // the reference is the number
    EXPECT_EQ(name_on(waits.at_end, 1), "Aberdeen");
    EXPECT_TRUE(bar_on(waits.at_end, 1));
    EXPECT_EQ(s.app->data->pla.count(), 27);
    EXPECT_EQ(broken_links(*s.app), "");
  }
  struct Case {
    const char* keys;
    const char* name;  // Boston's name afterwards
  };
  const Case cases[] = {
      {"{Down}{Down}{Enter}Beantown{Esc}", "Boston"},         // Esc leaves it
      {"{Down}{Down}{Enter}X{Tab}{Up}{Esc}", "Boston"},       // only Enter stores
      {"{Down}{Down}{Enter}{End}, MA{Enter}", "Boston, MA"},  // editing keeps the name
      {"{Down}{Down}{Enter} {Enter}", ""},                    // a blank name stays a place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir other;
    towns(other.path());
    Session s(other.path(), c.keys);
    Waits waits(s);
    EDITPL(*s.app);
    const int boston = record_of("Boston");
    EXPECT_TRUE(s.app->data->pla.live(boston));
    EXPECT_EQ(s.app->data->pla.at(boston).NAME.clip(), c.name);
    EXPECT_EQ(s.app->data->ind.at(1).BIRTHPLACE, boston);
    EXPECT_EQ(broken_links(*s.app), "");
    if (std::string(c.name).empty()) {
      // The blank name sorts first and is still listed, so it can be named again.
      EXPECT_EQ(number_on(waits.at_end, 1), std::to_string(boston));
      EXPECT_EQ(name_on(waits.at_end, 1), "");
      EXPECT_EQ(name_on(waits.at_end, 2), "Aberdeen");
    }
  }
}

TEST(EditPlaceTest, NoPlaceToListShowsAMessageAndLeaves) {
  for (bool freed_only : {false, true}) {
    SCOPED_TRACE(freed_only ? "only a freed record" : "empty file");
    TempDir dir;
    {
      DiskDataSet d(dir.path());
      PLA p;
      p.NAME = kFreedPlaceName;
      if (freed_only) d.data().pla.add(p);
      d.save();
    }
    Session s(dir.path(), "{Enter}{Enter}");
    Waits waits(s);
    EDITPL(*s.app);
    EXPECT_EQ(waits.screens.size(), 1u);  // one key closes the message and the procedure
    EXPECT_NE(waits.screens[0].text_utf8().find("No Place Name Available"), std::string::npos);
    if (!freed_only) {
      testing::expect_golden("notes_places/no_place.txt", waits.screens[0].text_utf8());
    }
  }
}

}  // namespace
}  // namespace kledg
