// Linking new individuals into the shown family, on the data layer.

#include "home/family_links.h"

#include <gtest/gtest.h>

#include "store/numbering.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::Session;
using testing::TempDir;

// Reads the record at the moment of the call and returns it by value, so a check made after
// linking sees the new links.
IND ind(Session& s, int rin) { return s.app->data->ind.at(rin); }
MAR mar(Session& s, int mrin) { return s.app->data->mar.at(mrin); }

struct LinkTest : ::testing::Test {
  TempDir dir;
  // A data set made in the test, then the session opened on it.
  std::unique_ptr<Session> open(const std::string& keys = "") {
    // The directory belongs to the fixture, so sessions opened one after another in the same test
    // share it.
    auto s = std::make_unique<Session>(dir.path(), keys);
    return s;
  }
  // Adds an unlinked individual and returns its record number. The sex is passed on unchecked, so
  // tests can use " " or "?" as well.
  int person(Session& s, const char* surname, const char* sex) {
    testing::FamilyBuilder b(*s.app->data);
    return b.person(surname, "X", sex);
  }
};

TEST_F(LinkTest, NewSpouseGetsAMarriageWithHusbandAndWifeBySex) {
  for (const char* key_sex : {"M", "F", " "}) {
    SCOPED_TRACE(key_sex);
    auto s = open();
    int key = person(*s, "KEY", key_sex);
    // The spouse's sex is "?", so only the key individual's sex can decide the places: "F" makes
    // the key the wife, while "M" and " " make the key the husband.
    int spouse = person(*s, "SPOUSE", "?");
    s->app->key_rin = key;
    s->app->marriage = 1;
    ASSERT_TRUE(link_new_individual(*s->app, kSpousePos, spouse));
    int m = ind(*s, key).MRIN[0];
    ASSERT_NE(m, 0);
    bool key_is_wife = std::string(key_sex) == "F";
    EXPECT_EQ(mar(*s, m).HUSBAND, key_is_wife ? spouse : key);
    EXPECT_EQ(mar(*s, m).WIFE, key_is_wife ? key : spouse);
    EXPECT_EQ(ind(*s, spouse).MRIN[0], m);
    // A second entry here would mean that the marriage was linked to the spouse twice.
    EXPECT_EQ(ind(*s, spouse).MRIN[1], 0);
  }
}

TEST_F(LinkTest, NewSpouseJoinsTheShownMarriageWhenThereIsOne) {
  auto s = open();
  testing::FamilyBuilder b(*s->app->data);
  int wife = b.person("KEY", "Ann", "F");
  int child = b.person("KEY", "Kid", "M");
  // Husband 0 leaves that place empty, so the shown marriage has room for the new spouse.
  int m = b.marry(0, wife, {child});
  int husband = b.person("NEW", "Bob", "M");
  s->app->key_rin = wife;
  s->app->marriage = 1;
  ASSERT_TRUE(link_new_individual(*s->app, kSpousePos, husband));
  // Still one marriage: the husband was put into the existing record, which keeps its wife and
  // child.
  EXPECT_EQ(s->app->data->mar.count(), 1);
  EXPECT_EQ(mar(*s, m).HUSBAND, husband);
  EXPECT_EQ(mar(*s, m).WIFE, wife);
  EXPECT_EQ(mar(*s, m).CHILD[0], child);
  EXPECT_EQ(ind(*s, husband).MRIN[0], m);
}

TEST_F(LinkTest, FirstParentMakesTheParentsMarriageSecondJoinsIt) {
  auto s = open();
  int key = person(*s, "KEY", "M");
  int father = person(*s, "DAD", "M");
  s->app->key_rin = key;
  ASSERT_TRUE(link_new_individual(*s->app, kFatherPos, father));
  // The key had no parents' marriage before, so this number comes from linking the father. The
  // mother is checked against the same m below.
  int m = ind(*s, key).PAR_MRIN;
  ASSERT_NE(m, 0);
  EXPECT_EQ(mar(*s, m).HUSBAND, father);
  EXPECT_EQ(mar(*s, m).WIFE, 0);
  EXPECT_EQ(mar(*s, m).CHILD[0], key);
  EXPECT_EQ(ind(*s, father).MRIN[0], m);

  int mother = person(*s, "MUM", "F");
  ASSERT_TRUE(link_new_individual(*s->app, kMotherPos, mother));
  EXPECT_EQ(s->app->data->mar.count(), 1);
  EXPECT_EQ(mar(*s, m).WIFE, mother);
  EXPECT_EQ(mar(*s, m).CHILD[0], key);
  // Adding the second parent must not list the key as a child again.
  EXPECT_EQ(mar(*s, m).CHILD[1], 0);
  EXPECT_EQ(ind(*s, mother).MRIN[0], m);
}

