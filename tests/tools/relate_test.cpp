// The relationship table: parents and children over generations, siblings and half-siblings,
// uncles and nephews, cousins to the third degree with removals, in-laws and step relations in
// their standard words, a marriage named before a blood tie, chains of marriages, lines of
// descent each with its own ancestors, no relation, the same person, and a loop in damaged
// data. Through kledg relate for the words people read.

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
  int second_wife, kit;   // Adam's second wife and her son by an earlier husband
  int wife_a1, sister_w;  // a[1]'s wife and her sister
  int wife_pa;            // their father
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
  fam.second_wife = f.person("OTHER", "Lil", "F");
  fam.kit = f.person("OTHER", "Kit", "M");
  f.marry(f.person("OTHER", "Olaf", "M"), fam.second_wife, {fam.kit});
  fam.half = f.person("TOP", "Hal", "M");
  f.marry(fam.adam, fam.second_wife, {fam.half});
  fam.wife_a1 = f.person("WED", "Wanda", "F");
  fam.sister_w = f.person("WED", "Sue", "F");
  fam.wife_pa = f.person("WED", "Pa", "M");
  f.marry(fam.wife_pa, 0, {fam.wife_a1, fam.sister_w});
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
      {f.sister_w, f.a[1], "sister-in-law (wife's sister)"},
      {f.a[1], f.sister_w, "brother-in-law (sister's husband)"},
      {f.wife_a1, f.adam, "daughter-in-law (son's wife)"},
      {f.a[1], f.wife_pa, "son-in-law (daughter's husband)"},
      {f.eve, f.wife_a1, "mother-in-law (husband's mother)"},
      {f.wife_pa, f.a[1], "father-in-law (wife's father)"},
      {f.second_wife, f.a[1], "stepmother (father's wife)"},
      {f.a[1], f.second_wife, "stepson (husband's son)"},
      {f.kit, f.a[1], "stepbrother (father's wife's son)"},
      {f.sister_w, f.a[2], "father's wife's sister"},
      {f.kit, f.wife_a1, "husband's father's wife's son"},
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
  ASSERT_EQ(cousins.lines.size(), 1u);
  EXPECT_EQ(cousins.lines[0].common, (std::vector<int>{f.adam, f.eve}));
  EXPECT_EQ(cousins.path, (std::vector<int>{f.a[2], f.a[1], f.adam, f.b[1], f.b[2]}));
  // Half-brothers share one ancestor, the father; an in-law shares none.
  Relationship half = relate(d, f.half, f.a[1]);
  ASSERT_EQ(half.lines.size(), 1u);
  EXPECT_EQ(half.lines[0].common, (std::vector<int>{f.adam}));
  EXPECT_TRUE(relate(d, f.wife_a1, f.adam).lines.empty());
  Relationship self = relate(d, f.a[2], f.a[2]);
  EXPECT_TRUE(self.same);
}

// Cousins who married, and a cousin who married the son: the marriage is named first, then the
// blood tie.
TEST(RelateTest, AMarriageIsNamedBeforeABloodTie) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder f(d);
  int gp = f.person("GRAND", "Pa", "M"), gm = f.person("GRAND", "Ma", "F");
  int son = f.person("GRAND", "Sam", "M"), daughter = f.person("GRAND", "Dot", "F");
  int other = f.person("GRAND", "Ora", "F");
  f.marry(gp, gm, {son, daughter, other});
  int albert = f.person("COBURG", "Albert", "M");
  f.marry(son, 0, {albert});
  int victoria = f.person("KENT", "Victoria", "F");
  int alix = f.person("HESSE", "Alix", "F");
  f.marry(0, daughter, {victoria});
  f.marry(0, other, {alix});
  int edward = f.person("COBURG", "Edward", "M");
  f.marry(albert, victoria, {edward});
  f.marry(edward, alix);
  struct Row {
    int first, second;
    const char* words;
  } rows[] = {
      {albert, victoria, "husband; also her first cousin"},
      {victoria, albert, "wife; also his first cousin"},
      {alix, victoria, "daughter-in-law (son's wife); also her first cousin"},
      {victoria, alix, "mother-in-law (husband's mother); also her first cousin"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.words);
    Relationship r = relate(d, row.first, row.second);
    EXPECT_EQ(r.words, row.words);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].common, (std::vector<int>{gp, gm}));
  }
  EXPECT_EQ(relate(d, albert, victoria).path, (std::vector<int>{albert, victoria}));
}

