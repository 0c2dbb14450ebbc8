// A new user enters a whole family from an empty data set, through the real program; every
// record and both directions of every link are checked afterwards.

#include <gtest/gtest.h>

#include "store/check.h"
#include "store/data_set.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::screen_line;
using testing::TempDir;

// Keys, step by step as a user types them on the home screen.
const char* const kEnterFamily[] = {
    // Line 1 "--Add Individual--": the key individual.
    "{Enter}M" "SMITH{Enter}John Henry{Enter}Farmer{Enter}12 MAR 1850{Enter}Leeds, Yorkshire"
    "{Esc}",
    // Line 2 "----Add Spouse----": the sex defaults to F and the cursor starts on the surname.
    "{Down}{Enter}JONES{Enter}Mary{Enter}{Enter}05 JUN 1852{Esc}",
    // Lines 3 and 4: the father takes the key surname; the mother's surname is typed.
    "{Down}{Enter}{Enter}William{Esc}",
    "{Down}{Enter}BROWN{Enter}Ann{Esc}",
    // Three children: the sex first, then the family surname is already there.
    "{Down}{Enter}F{Enter}Alice{Esc}",
    "{Down}{Enter}M{Enter}Bob{Esc}",
    "{Down}{Enter}F{Enter}Carol{Esc}",
    // The marriage of the key individual, from line 1: date and place.
    "{Home}{Up}{Up}{Up}{Up}{Up}{Up}{Alt-M}01 JUN 1875{Enter}Boston{Enter}{Esc}",
    // The submitter's own details through the File menu.
    "{F2}{Enter}Jane Q. Researcher{Enter}12 Elm Street{Esc}{Esc}",
};

std::string all_keys() {
  std::string keys;
  for (const char* k : kEnterFamily) keys += k;
  return keys;
}

TEST(EnterFamilyTest, WholeFamilyFromAnEmptyDataSet) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  auto r = run_kledg(dir.path(), all_keys());
  ASSERT_EQ(r.status, 0) << r.err;
  testing::expect_golden("home/entered_family.txt", r.screen);

  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created;
  ASSERT_OK(d.open(&created));
  ASSERT_EQ(d.ind.count(), 7);
  struct Person {
    int rin;
    const char* name;
    const char* sex;
  } people[] = {{1, "SMITH^John Henry", "M"}, {2, "JONES^Mary", "F"}, {3, "SMITH^William", "M"},
                {4, "BROWN^Ann", "F"},        {5, "SMITH^Alice", "F"}, {6, "SMITH^Bob", "M"},
                {7, "SMITH^Carol", "F"}};
  for (const Person& p : people) {
    IND ind = d.ind.at(p.rin);
    EXPECT_EQ(ind.NAME.clip(), p.name) << p.rin;
    EXPECT_EQ(ind.SEX.clip(), p.sex) << p.rin;
  }
  IND john = d.ind.at(1);
  EXPECT_EQ(john.OCCUP.clip(), "Farmer");
  EXPECT_EQ(john.BIRTHDATE.clip(), "12 MAR 1850");
  EXPECT_EQ(john.BIRTHDAY, 312);
  PLA leeds = d.pla.at(john.BIRTHPLACE);
  EXPECT_EQ(leeds.NAME.clip(), "Leeds, Yorkshire");
  EXPECT_EQ(d.ind.at(2).BIRTHDAY, 605);

  // The marriage of John and Mary with the three children in order, both ways.
  ASSERT_EQ(d.mar.count(), 2);
  int m = john.MRIN[0];
  MAR mar = d.mar.at(m);
  EXPECT_EQ(mar.HUSBAND, 1);
  EXPECT_EQ(mar.WIFE, 2);
  EXPECT_EQ(mar.MARDATE.clip(), "01 JUN 1875");
  EXPECT_EQ(mar.ANNIV, 601);
  EXPECT_EQ(d.pla.at(mar.MARPLACE).NAME.clip(), "Boston");
  EXPECT_EQ(mar.CHILD[0], 5);
  EXPECT_EQ(mar.CHILD[1], 6);
  EXPECT_EQ(mar.CHILD[2], 7);
  EXPECT_EQ(mar.CHILD[3], 0);
  EXPECT_EQ(d.ind.at(2).MRIN[0], m);
  for (int kid : {5, 6, 7}) EXPECT_EQ(d.ind.at(kid).PAR_MRIN, m) << kid;
  // John's parents.
  int pm = john.PAR_MRIN;
  ASSERT_NE(pm, 0);
  EXPECT_EQ(d.mar.at(pm).HUSBAND, 3);
  EXPECT_EQ(d.mar.at(pm).WIFE, 4);
  EXPECT_EQ(d.mar.at(pm).CHILD[0], 1);
  EXPECT_EQ(d.ind.at(3).MRIN[0], pm);
  EXPECT_EQ(d.ind.at(4).MRIN[0], pm);
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());

  USR usr = d.usr.at(1);
  EXPECT_EQ(usr.UNAME.clip(), "Jane Q. Researcher");
  EXPECT_EQ(usr.UADD1.clip(), "12 Elm Street");
}

TEST(EnterFamilyTest, JumpByRinAndByName) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  ASSERT_EQ(run_kledg(dir.path(), all_keys()).status, 0);
  auto by_rin = run_kledg(dir.path(), "r3{Enter}");
  EXPECT_NE(screen_line(by_rin.screen, 10).find("William SMITH"), std::string::npos)
      << by_rin.screen;
  EXPECT_NE(screen_line(by_rin.screen, 11).find("Ann BROWN"), std::string::npos);
  auto by_name = run_kledg(dir.path(), "njon{Enter}");
  EXPECT_NE(screen_line(by_name.screen, 10).find("Mary JONES"), std::string::npos)
      << by_name.screen;
  EXPECT_NE(screen_line(by_name.screen, 11).find("John Henry SMITH"), std::string::npos);
  // Esc in either leaves the family as it was.
  auto back = run_kledg(dir.path(), "r{Esc}n{Esc}");
  EXPECT_NE(screen_line(back.screen, 10).find("John Henry SMITH"), std::string::npos);
}

TEST(EnterFamilyTest, InsertChildBeforeTheSecond) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  ASSERT_EQ(run_kledg(dir.path(), all_keys()).status, 0);
  // Bar on child 2 (Bob), Ins, a new daughter.
  auto r = run_kledg(dir.path(), "{Down}{Down}{Down}{Down}{Down}{Ins}F{Enter}Dora{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(screen_line(r.screen, 15).find("Dora SMITH"), std::string::npos) << r.screen;
  EXPECT_NE(screen_line(r.screen, 16).find("Bob SMITH"), std::string::npos);
  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created;
  ASSERT_OK(d.open(&created));
  MAR mar = d.mar.at(d.ind.at(1).MRIN[0]);
  EXPECT_EQ(mar.CHILD[0], 5);
  EXPECT_EQ(mar.CHILD[1], 8);
  EXPECT_EQ(mar.CHILD[2], 6);
  EXPECT_EQ(mar.CHILD[3], 7);
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
