// The checker's findings about roles in a family (spouses by role and sex, no one their own
// child or ancestor, address entries naming a living individual) and what repair mends of them.

#include "store/check_roles.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/check.h"
#include "store/numbering.h"
#include "store/repair.h"
#include "support/fixture.h"

namespace kledg {
namespace {

// John and Mary with a son Bob; John's father Old; an address entry tied to Mary.
struct Family {
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  int john, mary, bob, old, m, pm, address;
  Family() {
    d.make_new();
    testing::FamilyBuilder b(d);
    john = b.person("SMITH", "John", "M");
    mary = b.person("JONES", "Mary", "F");
    bob = b.person("SMITH", "Bob", "M");
    old = b.person("SMITH", "Old", "M");
    m = b.marry(john, mary, {bob});
    pm = b.marry(old, 0, {john});
    ADD a;
    a.RIN = static_cast<int16_t>(mary);
    a.NAME = "JONES^Mary";
    address = d.add.add(a);
  }
  void edit_ind(int rin, const std::function<void(IND&)>& f) {
    IND i = d.ind.at(rin);
    f(i);
    d.ind.put(rin, i);
  }
  void edit_mar(int mrin, const std::function<void(MAR&)>& f) {
    MAR x = d.mar.at(mrin);
    f(x);
    d.mar.put(mrin, x);
  }
  // Bob is also linked as Old's wife: a marriage whose husband is Bob's grandfather.
  void make_bob_his_own_grandparent() {
    edit_mar(pm, [&](MAR& x) { x.WIFE = static_cast<int16_t>(bob); });
    edit_ind(bob, [&](IND& i) { i.MRIN[0] = static_cast<int16_t>(pm); });
  }
};

bool has_line(const std::vector<std::string>& lines, const std::string& piece) {
  for (const std::string& l : lines) {
    if (l.find(piece) != std::string::npos) return true;
  }
  return false;
}

TEST(CheckRolesTest, SoundFamilyHasNoFindings) {
  Family f;
  EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
  // Unknown sex fits either role.
  f.edit_ind(f.john, [](IND& i) { i.SEX = "?"; });
  f.edit_ind(f.mary, [](IND& i) { i.SEX = " "; });
  EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
}

// Each damage, the line the checker reports, and whether repair mends it (then the data set
// checks clean afterwards) or leaves it for a person to judge.
struct Case {
  const char* expected;
  std::function<void(Family&)> damage;
  bool mendable;
  std::function<void(Family&)> after_repair;
};

std::vector<Case> cases() {
  return {
      {"marriage 1: individual 1 is both husband and wife",
       [](Family& f) { f.edit_mar(f.m, [&](MAR& x) { x.WIFE = static_cast<int16_t>(f.john); }); },
       false,  // Mary still holds the marriage in her slots: that is for a person to judge
       [](Family& f) {
         EXPECT_EQ(f.d.mar.at(f.m).HUSBAND, f.john);
         EXPECT_EQ(f.d.mar.at(f.m).WIFE, 0);
       }},
      {"marriage 1: husband individual 1 has sex F",
       [](Family& f) {
         f.edit_ind(f.john, [](IND& i) { i.SEX = "F"; });
         f.edit_ind(f.mary, [](IND& i) { i.SEX = "M"; });
       },
       true,
       [](Family& f) {
         EXPECT_EQ(f.d.mar.at(f.m).HUSBAND, f.mary);
         EXPECT_EQ(f.d.mar.at(f.m).WIFE, f.john);
       }},
      {"marriage 1: wife individual 2 has sex M",
       [](Family& f) {
         f.edit_ind(f.john, [](IND& i) { i.SEX = "?"; });
         f.edit_ind(f.mary, [](IND& i) { i.SEX = "M"; });
       },
       true,
       [](Family& f) {
         EXPECT_EQ(f.d.mar.at(f.m).HUSBAND, f.mary);
         EXPECT_EQ(f.d.mar.at(f.m).WIFE, f.john);
       }},
      {"individual 3: is a child of its own marriage 1",
       [](Family& f) {
         f.edit_mar(f.m, [&](MAR& x) { x.HUSBAND = static_cast<int16_t>(f.bob); });
         f.edit_ind(f.bob, [&](IND& i) { i.MRIN[0] = static_cast<int16_t>(f.m); });
         f.edit_ind(f.john, [&](IND& i) { i.MRIN[0] = 0; });
       },
       true,
       [](Family& f) {
         EXPECT_EQ(f.d.ind.at(f.bob).PAR_MRIN, 0);
         EXPECT_EQ(f.d.mar.at(f.m).CHILD[0], 0);
         EXPECT_EQ(f.d.mar.at(f.m).HUSBAND, f.bob);
       }},
      {"marriage 3: individual 1 is married to its child individual 5",
       [](Family& f) {
         // John's daughter Dora is also his wife (as a merge with his son-in-law once made).
         testing::FamilyBuilder b(f.d);
         int dora = b.person("SMITH", "Dora", "F");
         f.edit_mar(f.m, [&](MAR& x) { x.CHILD[1] = static_cast<int16_t>(dora); });
         f.edit_ind(dora, [&](IND& i) { i.PAR_MRIN = static_cast<int16_t>(f.m); });
         b.marry(f.john, dora);
       },
       false, [](Family& f) { EXPECT_EQ(f.d.mar.at(3).HUSBAND, f.john); }},
      {"individual 1: is its own ancestor", [](Family& f) { f.make_bob_his_own_grandparent(); },
       false, [](Family& f) { EXPECT_EQ(f.d.mar.at(f.pm).WIFE, f.bob); }},
      {"address 1: names individual 2, who is deleted",
       [](Family& f) {
         f.edit_mar(f.m, [](MAR& x) { x.WIFE = 0; });
         delete_individual_record(f.d.ind, f.d.his, f.mary);
       },
       true, [](Family& f) { EXPECT_EQ(f.d.add.at(f.address).RIN, 0); }},
      {"address 1: names individual 2, whose record is blank",
       [](Family& f) {
         f.edit_mar(f.m, [](MAR& x) { x.WIFE = 0; });
         IND blank;
         f.d.ind.put(f.mary, blank);
       },
       true, [](Family& f) { EXPECT_EQ(f.d.add.at(f.address).RIN, 0); }},
      {"address 1: names individual 40, which does not exist",
       [](Family& f) {
         ADD a = f.d.add.at(f.address);
         a.RIN = 40;
         f.d.add.put(f.address, a);
       },
       true, [](Family& f) { EXPECT_EQ(f.d.add.at(f.address).NAME, "JONES^Mary"); }},
  };
}

TEST(CheckRolesTest, EachFindingIsReportedAndRepairedWhereUnambiguous) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.expected);
    Family f;
    c.damage(f);
    std::vector<std::string> problems = check_data_set(f.d);
    EXPECT_TRUE(has_line(problems, c.expected)) << ::testing::PrintToString(problems);
    repair_data_set(f.d);
    c.after_repair(f);
    std::vector<std::string> left = check_data_set(f.d);
    if (c.mendable) {
      EXPECT_EQ(left, std::vector<std::string>());
    } else {
      EXPECT_FALSE(left.empty());
    }
  }
}