// Double first cousins: each line of descent with its own ancestral couple.
TEST(RelateTest, EachLineOfDescentHasItsOwnAncestors) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder f(d);
  int adam = f.person("ASH", "Adam", "M"), ann = f.person("ASH", "Ann", "F");
  int carl = f.person("COLE", "Carl", "M"), cora = f.person("COLE", "Cora", "F");
  int abe = f.person("ASH", "Abe", "M"), ada = f.person("ASH", "Ada", "F");
  int cal = f.person("COLE", "Cal", "M"), cat = f.person("COLE", "Cat", "F");
  f.marry(adam, ann, {abe, ada});
  f.marry(carl, cora, {cal, cat});
  int x = f.person("ASH", "Xan", "M"), y = f.person("COLE", "Yul", "M");
  f.marry(abe, cat, {x});
  f.marry(cal, ada, {y});
  // And a grandchild of the Ashes by a second line: a first cousin once removed of Xan.
  int ann_son = f.person("ASH", "Otto", "M");
  f.marry(0, ann, {ann_son});
  int z = f.person("ASH", "Zed", "M");
  f.marry(x, 0, {z});
  Relationship r = relate(d, x, y);
  EXPECT_EQ(r.words, "first cousin");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].words, "first cousin");
  EXPECT_EQ(r.lines[0].common, (std::vector<int>{adam, ann}));
  EXPECT_EQ(r.lines[1].words, "first cousin");
  EXPECT_EQ(r.lines[1].common, (std::vector<int>{carl, cora}));
  // Zed and Yul: two lines of first cousin once removed.
  EXPECT_EQ(relate(d, z, y).lines.size(), 2u);
  // Otto is a half-uncle of Xan through Ann alone.
  Relationship half = relate(d, ann_son, x);
  EXPECT_EQ(half.words, "half-uncle");
  ASSERT_EQ(half.lines.size(), 1u);
  EXPECT_EQ(half.lines[0].common, (std::vector<int>{ann}));
  const std::vector<std::string> lines = relationship_lines(d, x, y, r);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Related twice, each line of descent with its nearest common ancestors:");
  EXPECT_EQ(lines[2], "  first cousin through Adam ASH (1) and Ann ASH (2)");
  EXPECT_EQ(lines[3], "  first cousin through Carl COLE (3) and Cora COLE (4)");
}

// No blood tie and no close marriage: a chain of marriages, at most three of them.
TEST(RelateTest, ChainsOfMarriages) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder f(d);
  int b = f.person("HUB", "Hugo", "M");
  int wife = f.person("WIFE", "Wilma", "F"), brother = f.person("WIFE", "Bert", "M");
  f.marry(f.person("WIFE", "Pop", "M"), 0, {wife, brother});
  f.marry(b, wife);
  int a = f.person("BERT", "Bella", "F");
  f.marry(brother, a);
  // Bella's sister's husband's sister: three marriages away from Hugo through Bella.
  int sister = f.person("BERT", "Sis", "F");
  f.marry(f.person("BERT", "Pa", "M"), 0, {a, sister});
  int sis_husband = f.person("FAR", "Finn", "M"), his_sister = f.person("FAR", "Fay", "F");
  f.marry(f.person("FAR", "Pa", "M"), 0, {sis_husband, his_sister});
  f.marry(sis_husband, sister);
  int fay_husband = f.person("FARTHER", "Gus", "M");
  f.marry(fay_husband, his_sister);
  Relationship r = relate(d, a, b);
  EXPECT_TRUE(r.related);
  EXPECT_EQ(r.words, "wife's brother's wife");
  EXPECT_EQ(r.path.front(), a);
  EXPECT_EQ(r.path.back(), b);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(relate(d, his_sister, b).words, "wife's brother's wife's sister's husband's sister");
  // Four marriages: not related.
  EXPECT_FALSE(relate(d, fay_husband, b).related);
}

