// The database searches: each word search with its hits and counts, F3 and F4, the empty word,
// the individual-places search, and that searching writes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "notes_places/isearch1.h"
#include "notes_places/isearch2.h"
#include "notes_places/notes_places_test_util.h"
#include "notes_places/word_search.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cells;
using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;
using testing::Waits;

constexpr int kBoston = 1;
constexpr int kSmithville = 2;

void set_notes(DataSet& data, int rin, const std::vector<std::pair<int, std::string>>& lines) {
  int n = create_notes_chain(data.his, data.ind, rin);
  for (int i = 1; i <= kNotesLines; ++i, n = data.his.at(n).NEXTPTR) {
    for (const auto& [line, text] : lines) {
      if (line != i) continue;
      HIS his = data.his.at(n);
      his.NOTE = text;
      data.his.put(n, his);
    }
  }
}

// Five individuals (RIN 2 deleted), their notes (John's chain is history records 1-10,
// Jane's 11-20) and three places.
void searchable(const std::string& dir) {
  DiskDataSet d(dir);
  DataSet& data = d.data();
  new_place(data.pla, "Boston, MA");
  new_place(data.pla, "Smithville");
  new_place(data.pla, "Albany");
  auto person = [&](const char* surname, const char* given, const char* occupation,
                    const char* birth, const char* death, const char* burial) {
    int rin = d.build().person(surname, given, "M", birth, death);
    IND p = data.ind.at(rin);
    p.OCCUP = occupation;
    p.BURDATE = burial;
    data.ind.put(rin, p);
    return rin;
  };
  int john = person("SMITH", "John", "Blacksmith", "15 MAR 1820", "02 JAN 1880", "05 JAN 1880");
  int gone = person("SMITH", "Gone", "smith", "1850", "", "");
  int jane = person("DOE", "Jane", "Seamstress", "1825", "", "12 DEC 1850");
  person("SMITHSON", "Mary", "smith's wife", "01 APR 1850", "", "");
  int tom = person("BROWN", "Tom", "", "", "", "");
  delete_individual_record(data.ind, data.his, gone);
  IND p = data.ind.at(john);
  p.BIRTHPLACE = kBoston;
  p.BURPLACE = kBoston;
  data.ind.put(john, p);
  p = data.ind.at(jane);
  p.BIRTHPLACE = kSmithville;
  p.CHRPLACE = kBoston;
  p.DEATHPLACE = kBoston;
  data.ind.put(jane, p);
  p = data.ind.at(tom);
  p.DEATHPLACE = kBoston;
  data.ind.put(tom, p);
  set_notes(data, john, {{1, "Came from Smithfield"}, {3, "Worked as a smith"}});
  set_notes(data, jane, {{2, "Married John SMITH"}});
  d.save();
}

class DatabaseSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { searchable(dir_.path()); }
  TempDir dir_;
};

// The word-search window opens at screen row 9, column 5: result line n is screen row 14 + n
// from column 8.
std::vector<std::string> word_lines(const Screen& screen) {
  return {cells(screen, 15, 8, 66), cells(screen, 16, 8, 66), cells(screen, 17, 8, 66)};
}

// The window's title of each search, as the screen must show it.
const std::map<int, std::string> kTitles = {{1, "Individual Names"},
                                            {2, "Occupation field"},
                                            {3, "Individual Dates"},
                                            {5, "History Notes"},
                                            {6, "Place Names"}};

