// Deleting and merging places: every reference in individuals and marriages, the questions,
// the progress lines, and that each is one command.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "notes_places/delplace.h"
#include "notes_places/mergepl.h"
#include "notes_places/notes_places_test_util.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::broken_links;
using testing::cells;
using testing::DiskDataSet;
using testing::Session;
using testing::ShowingSession;
using testing::TempDir;
using testing::Waits;

// Places 1 Boston, 2 Albany, 3 Chicago, 4 Chicago (the same name), so the list shows Albany,
// Boston, Chicago (3), Chicago (4).
constexpr int kBoston = 1;
constexpr int kAlbany = 2;
constexpr int kChicago = 3;
constexpr int kChicago2 = 4;

// Every place reference of the data set: per individual its birth, christening, death and
// burial places, then per marriage its place.
std::vector<int> references(DataSet& data) {
  std::vector<int> refs;
  for (int n = 1; n <= data.ind.count(); ++n) {
    IND p = data.ind.at(n);
    for (int ref : {p.BIRTHPLACE, p.CHRPLACE, p.DEATHPLACE, p.BURPLACE}) refs.push_back(ref);
  }
  for (int n = 1; n <= data.mar.count(); ++n) refs.push_back(data.mar.at(n).MARPLACE);
  return refs;
}

std::vector<int> replaced(std::vector<int> refs, int from, int to) {
  for (int& r : refs) {
    if (r == from) r = to;
  }
  return refs;
}

void set_places(DataSet& data, int rin, std::array<int, 4> places) {
  IND p = data.ind.at(rin);
  p.BIRTHPLACE = static_cast<int16_t>(places[0]);
  p.CHRPLACE = static_cast<int16_t>(places[1]);
  p.DEATHPLACE = static_cast<int16_t>(places[2]);
  p.BURPLACE = static_cast<int16_t>(places[3]);
  data.ind.put(rin, p);
}

void set_marriage_place(DataSet& data, int mrin, int place) {
  MAR m = data.mar.at(mrin);
  m.MARPLACE = static_cast<int16_t>(place);
  data.mar.put(mrin, m);
}

// Four places, each used in every kind of field by someone; extra_people more individuals
// without places.
void places_in_use(const std::string& dir, int extra_people = 0) {
  DiskDataSet d(dir);
  DataSet& data = d.data();
  for (const char* name : {"Boston", "Albany", "Chicago", "Chicago"}) new_place(data.pla, name);
  int john = d.build().person("SMITH", "John", "M");
  int jane = d.build().person("DOE", "Jane", "F");
  int ann = d.build().person("SMITH", "Ann", "F");
  set_places(data, john, {kBoston, kChicago, kBoston, kChicago2});
  set_places(data, jane, {kChicago2, 0, kChicago, kAlbany});
  set_places(data, ann, {kAlbany, kChicago2, kChicago2, kBoston});
  set_marriage_place(data, d.build().marry(john, jane, {ann}), kBoston);
  set_marriage_place(data, d.build().marry(0, 0), kChicago2);
  set_marriage_place(data, d.build().marry(0, 0), kChicago);
  for (int i = 0; i < extra_people; ++i) d.build().person("EXTRA", std::to_string(i), "M");
  d.save();
}

TEST(DeletePlaceTest, OnlyYesDeletesAndEveryReferenceBecomesZero) {
  const struct {
    const char* answer;
    bool deletes;
  } cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"{Enter}", false}, {"{Esc}", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TempDir dir;
    places_in_use(dir.path());
    Session s(dir.path(), std::string("{Down}{Enter}") + c.answer);
    Waits waits(s);
    const std::vector<int> before = references(*s.app->data);
    DELPLACE(*s.app);
    DataSet& data = *s.app->data;
    EXPECT_EQ(data.pla.live(kBoston), !c.deletes);
    EXPECT_EQ(references(data), c.deletes ? replaced(before, kBoston, 0) : before);
    EXPECT_TRUE(data.pla.live(kAlbany) && data.pla.live(kChicago) && data.pla.live(kChicago2));
    EXPECT_EQ(broken_links(*s.app), "");
    // The list starts again from its first place, without the deleted one.
    EXPECT_EQ(cells(waits.at_end, 11, 35, 25), "Albany");
    EXPECT_EQ(cells(waits.at_end, 12, 35, 25), c.deletes ? "Chicago" : "Boston");
    if (c.deletes && c.answer[0] == 'y') {
      testing::expect_golden("notes_places/delete_box.txt", waits.screens.at(2).text_utf8());
    }
  }
}