// Two brothers married to two sisters: a brother is his brother's wife's brother-in-law as
// "husband's brother" and, as far, as her "sister's husband"; the second's spouse's side is
// taken first.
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
  EXPECT_EQ(relate(d, tim, ann).words, "brother-in-law (husband's brother)");
  EXPECT_EQ(relate(d, amy, tom).words, "sister-in-law (wife's sister)");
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

  // An in-law: the standard word, no common ancestor.
  ASSERT_EQ(
      run_kledg_args({"-C", dir.path(), "relate", std::to_string(f.wife_a1), "1"}, &out, &err), 0);
  EXPECT_EQ(out.substr(0, out.find('\n')), "Wanda WED is Adam TOP's daughter-in-law (son's wife)");
  EXPECT_EQ(out.find("common ancestor"), std::string::npos) << out;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "relate", "5", "5"}, &out, &err), 0);
  EXPECT_EQ(out, "Both RINs name the same person: Al2 ALINE (5)\n");
}

// What the first lines of kledg relate say for one data set: cousins who married, double
// first cousins and a wife's brother's wife.
TEST(RelateTest, MarriagesAndLinesOfDescentThroughTheProgram) {
  TempDir dir;
  {
    DiskDataSet disk(dir.path());
    auto& f = disk.build();
    int adam = f.person("ASH", "Adam", "M"), ann = f.person("ASH", "Ann", "F");      // 1, 2
    int carl = f.person("COLE", "Carl", "M"), cora = f.person("COLE", "Cora", "F");  // 3, 4
    int abe = f.person("ASH", "Abe", "M"), ada = f.person("ASH", "Ada", "F");        // 5, 6
    int cal = f.person("COLE", "Cal", "M"), cat = f.person("COLE", "Cat", "F");      // 7, 8
    f.marry(adam, ann, {abe, ada});
    f.marry(carl, cora, {cal, cat});
    int xan = f.person("ASH", "Xan", "M"), yva = f.person("COLE", "Yva", "F");  // 9, 10
    f.marry(abe, cat, {xan});
    f.marry(cal, ada, {yva});
    f.marry(xan, yva);  // double first cousins who married
    int bert = f.person("BELL", "Bert", "M"), wilma = f.person("BELL", "Wilma", "F");  // 11, 12
    f.marry(f.person("BELL", "Pop", "M"), 0, {bert, wilma});
    int hugo = f.person("HUB", "Hugo", "M"), bella = f.person("BAY", "Bella", "F");  // 14, 15
    f.marry(hugo, wilma);
    f.marry(bert, bella);
    disk.save();
  }
  auto relate = [&](int a, int b) {
    std::string out, err;
    EXPECT_EQ(run_kledg_args({"-C", dir.path(), "relate", std::to_string(a), std::to_string(b)},
                             &out, &err),
              0)
        << err;
    return out;
  };
  const std::string cousins = relate(9, 10);
  EXPECT_EQ(cousins,
            "Xan ASH is Yva COLE's husband; also her first cousin\n"
            "Related twice, each line of descent with its nearest common ancestors:\n"
            "  first cousin through Adam ASH (1) and Ann ASH (2)\n"
            "  first cousin through Carl COLE (3) and Cora COLE (4)\n"
            "Path:\n  9 Xan ASH\n  10 Yva COLE\n");
  EXPECT_EQ(relate(15, 14),
            "Bella BAY is Hugo HUB's wife's brother's wife\n"
            "Path:\n  15 Bella BAY\n  11 Bert BELL\n  13 Pop BELL\n  12 Wilma BELL\n"
            "  14 Hugo HUB\n");
  EXPECT_EQ(relate(1, 14), "Adam ASH and Hugo HUB are not related\n");
}

}  // namespace
}  // namespace kledg