TEST_F(DatabaseSearchTest, WordSearchesShowTheirHits) {
  struct Case {
    int code;
    const char* keys;
    std::vector<std::string> lines;
  };
  const std::string header = "Birth          Chr            Death          Burial";
  const std::string blank11(11, ' ');
  const std::string gap(4, ' ');
  const Case cases[] = {
      // Case does not matter; the name is shown as stored.
      {1, "smith{F3}", {"FOUND->     1 SMITH^John", "Record Number :     1", ""}},
      // F4 goes on; the deleted RIN 2 is passed over and not counted.
      {1, "smith{F3}{F4}", {"FOUND->     4 SMITHSON^Mary", "Record Number :     3", ""}},
      {1, "smith{F3}{F4}{F4}", {"Word not found", "", ""}},
      {1, "smith{F3}{F4}{F4}{F4}", {"Word not found", "", ""}},
      {1, "smith{F3}{F4}{F4}{F3}", {"FOUND->     1 SMITH^John", "Record Number :     1", ""}},
      // A changed word goes on from where the last search stopped, with its count.
      {1, "smith{F3}{Enter}doe{F4}", {"FOUND->     3 DOE^Jane", "Record Number :     2", ""}},
      {1, "@{F3}", {"Word not found", "", ""}},  // deleted individuals are not searched
      {2, "SMITH{F3}", {"FOUND->     1 SMITH^John", "Occupation: Blacksmith", ""}},
      {2, "smith{F3}{F4}", {"FOUND->     4 SMITHSON^Mary", "Occupation: smith's wife", ""}},
      // The burial date is searched too; line 3 shows all four dates.
      {3,
       "1850{F3}",
       {"FOUND->     3 DOE^Jane", header,
        "1825" + std::string(7, ' ') + gap + blank11 + gap + blank11 + gap + "12 DEC 1850"}},
      {3,
       "mar 18{F3}",
       {"FOUND->     1 SMITH^John", header,
        "15 MAR 1820" + gap + blank11 + gap + "02 JAN 1880" + gap + "05 JAN 1880"}},
      {5, "smith{F3}", {"FOUND->     1 SMITH^John", "Came from Smithfield", ""}},
      {5, "smith{F3}{F4}", {"FOUND->     1 SMITH^John", "Worked as a smith", ""}},
      {5, "smith{F3}{F4}{F4}", {"FOUND->     3 DOE^Jane", "Married John SMITH", ""}},
      {6, "smith{F3}", {"FOUND->     2 Smithville", "Record Number :     2", ""}},
      {6, "boston, ma{F3}", {"FOUND->     1 Boston, MA", "Record Number :     1", ""}},
      {6, "a{F3}{F4}", {"FOUND->     3 Albany", "Record Number :     3", ""}},
      {6, "alb{F3}{F4}", {"Word not found", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.keys);
    Session s(dir_.path(), c.keys);
    Waits waits(s);
    ISEARCH1(*s.app, c.code);
    EXPECT_EQ(word_lines(waits.at_end), c.lines);
    EXPECT_EQ(cells(waits.at_end, 10, 23, 40), kTitles.at(c.code));
  }
}

TEST_F(DatabaseSearchTest, F4BeforeAnyF3StartsAtTheFirstRecord) {
  for (const char* keys : {"smith{F4}", "smith{F4}{F4}"}) {
    SCOPED_TRACE(keys);
    Session s(dir_.path(), keys);
    Waits waits(s);
    ISEARCH1(*s.app, kSearchNames);
    EXPECT_EQ(word_lines(waits.at_end)[0], std::string(keys) == "smith{F4}"
                                               ? "FOUND->     1 SMITH^John"
                                               : "FOUND->     4 SMITHSON^Mary");
  }
}

TEST_F(DatabaseSearchTest, EmptyWordSearchesNothingAndSaysSo) {
  // After a hit, an empty word leaves the position: the next F4 with a word goes on.
  Session s(dir_.path(), "smith{F3}{Enter}   {F4}{Enter}smith{F4}");
  Waits waits(s);
  ISEARCH1(*s.app, kSearchNames);
  // Waits 0-10 read "smith", F3, Enter, three blanks and F4: wait 11 shows what F4 did.
  const Screen& empty = waits.screens.at(11);
  EXPECT_EQ(word_lines(empty),
            (std::vector<std::string>{"Nothing searched: enter a word first", "", ""}));
  EXPECT_EQ(word_lines(waits.at_end)[0], "FOUND->     4 SMITHSON^Mary");
  EXPECT_EQ(word_lines(waits.at_end)[1], "Record Number :     3");
}

TEST_F(DatabaseSearchTest, WordSearchWindowGolden) {
  Session s(dir_.path(), "1850{F3}");
  Waits waits(s);
  ISEARCH1(*s.app, kSearchDates);
  testing::expect_golden("notes_places/search_dates.txt", waits.at_end.text_utf8());
}

TEST_F(DatabaseSearchTest, CountsAreTheRecordsExaminedSinceTheStart) {
  struct Case {
    int code;
    const char* word;
    std::vector<std::pair<int, int>> hits;  // record, count
  };
  const Case cases[] = {
      {kSearchNames, "SMITH", {{1, 1}, {4, 3}}},
      {kSearchOccupation, "SMITH", {{1, 1}, {4, 3}}},
      {kSearchDates, "1850", {{3, 2}, {4, 3}}},
      {kSearchNotes, "SMITH", {{1, 1}, {3, 3}, {12, 12}}},
      {kSearchPlaceNames, "A", {{1, 1}, {3, 3}}},
      {kSearchPlaceNames, "", {}},  // an empty word finds nothing and reads nothing
  };
  Session s(dir_.path(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.word);
    SearchPosition pos;
    for (const auto& [record, count] : c.hits) {
      WordHit hit = find_word(*s.app->data, c.code, c.word, &pos);
      EXPECT_TRUE(hit.found);
      EXPECT_EQ(hit.record, record);
      EXPECT_EQ(pos.count, count);
    }
    const int before = pos.count;
    EXPECT_FALSE(find_word(*s.app->data, c.code, c.word, &pos).found);
    if (std::string(c.word).empty()) {
      EXPECT_EQ(pos.count, before);
    }
    EXPECT_FALSE(find_word(*s.app->data, c.code, c.word, &pos).found);  // past the end stays
  }
  EXPECT_EQ(search_word("smith\x82  "), "SMITH\x90");  // accented letters fold too
}

// The place-search window opens at screen row 10, column 7: result lines are screen rows 15
// and 16 from column 10; the chosen place is shown at row 13, column 27.
std::vector<std::string> place_lines(const Screen& screen) {
  return {cells(screen, 15, 10, 60), cells(screen, 16, 10, 60)};
}

TEST_F(DatabaseSearchTest, PlaceSearchFindsEachUseOfTheChosenPlace) {
  struct Case {
    const char* keys;
    std::vector<std::string> lines;
  };
  // The picker lists Albany, Boston, MA, Smithville: {Down} chooses Boston.
  const Case cases[] = {
      {"{F6}{Down}{Enter}{F3}", {"FOUND->     1 SMITH^John", "Birth,Burial Place,"}},
      {"{F6}{Down}{Enter}{F3}{F4}", {"FOUND->     3 DOE^Jane", "Christening Place,Death Place,"}},
      {"{F6}{Down}{Enter}{F3}{F4}{F4}", {"FOUND->     5 BROWN^Tom", "Death Place,"}},
      {"{F6}{Down}{Enter}{F3}{F4}{F4}{F4}", {"Not found", ""}},
      {"{F6}{Down}{Enter}{F3}{F4}{F4}{F4}{F4}", {"Not found", ""}},
      {"{F6}{Down}{Enter}{F3}{F4}{F4}{F4}{F3}",
       {"FOUND->     1 SMITH^John", "Birth,Burial Place,"}},
      {"{F6}{Down}{Enter}{F4}", {"FOUND->     1 SMITH^John", "Birth,Burial Place,"}},
      // Nothing chosen in the picker keeps the choice.
      {"{F6}{Down}{Enter}{F6}{Esc}{F3}", {"FOUND->     1 SMITH^John", "Birth,Burial Place,"}},
      {"{F6}{Down}{Down}{Enter}{F3}", {"FOUND->     3 DOE^Jane", "Birth,"}},
      // Without a chosen place F3 and F4 do nothing.
      {"{F3}{F4}", {"", ""}},
      {"{F6}{Esc}{F3}", {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir_.path(), c.keys);
    Waits waits(s);
    ISEARCH2(*s.app);
    EXPECT_EQ(place_lines(waits.at_end), c.lines);
  }
}

TEST_F(DatabaseSearchTest, PlaceSearchWindowGolden) {
  Session s(dir_.path(), "{F6}{Down}{Enter}{F3}{F4}");
  Waits waits(s);
  ISEARCH2(*s.app);
  EXPECT_EQ(cells(waits.at_end, 13, 27, 40), "Boston, MA");
  testing::expect_golden("notes_places/search_places.txt", waits.at_end.text_utf8());
}

TEST_F(DatabaseSearchTest, SearchingWritesNothing) {
  const char* files[] = {"individ.dat", "marriage.dat", "place.dat", "history.dat"};
  std::vector<std::string> before;
  for (const char* f : files) before.push_back(testing::read_file(dir_.path() + f));
  for (int code : {1, 2, 3, 5, 6}) {
    Session s(dir_.path(), "smith{F3}{F4}{F4}{F4}{F3}");
    ISEARCH1(*s.app, code);
    ASSERT_OK(s.app->commit());
  }
  {
    Session s(dir_.path(), "{F6}{Down}{Enter}{F3}{F4}{F4}{F4}");
    ISEARCH2(*s.app);
    ASSERT_OK(s.app->commit());
  }
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(testing::read_file(dir_.path() + files[i]), before[i]) << files[i];
  }
}

TEST_F(DatabaseSearchTest, UnknownCodeOpensNothing) {
  for (int code : {0, 4, 7}) {
    Session s(dir_.path(), "smith{F3}");
    ISEARCH1(*s.app, code);
    EXPECT_EQ(s.term->waits(), 0) << code;
  }
}

}  // namespace
}  // namespace kledg