TEST(DeletePlaceTest, DeletingTheLastPlaceEndsWithNoPlaceAvailable) {
  TempDir dir;
  {
    DiskDataSet d(dir.path());
    new_place(d.data().pla, "Boston");
    int john = d.build().person("SMITH", "John", "M");
    set_places(d.data(), john, {1, 1, 0, 1});
    d.save();
  }
  Session s(dir.path(), "{Enter}y{Enter}");
  Waits waits(s);
  DELPLACE(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_NE(waits.screens.back().text_utf8().find("No Place Name Available"), std::string::npos);
  EXPECT_FALSE(waits.ended);  // the message's key ended the procedure
  EXPECT_EQ(references(*s.app->data), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(broken_links(*s.app), "");
}

// Keys that choose list line `line` (1-4) and press Enter.
std::string line_keys(int line) {
  std::string keys;
  for (int i = 1; i < line; ++i) keys += "{Down}";
  return keys + "{Enter}";
}

TEST(MergePlaceTest, ReferencesToTheSecondaryAndOnlyThoseMoveToThePrimary) {
  const struct {
    int primary_line;
    int secondary_line;
    int primary;
    int secondary;
  } cases[] = {
      {3, 4, kChicago, kChicago2},  // two places of the same name
      {4, 3, kChicago2, kChicago},
      {1, 2, kAlbany, kBoston},
      {2, 1, kBoston, kAlbany},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.secondary) + " into " + std::to_string(c.primary));
    TempDir dir;
    places_in_use(dir.path());
    Session s(dir.path(), line_keys(c.primary_line) + line_keys(c.secondary_line) + "y{Enter}");
    Waits waits(s);
    const std::vector<int> before = references(*s.app->data);
    MERGEPL(*s.app);
    EXPECT_EQ(s.keys_left(), 0u);
    DataSet& data = *s.app->data;
    EXPECT_EQ(references(data), replaced(before, c.secondary, c.primary));
    EXPECT_TRUE(is_freed_place(data.pla.at(c.secondary)));
    EXPECT_EQ(broken_links(*s.app), "");
    // Back at the primary list, which no longer shows the freed record.
    const Screen& end = waits.at_end;
    EXPECT_EQ(cells(end, 10, 32, 22), "PRIMARY PLACE NAME");
    for (int line = 1; line <= 3; ++line) {
      EXPECT_NE(cells(end, 11 + line, 24, 4), "   " + std::to_string(c.secondary)) << line;
    }
    EXPECT_EQ(cells(end, 15, 24, 4), "");
    // The next new place takes the freed record.
    EXPECT_EQ(new_place(data.pla, "Denver"), c.secondary);
  }
}

TEST(MergePlaceTest, ScreensOfAMerge) {
  TempDir dir;
  places_in_use(dir.path());
  Session s(dir.path(), line_keys(3) + line_keys(4) + "y{Enter}");
  Waits waits(s);
  MERGEPL(*s.app);
  // Waits: the primary list (3 keys), the secondary list (4), the question, the message.
  ASSERT_EQ(waits.screens.size(), 10u);
  testing::expect_golden("notes_places/merge_primary.txt", waits.screens[2].text_utf8());
  testing::expect_golden("notes_places/merge_secondary.txt", waits.screens[6].text_utf8());
  testing::expect_golden("notes_places/merge_question.txt", waits.screens[7].text_utf8());
  testing::expect_golden("notes_places/merge_done.txt", waits.screens[8].text_utf8());
  EXPECT_EQ(broken_links(*s.app), "");
}

