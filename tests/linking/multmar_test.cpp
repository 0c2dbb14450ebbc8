// The list of an individual's marriages: choosing, adding and deleting a marriage.

#include "linking/multmar.h"

#include <gtest/gtest.h>

#include <string>

#include "linking/deletion_test_util.h"
#include "linking/linking_test_util.h"
#include "linking/marriage_delete.h"
#include "store/check.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::changed;
using testing::DiskDataSet;
using testing::FamilyBuilder;
using testing::screen_cols;
using testing::ScreenAtEnd;
using testing::Session;
using testing::snapshot;
using testing::TempDir;

using Slots8 = std::array<int16_t, 8>;

// John SMITH has three marriages: Mary JONES (with Alice and Ben), Liz LEE, and one without a
// spouse. Mary also married Bob BROWN before and Tom HILL after, so John's first marriage is
// her second.
struct Family {
  // RINs follow the order of the person calls in make_family, John 1 to Ben 7. Tests rely on this:
  // the next person added gets RIN 8, and 8 is the first RIN that cannot be read.
  int john, mary, liz, bob, tom, alice, ben;
  // MRINs likewise follow the marry calls: bobs 1, first 2, second 3, third 4, toms 5. A marriage
  // added by a test becomes 6.
  int bobs, first, second, third, toms;
};

Family make_family(DataSet& d) {
  FamilyBuilder b(d);
  Family f;
  f.john = b.person("SMITH", "John", "M");
  f.mary = b.person("JONES", "Mary", "F");
  f.liz = b.person("LEE", "Liz", "F");
  f.bob = b.person("BROWN", "Bob", "M");
  f.tom = b.person("HILL", "Tom", "M");
  f.alice = b.person("SMITH", "Alice", "F");
  f.ben = b.person("SMITH", "Ben", "M");
  // The order of the marry calls sets the slot order as well as the MRINs. Bob's comes before
  // John's and Tom's after, so Mary's slots are {1, 2, 5} and John's first marriage sits in her
  // middle slot. Moving a call would change the expected slots and the golden screens.
  f.bobs = b.marry(f.bob, f.mary);
  f.first = b.marry(f.john, f.mary, {f.alice, f.ben});
  f.second = b.marry(f.john, f.liz);
  f.third = b.marry(f.john, 0);
  f.toms = b.marry(f.tom, f.mary);
  // The first marriage gets dates and a place besides its links, so a later comparison with an
  // empty MAR() also proves that these fields were cleared.
  MAR m = d.mar.at(f.first);
  m.MARDATE = "01 JUN 1870";
  m.ANNIV = 601;
  m.SEALDATE = "02 JUL 1876";
  m.SEALPLACE = "SLC";
  d.mar.put(f.first, m);
  // The fixture must start out consistent, or a later check_data_set failure could not be blamed
  // on the operation under test. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  return f;
}

// Builds a whole slot list to compare with MRIN: the given numbers from the front, zeros after
// them, so slots({3, 4}) is 3, 4 and six zeros, and slots({}) is eight zeros. At most eight
// numbers may be given, since the loop does not check the index.
Slots8 slots(std::initializer_list<int> mrins) {
  Slots8 out{};
  int i = 0;
  for (int m : mrins) out[i++] = static_cast<int16_t>(m);
  return out;
}

// ind and mar spell the record names that changed() reports, such as "ind 1" or "mar 2", so they
// must match the form snapshot() uses.
std::string ind(int n) {
  return "ind " + std::to_string(n);
}
std::string mar(int n) {
  return "mar " + std::to_string(n);
}

