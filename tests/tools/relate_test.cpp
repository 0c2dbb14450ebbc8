// The relationship table: parents and children over generations, siblings and half-siblings,
// uncles and nephews, cousins to the third degree with removals, in-laws, no relation, and a
// loop in damaged data. Through kledg relate for the words people read.

#include "tools/relate.h"

#include <gtest/gtest.h>

#include <string>

#include "store/data_set.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg_args;
using testing::TempDir;

// Five generations below one couple, each generation a man (line A) and, from generation 1,
// a second line (B) from a second child; plus a half-brother, spouses and an unrelated man.
struct Family {
  int adam, eve;          // the couple at the top
  int a[5], b[5];         // a[g], b[g]: generation g below them; a[1] and b[1] are siblings
  int half;               // a son of Adam with a second wife
  int wife_a1, sister_w;  // a[1]'s wife and her sister
  int stranger;
};

Family build(DataSet& d) {
  testing::FamilyBuilder f(d);
  Family fam{};
  fam.adam = f.person("TOP", "Adam", "M");
  fam.eve = f.person("TOP", "Eve", "F");
  fam.a[1] = f.person("ALINE", "Al1", "M");
  fam.b[1] = f.person("BLINE", "Bea1", "F");
  f.marry(fam.adam, fam.eve, {fam.a[1], fam.b[1]});
  for (int g = 2; g <= 4; ++g) {
    fam.a[g] = f.person("ALINE", "Al" + std::to_string(g), "M");
    fam.b[g] = f.person("BLINE", "Bo" + std::to_string(g), "M");
    f.marry(fam.a[g - 1], 0, {fam.a[g]});
    if (g == 2) {
      f.marry(0, fam.b[1], {fam.b[g]});  // Bea is a woman, the later ones men
    } else {
      f.marry(fam.b[g - 1], 0, {fam.b[g]});
    }
  }
  int second_wife = f.person("OTHER", "Lil", "F");
  fam.half = f.person("TOP", "Hal", "M");
  f.marry(fam.adam, second_wife, {fam.half});
  fam.wife_a1 = f.person("WED", "Wanda", "F");
  fam.sister_w = f.person("WED", "Sue", "F");
  int wp = f.person("WED", "Pa", "M");
  f.marry(wp, 0, {fam.wife_a1, fam.sister_w});
  f.marry(fam.a[1], fam.wife_a1);
  fam.stranger = f.person("NOBODY", "Ned", "M");
  return fam;
}

TEST(RelateTest, TheTableOfRelationships) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  Family f = build(d);
  struct Row {
    int first, second;
    const char* words;
  } rows[] = {
      {f.adam, f.a[1], "father"},
      {f.eve, f.a[2], "grandmother"},
      {f.adam, f.a[4], "great-great-grandfather"},
      {f.a[3], f.adam, "great-grandson"},
      {f.b[1], f.eve, "daughter"},
      {f.a[1], f.b[1], "brother"},
      {f.b[1], f.a[1], "sister"},
      {f.half, f.a[1], "half-brother"},
      {f.a[1], f.b[2], "uncle"},
      {f.b[1], f.a[3], "great-aunt"},
      {f.a[3], f.b[1], "great-nephew"},
      {f.half, f.a[2], "half-uncle"},
      {f.a[2], f.b[2], "first cousin"},
      {f.a[2], f.b[3], "first cousin once removed"},
      {f.a[4], f.b[2], "first cousin twice removed"},
      {f.a[3], f.b[3], "second cousin"},
      {f.a[3], f.b[4], "second cousin once removed"},
      {f.a[4], f.b[4], "third cousin"},
      {f.a[2], f.b[4], "first cousin twice removed"},
      {f.wife_a1, f.a[1], "wife"},
      {f.a[1], f.wife_a1, "husband"},
      {f.sister_w, f.a[1], "wife's sister"},
      {f.a[1], f.sister_w, "sister's husband"},
      {f.a[2], f.a[2], "self"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.words);
    Relationship r = relate(d, row.first, row.second);
    EXPECT_TRUE(r.related);
    EXPECT_EQ(r.words, row.words);
    ASSERT_FALSE(r.path.empty());
    EXPECT_EQ(r.path.front(), row.first);
    EXPECT_EQ(r.path.back(), row.second);
  }
  EXPECT_FALSE(relate(d, f.stranger, f.adam).related);
  // Cousins meet in the couple; the path runs up one line and down the other.
  Relationship cousins = relate(d, f.a[2], f.b[2]);
  EXPECT_EQ(cousins.common, (std::vector<int>{f.adam, f.eve}));
  EXPECT_EQ(cousins.path, (std::vector<int>{f.a[2], f.a[1], f.adam, f.b[1], f.b[2]}));
}

// Two brothers married to two sisters: a brother is his brother's wife's "husband's brother"
// and, as far, her "sister's husband"; the second's spouse's side is taken first.
TEST(RelateTest, BrothersMarriedToSistersAreNamedFromTheSecondsSpouse) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder f(d);
  int tom = f.person("LEE", "Tom", "M"), tim = f.person("LEE", "Tim", "M");
  int ann = f.person("ROE", "Ann", "F"), amy = f.person("ROE", "Amy", "F");
  f.marry(f.person("LEE", "Pa", "M"), 0, {tom, tim});
  f.marry(f.person("ROE", "Pa", "M"), 0, {ann, amy});
  f.marry(tom, ann);
  f.marry(tim, amy);
  EXPECT_EQ(relate(d, tim, ann).words, "husband's brother");
  EXPECT_EQ(relate(d, amy, tom).words, "wife's sister");
}

TEST(RelateTest, ALoopInDamagedDataEnds) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder f(d);
  int x = f.person("LOOP", "X", "M");
  int y = f.person("LOOP", "Y", "M");
  int m1 = f.marry(x, 0, {y});
  f.marry(y, 0, {x});  // x is his own grandfather
  (void)m1;
  Relationship r = relate(d, x, y);
  EXPECT_TRUE(r.related);
  EXPECT_EQ(r.words, "father");
}

TEST(RelateTest, ThroughTheProgram) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  Family f = build(disk.data());
  disk.save();
  std::string out, err;
  ASSERT_EQ(
      run_kledg_args({"-C", dir.path(), "relate", std::to_string(f.a[3]), std::to_string(f.b[4])},
                     &out, &err),
      0)
      << err;
  EXPECT_EQ(out.substr(0, out.find('\n')), "Al3 ALINE is Bo4 BLINE's second cousin once removed");
  EXPECT_NE(out.find("Nearest common ancestors: Adam TOP (1) and Eve TOP (2)"), std::string::npos)
      << out;
  ASSERT_EQ(
      run_kledg_args({"-C", dir.path(), "relate", std::to_string(f.stranger), "1"}, &out, &err), 0);
  EXPECT_EQ(out, "Ned NOBODY and Adam TOP are not related\n");
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "relate", "1", "999"}, &out, &err), 1);
}

}  // namespace
}  // namespace kledg