TEST(MergePlaceTest, NothingIsMergedWithoutYesOrForTheSamePlace) {
  const char* cases[] = {
      "{Enter}{Enter}",             // the same place twice: back to the primary list
      "{Enter}{Down}{Enter}n",      // no
      "{Enter}{Down}{Enter}{Esc}",  // Esc in the question
      "{Enter}{Esc}",               // Esc in the secondary list leaves
      "{Esc}",                      // Esc in the primary list leaves
  };
  for (const char* keys : cases) {
    SCOPED_TRACE(keys);
    TempDir dir;
    places_in_use(dir.path());
    Session s(dir.path(), keys);
    Waits waits(s);
    const std::vector<int> before = references(*s.app->data);
    MERGEPL(*s.app);
    DataSet& data = *s.app->data;
    EXPECT_EQ(references(data), before);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(is_freed_place(data.pla.at(n))) << n;
    EXPECT_EQ(broken_links(*s.app), "");
    const bool left = std::string(keys).find("{Esc}") == 0 || std::string(keys) == "{Enter}{Esc}";
    EXPECT_EQ(waits.ended, !left);
    if (!left) {
      EXPECT_EQ(cells(waits.at_end, 10, 32, 22), "PRIMARY PLACE NAME");
    }
  }
}

// The progress line of every screen shown while the merge worked, and what the data held at
// every wait for a key.
TEST(MergePlaceTest, ProgressLinesNameEachFileAndTheMergeIsOneCommand) {
  const struct {
    int extra_people;
    std::vector<std::string> progress;
  } cases[] = {
      {0,
       {"", "Fixing INDIVID.DAT: 1", "Fixing INDIVID.DAT: 3", "Fixing MARRIAGE.DAT: 1",
        "Fixing MARRIAGE.DAT: 3"}},
      {1100,
       {"", "Fixing INDIVID.DAT: 1", "Fixing INDIVID.DAT: 512", "Fixing INDIVID.DAT: 1024",
        "Fixing INDIVID.DAT: 1103", "Fixing MARRIAGE.DAT: 1", "Fixing MARRIAGE.DAT: 3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra_people);
    TempDir dir;
    places_in_use(dir.path(), c.extra_people);
    ShowingSession s(dir.path(), line_keys(3) + line_keys(4) + "y{Enter}");
    // At every wait the references to the secondary are all there or all gone.
    std::vector<int> secondary_refs;
    s.term->set_before_wait([&] {
      s.app->commit_before_wait();
      int refs = 0;
      for (int r : references(*s.app->data)) refs += r == kChicago2;
      secondary_refs.push_back(refs);
    });
    MERGEPL(*s.app);
    ASSERT_EQ(secondary_refs.size(), 10u);
    EXPECT_EQ(secondary_refs[7], 5);  // the question
    EXPECT_EQ(secondary_refs[8], 0);  // "Place Names are now merged."
    std::vector<std::string> progress;
    for (const Screen& shown : s.term->shown) {
      // The confirmation window opens at screen row 6, column 37.
      EXPECT_EQ(cells(shown, 16, 42, 36), "Please wait while merging...");
      progress.push_back(cells(shown, 17, 42, 36));
    }
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(broken_links(*s.app), "");
  }
}

TEST(MergePlaceTest, NoPlaceToListShowsAMessageForDeleteAndMerge) {
  for (auto procedure : {&DELPLACE, &MERGEPL}) {
    TempDir dir;
    DiskDataSet(dir.path()).save();
    Session s(dir.path(), "{Enter}{Enter}");
    Waits waits(s);
    procedure(*s.app);
    ASSERT_EQ(waits.screens.size(), 1u);
    EXPECT_NE(waits.screens[0].text_utf8().find("No Place Name Available"), std::string::npos);
  }
}

}  // namespace
}  // namespace kledg