TEST(DeleteMarriageTest, SlotOneOfThreeClosesUpBothSpousesAndFreesTheChildren) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  Family f = make_family(d);
  auto before = snapshot(d);

  ASSERT_TRUE(delete_marriage(d, f.first));
  // John's {2, 3, 4} becomes {3, 4} and Mary's {1, 2, 5} becomes {1, 5}: the later marriages move
  // up one slot and keep their order, leaving no zero in between.
  EXPECT_EQ(d.ind.at(f.john).MRIN, slots({f.second, f.third}));
  EXPECT_EQ(d.ind.at(f.mary).MRIN, slots({f.bobs, f.toms}));
  EXPECT_EQ(d.ind.at(f.alice).PAR_MRIN, 0);
  EXPECT_EQ(d.ind.at(f.ben).PAR_MRIN, 0);
  EXPECT_EQ(d.mar.at(f.first), MAR());  // kept in place, empty
  // The count stays at 5 because the emptied record keeps its number; the slots that hold MRINs 3
  // to 5 therefore still point at the right marriages.
  EXPECT_EQ(d.mar.count(), 5);
  // The set must match exactly, so a write to Liz, Bob, Tom or one of the other four marriages
  // would fail here even if the data stayed consistent.
  EXPECT_EQ(
      changed(before, snapshot(d)),
      (std::set<std::string>{ind(f.john), ind(f.mary), ind(f.alice), ind(f.ben), mar(f.first)}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteMarriageTest, MarriageWithoutSpouseAndLastSlot) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  Family f = make_family(d);
  // Marriage 4 has spouse 0, so there is just John's list to close up, and no second individual to
  // look up.
  ASSERT_TRUE(delete_marriage(d, f.third));
  EXPECT_EQ(d.ind.at(f.john).MRIN, slots({f.first, f.second}));
  EXPECT_EQ(d.mar.at(f.third), MAR());
  ASSERT_TRUE(delete_marriage(d, f.toms));  // Mary's slot 3 of 3
  EXPECT_EQ(d.ind.at(f.mary).MRIN, slots({f.bobs, f.first}));
  // This was Tom's one marriage, so his list ends up as eight zeros.
  EXPECT_EQ(d.ind.at(f.tom).MRIN, slots({}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteMarriageTest, FullSlotListClosesUpToItsLastSlot) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  FamilyBuilder b(d);
  int john = b.person("SMITH", "John", "M");
  // John is RIN 1, so wife number i gets RIN i + 1 and marriage i. The eight marriages fill his
  // slots, leaving no zero to mark the end of the list.
  for (int i = 1; i <= 8; ++i) b.marry(john, b.person("WIFE", "No" + std::to_string(i), "F"));
  ASSERT_TRUE(delete_marriage(d, 1));
  // Seven marriages move up and the eighth slot must turn to 0. A shift that left the last slot
  // alone would show 8 twice.
  EXPECT_EQ(d.ind.at(john).MRIN, slots({2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(d.ind.at(2).MRIN, slots({}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteMarriageTest, UnreadableMarriageWritesNothing) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  make_family(d);
  auto before = snapshot(d);
  // The family has MRINs 1 to 5, so 6 is the first number past the end, while 0 and -1 lie below
  // the first.
  for (int mrin : {0, -1, 6, 100}) EXPECT_FALSE(delete_marriage(d, mrin)) << mrin;
  EXPECT_TRUE(changed(before, snapshot(d)).empty());
}

class MultmarScreenTest : public ::testing::Test {
 protected:
  // The family is saved to disk because each Session opens the directory by its path; the
  // DiskDataSet used to build it is gone when SetUp returns. Tests that change the data and need a
  // fresh family for each case build their own in a second directory.
  void SetUp() override {
    DiskDataSet disk(dir.path());
    f = make_family(disk.data());
    disk.save();
  }
  TempDir dir;
  Family f;
};

// Screen columns of a list row (window rows 6-13 at screen row 12 on; window column c is
// screen column 18 + c).
std::string list_cols(const Screen& screen, int slot, int c, int len) {
  // Rows and columns count from 1 on the screen but from 0 in substr, hence 11 + slot and 17 + c.
  // Slot 1 at window column 4 is row 12, index 21, which is screen column 22.
  return screen.row_text(11 + slot).substr(17 + c, len);
}

TEST_F(MultmarScreenTest, ListOfAHusband) {
  Session s(dir.path(), "");
  // The script is empty, so the list is drawn and then closed as if by Esc, which gives 0.
  EXPECT_EQ(MULTMAR(*s.app, f.john, kMultMarAddRow), 0);
  testing::expect_golden("linking/multmar_list.txt", s.screen());
  testing::expect_golden("linking/multmar_list.attrs", s.term->last_screen().attrs_hex());
}

TEST_F(MultmarScreenTest, WifeListShowsTheHusbands) {
  Session s(dir.path(), "");
  MULTMAR(*s.app, f.mary, kMultMarAddRow);
  const Screen& screen = s.term->last_screen();
  // A row holds the MRIN, the spouse's RIN and the spouse's name. The rows follow Mary's slots {1,
  // 2, 5}, and the add row comes straight after them.
  EXPECT_EQ(list_cols(screen, 1, 4, 37), "    1     4 Bob BROWN                ");
  EXPECT_EQ(list_cols(screen, 2, 4, 37), "    2     1 John SMITH               ");
  EXPECT_EQ(list_cols(screen, 3, 4, 37), "    5     5 Tom HILL                 ");
  EXPECT_EQ(list_cols(screen, 4, 4, 37), "            --Add Marriage--         ");
}

TEST(MultmarSpouseTest, SpouseColumnShowsTheOtherSpouseWhateverTheSex) {
  // Pat is the wife of Sam; Pat's list shows Sam, never Pat, even when Pat is a man.
  const struct {
    const char* sex;
    const char* spouse;
  } cases[] = {{"M", "    1 Sam DOE"},
               {"F", "    1 Sam DOE"},
               {"?", "    1 Sam DOE"},
               {"", "    1 Sam DOE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("sex '") + c.sex + "'");
    TempDir dir;
    DiskDataSet disk(dir.path());
    FamilyBuilder b(disk.data());
    int sam = b.person("DOE", "Sam", "M");
    int pat = b.person("DOE", "Pat", c.sex);
    b.marry(sam, pat);
    disk.save();
    Session s(dir.path(), "");
    MULTMAR(*s.app, pat, kMultMarAddRow);
    // Column 10 skips the MRIN and starts at the spouse's RIN. Sam is RIN 1 and Pat is RIN 2, so a
    // list that picked the spouse by sex and showed Pat would differ in both number and name.
    EXPECT_EQ(list_cols(s.term->last_screen(), 1, 10, 13), c.spouse);
  }
}

// John's marriages are rows 1 to 3 and the add row is row 4. In the fourth case five Downs stop at
// row 4 and two Ups lead back to row 2.
TEST_F(MultmarScreenTest, EnterReturnsTheSlotOfTheBar) {
  const struct {
    const char* keys;
    int slot;
  } cases[] = {
      {"{Enter}", 1},
      {"{Down}{Enter}", 2},
      {"{Down}{Down}{Enter}", 3},
      {"{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Enter}", 2},  // the bar stops on the add row
      {"{End}{Up}{Enter}", 3},
      {"{End}{Home}{Enter}", 1},
      {"{Up}{Enter}", 1},
      {"{Esc}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    auto before = snapshot(*s.app->data);
    EXPECT_EQ(MULTMAR(*s.app, f.john, kMultMarAddRow), c.slot);
    EXPECT_EQ(s.keys_left(), 0u);
    // Esc and running out of keys both give 0, so the result alone does not tell them apart. This
    // check, with the one on the keys left, shows that the scripted keys themselves closed the
    // list.
    EXPECT_FALSE(s.term->exhausted());
    EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
  }
}

TEST_F(MultmarScreenTest, NothingShownForAnUnreadableIndividual) {
  // The family has RINs 1 to 7, so 8 is the first one past the end.
  for (int rin : {0, -2, 8, 99}) {
    Session s(dir.path(), "{Enter}");
    EXPECT_EQ(MULTMAR(*s.app, rin, kMultMarAddRow), 0) << rin;
    // No wait means that MULTMAR returned before asking for a key, so the Enter in the script was
    // not used.
    EXPECT_EQ(s.term->waits(), 0) << rin;
  }
}

TEST_F(MultmarScreenTest, AddRowAddsAMarriageAndTheListStays) {
  // Both modes must behave alike: without the add text, End still takes the bar to the first free
  // slot and Enter there adds a marriage.
  for (int mode : {kMultMarAddRow, kMultMarNoAddRow}) {
    SCOPED_TRACE(mode);
    TempDir d2;
    {
      DiskDataSet disk(d2.path());
      make_family(disk.data());
      disk.save();
    }
    // The bar on the first free slot; the spouse editor, the marriage editor, then the list.
    Session s(d2.path(), "{End}{Enter}DOE{Enter}Jane{Esc}{Esc}");
    ScreenAtEnd end(s);
    // The position is set to a known value beforehand, to show that it is still the same after the
    // trip through the two editors.
    s.app->position = kMotherPos;
    EXPECT_EQ(MULTMAR(*s.app, f.john, mode), 0);
    EXPECT_EQ(s.app->position, kMotherPos);
    const int jane = 8;
    const int mrin = 6;
    EXPECT_EQ(s.app->data->ind.at(f.john).MRIN, slots({f.first, f.second, f.third, mrin}));
    EXPECT_EQ(s.app->data->ind.at(jane).MRIN, slots({mrin}));
    EXPECT_EQ(s.app->data->mar.at(mrin).WIFE, jane);
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
    // Back in the list, filled again with the bar on row 1.
    const Screen& screen = end.screen();
    EXPECT_EQ(list_cols(screen, 4, 4, 37), "    6     8 Jane DOE                 ");
    // Screen row 12 is list row 1, which has the bar; row 15 is the new marriage in slot 4, in the
    // plain list colour. The bar has thus left the row on which Enter was pressed.
    EXPECT_EQ(screen.at(12, 22).attr, attr(kBlack, kLightGrey));
    EXPECT_EQ(screen.at(15, 22).attr, attr(kBlack, kCyan));
    if (mode == kMultMarAddRow) {
      testing::expect_golden("linking/multmar_after_add.txt", end.text());
    } else {
      EXPECT_EQ(list_cols(screen, 5, 4, 37), std::string(37, ' '));
    }
  }
}

TEST_F(MultmarScreenTest, ModeOneShowsNoAddText) {
  Session s(dir.path(), "");
  MULTMAR(*s.app, f.john, kMultMarNoAddRow);
  // Row 4 is blank here, while row 3 still has its text for a missing spouse: that text belongs to
  // marriage 4, not to the add row.
  EXPECT_EQ(list_cols(s.term->last_screen(), 4, 4, 37), std::string(37, ' '));
  EXPECT_EQ(list_cols(s.term->last_screen(), 3, 4, 37), "    4     0 --No Spouse Marriage--   ");
}

TEST(MultmarEightTest, EightMarriagesOfferNoAddRow) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  FamilyBuilder b(disk.data());
  int john = b.person("SMITH", "John", "M");
  for (int i = 1; i <= 8; ++i) b.marry(john, b.person("WIFE", "No" + std::to_string(i), "F"));
  disk.save();
  // With eight slots in use there is no ninth row to reach: End goes to row 8, the two Downs stay
  // there, and Enter chooses marriage 8 instead of adding one.
  Session s(dir.path(), "{End}{Down}{Down}{Enter}");
  EXPECT_EQ(MULTMAR(*s.app, john, kMultMarAddRow), 8);
  EXPECT_EQ(list_cols(s.term->last_screen(), 8, 4, 37), "    8     9 No8 WIFE                 ");
  EXPECT_EQ(s.app->data->mar.count(), 8);
}

TEST_F(MultmarScreenTest, DeletionWindow) {
  Session s(dir.path(), "{Del}");
  ScreenAtEnd end(s);
  auto before = snapshot(*s.app->data);
  EXPECT_EQ(MULTMAR(*s.app, f.john, kMultMarAddRow), 0);
  testing::expect_golden("linking/multmar_delete.txt", end.text());
  testing::expect_golden("linking/multmar_delete.attrs", end.screen().attrs_hex());
  EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());  // the keys ran out: Esc
}

TEST_F(MultmarScreenTest, DeletionWindowOfAMarriageWithoutSpouse) {
  // Two Downs put the bar on slot 3, which holds MRIN 4. The title shows the MRIN, not the slot.
  Session s(dir.path(), "{Down}{Down}{Del}");
  ScreenAtEnd end(s);
  MULTMAR(*s.app, f.john, kMultMarAddRow);
  // Window rows 8-10 stand at screen rows 14-16, window column c at screen column 26 + c.
  const Screen& screen = end.screen();
  EXPECT_EQ(screen.row_text(8).substr(36, 24), "DELETE MARRIAGE #-4     ");
  EXPECT_EQ(screen.row_text(14).substr(29, 37), "Husb      1 John SMITH               ");
  // The missing wife keeps her line, with RIN 0 and a blank name.
  EXPECT_EQ(screen.row_text(15).substr(29, 37), "Wife      0                          ");
  EXPECT_EQ(screen.row_text(16).substr(42, 13), " 0 Child(ren)");
}

TEST_F(MultmarScreenTest, OnlyYDeletesAndTheListIsFilledAgain) {
  const struct {
    const char* answer;
    bool deletes;
  } cases[] = {{"y", true},  {"Y", true},      {"n", false},       {"N", false},
               {"x", false}, {"{Esc}", false}, {"{Enter}", false}, {"{Ctrl-X}", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each answer gets a fresh family, since a deletion by one case would change what the next one
    // starts from.
    TempDir d2;
    {
      DiskDataSet disk(d2.path());
      make_family(disk.data());
      disk.save();
    }
    Session s(d2.path(), std::string("{Del}") + c.answer);
    auto before = snapshot(*s.app->data);
    // After the answer no keys are left, so the list closes with 0 whether or not the marriage was
    // deleted.
    EXPECT_EQ(MULTMAR(*s.app, f.john, kMultMarAddRow), 0);
    const DataSet& d = *s.app->data;
    if (c.deletes) {
      EXPECT_EQ(d.mar.at(f.first), MAR());
      EXPECT_EQ(d.ind.at(f.john).MRIN, slots({f.second, f.third}));
      EXPECT_EQ(d.ind.at(f.mary).MRIN, slots({f.bobs, f.toms}));
      // The list shows what is left, bar on row 1, and an add row after it.
      const Screen& screen = s.term->last_screen();
      EXPECT_EQ(list_cols(screen, 1, 4, 37), "    3     3 Liz LEE                  ");
      EXPECT_EQ(list_cols(screen, 2, 4, 37), "    4     0 --No Spouse Marriage--   ");
      EXPECT_EQ(list_cols(screen, 3, 4, 37), "            --Add Marriage--         ");
      EXPECT_EQ(list_cols(screen, 4, 4, 37), std::string(37, ' '));
    } else {
      EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
    }
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
  }
}

TEST_F(MultmarScreenTest, DelOffAMarriageDoesNothing) {
  Session s(dir.path(), "{End}{Del}{Enter}DOE{Enter}Jane{Esc}{Esc}");
  // Del on the add row opens nothing; the Enter that follows adds as usual.
  EXPECT_EQ(MULTMAR(*s.app, f.john, kMultMarAddRow), 0);
  // Five marriages plus the added one make six. As a deleted marriage keeps its record, the count
  // could not reveal a deletion; the husband of the first marriage is checked for that.
  EXPECT_EQ(s.app->data->mar.count(), 6);
  EXPECT_EQ(s.app->data->mar.at(f.first).HUSBAND, f.john);
  EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
}

TEST_F(MultmarScreenTest, HelpFromTheListAndFromTheDeletionWindow) {
  {
    Session s(dir.path(), "{F1}");
    ScreenAtEnd end(s);
    MULTMAR(*s.app, f.john, kMultMarAddRow);
    EXPECT_NE(end.text().find("HELP"), std::string::npos) << end.text();
  }
  {
    // After the help the question is asked again, and y still deletes.
    Session s(dir.path(), "{Del}{F1}{Esc}y{Esc}");
    MULTMAR(*s.app, f.john, kMultMarAddRow);
    EXPECT_EQ(s.app->data->mar.at(f.first), MAR());
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_FALSE(s.term->exhausted());
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
  }
}

TEST_F(MultmarScreenTest, DiskHoldsAWholeStateAtEveryWait) {
  // The two Downs reach Tom's marriage in slot 3. After each deletion the list is filled again
  // with the bar on row 1, so the next Del takes Bob's marriage and the last one John's, until
  // Mary has none.
  testing::WatchedSession s(dir.path(), "{Down}{Down}{Del}y{Del}y{Del}y");
  std::vector<std::string> problems;
  s.check_disk_at_every_wait(dir.path(), &problems);
  EXPECT_EQ(MULTMAR(s.app, f.mary, kMultMarAddRow), 0);
  EXPECT_EQ(problems, std::vector<std::string>());
  EXPECT_EQ(s.app.data->ind.at(f.mary).MRIN, slots({}));
  // The commit comes before the final check, so that check_on_disk looks at the directory with the
  // session's work finished.
  ASSERT_OK(s.app.commit());
  EXPECT_EQ(testing::check_on_disk(dir.path()), std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