TEST(CheckRolesTest, TwoSpousesOfOneSexStandAsAFileGaveThem) {
  // No way round fits two men; GEDCOM files from other programs hold such couples, and the
  // import keeps them as the file has them.
  Family f;
  f.edit_ind(f.mary, [](IND& i) { i.SEX = "M"; });
  EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
}

TEST(CheckRolesTest, AChildOfItsOwnMarriageIsToldOnceFromEitherSide) {
  Family f;
  // Only the child's side names the marriage: its parents' marriage is its own.
  f.edit_ind(f.mary, [&](IND& i) { i.PAR_MRIN = static_cast<int16_t>(f.m); });
  std::vector<std::string> problems;
  check_roles(f.d, &problems);
  EXPECT_EQ(problems, std::vector<std::string>{"individual 2: is a child of its own marriage 1"});
  repair_data_set(f.d);
  EXPECT_EQ(f.d.ind.at(f.mary).PAR_MRIN, 0);
  EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
}

TEST(CheckRolesTest, ALongCycleIsFoundAndDeepLinesAreNot) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder b(d);
  // A line of 300 generations, each the only child of the one before.
  int top = b.person("LINE", "0", "M");
  int prev = top;
  for (int g = 1; g < 300; ++g) {
    int next = b.person("LINE", std::to_string(g), "M");
    b.marry(prev, 0, {next});
    prev = next;
  }
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  // The last becomes the mother of the first: every one is now its own ancestor.
  IND last = d.ind.at(prev);
  last.SEX = "F";
  d.ind.put(prev, last);
  int m = b.marry(0, prev, {top});
  (void)m;
  std::vector<std::string> problems = check_data_set(d);
  EXPECT_TRUE(has_line(problems, "is its own ancestor")) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace kledg