TEST_F(LinkTest, ParentJoinsTheMarriageTheChildIsAlreadyIn) {
  // Both parents unknown but the child already listed: no second marriage lists the child.
  auto s = open();
  testing::FamilyBuilder b(*s->app->data);
  int key = b.person("KEY", "Kid", "F");
  // Both parents are 0, so the key's PAR_MRIN is the only way to this marriage.
  int m = b.marry(0, 0, {key});
  int mother = b.person("MUM", "Ann", "F");
  s->app->key_rin = key;
  ASSERT_TRUE(link_new_individual(*s->app, kMotherPos, mother));
  EXPECT_EQ(s->app->data->mar.count(), 1);
  EXPECT_EQ(ind(*s, key).PAR_MRIN, m);
  EXPECT_EQ(mar(*s, m).WIFE, mother);
}

TEST_F(LinkTest, NewChildTakesTheFirstFreeSlot) {
  auto s = open();
  testing::FamilyBuilder b(*s->app->data);
  int dad = b.person("DAD", "A", "M");
  int mum = b.person("MUM", "B", "F");
  int c1 = b.person("KID", "One", "M");
  int m = b.marry(dad, mum, {c1});
  // Created after the marriage and left out of it, so only the link call can put this child into a
  // slot.
  int c2 = b.person("KID", "Two", "F");
  s->app->key_rin = mum;
  s->app->marriage = 1;
  // kFirstChildPos + 1 is the second child line. Slot 0 holds c1, so the new child belongs in
  // CHILD[1].
  ASSERT_TRUE(link_new_individual(*s->app, kFirstChildPos + 1, c2));
  EXPECT_EQ(mar(*s, m).CHILD[0], c1);
  EXPECT_EQ(mar(*s, m).CHILD[1], c2);
  EXPECT_EQ(ind(*s, c2).PAR_MRIN, m);
}

TEST_F(LinkTest, FullMarriageFileIsReportedAndNothingLinked) {
  // The Enter closes the "marriage.dat is full" message.
  auto s = open("{Enter}");
  int key = person(*s, "KEY", "M");
  int spouse = person(*s, "SPOUSE", "F");
  while (s->app->data->mar.count() < kMaxRecords) new_marriage(s->app->data->mar);
  s->app->key_rin = key;
  // The file is already at kMaxRecords, so no marriage can be added. Both individuals must keep 0
  // in MRIN[0]; a link on one side alone would point to a marriage that does not exist.
  EXPECT_FALSE(link_new_individual(*s->app, kSpousePos, spouse));
  EXPECT_NE(s->screen().find("marriage.dat is full"), std::string::npos) << s->screen();
  EXPECT_EQ(ind(*s, key).MRIN[0], 0);
  EXPECT_EQ(ind(*s, spouse).MRIN[0], 0);
}

TEST_F(LinkTest, InsertIsRefusedWithTwentyChildren) {
  auto s = open("{Enter}");
  testing::FamilyBuilder b(*s->app->data);
  int dad = b.person("DAD", "A", "M");
  int mum = b.person("MUM", "B", "F");
  int first = 0;
  for (int c = 0; c < 20; ++c) {
    int rin = b.person("KID", "K", "M");
    // Only the first child's number is kept; marry_with gets it together with the count of 20.
    if (c == 0) first = rin;
  }
  int m = b.marry_with(dad, mum, first, 20);
  // Copied before the insert, so the comparison below covers the whole record and would also catch
  // children that had merely been moved along.
  MAR before = mar(*s, m);
  s->app->key_rin = dad;
  s->app->marriage = 1;
  // Aims at the fourth child line, inside the full list, where an insert would have to push later
  // children along.
  insert_child(*s->app, kFirstChildPos + 3);
  EXPECT_NE(s->screen().find("A marriage can hold at most 20 children."), std::string::npos);
  EXPECT_EQ(mar(*s, m), before);
  // Two parents and 20 children make 22, so the refusal came without leaving an unlinked new
  // individual behind.
  EXPECT_EQ(s->app->data->ind.count(), 22);
}

}  // namespace
}  // namespace kledg
