// The family tree chooser: the four generations it reads, the drawing, the walk up and down,
// the shift past the fourth generation and going down through the marriage and child lists.

#include "linking/chtree.h"

#include <gtest/gtest.h>

#include <string>

#include "linking/family_tree.h"
#include "linking/linking_test_util.h"
#include "store/check.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::FamilyBuilder;
using testing::screen_cols;
using testing::ScreenAtEnd;
using testing::Session;
using testing::TempDir;

// Root's ancestors by tree position; positions 11, 13 and 14 are unknown. Above position 8
// stands Zeke (Adam's father), above 15 Ezra (Dora's father), for the shifts. Root has a sister,
// two marriages (Wendy with Kid1 and Kid2, then Vera without children).
struct Tree {
  int at[16] = {};  // RIN by position, 0 = unknown
  int zeke, ezra, sis, wendy, vera, kid1, kid2;
};

Tree make_tree(DataSet& d) {
  FamilyBuilder b(d);
  Tree t{};
  t.at[1] = b.person("SMITH", "Root", "M", "01 JAN 1900");
  t.at[2] = b.person("SMITH", "Frank", "M", "02 FEB 1870");
  t.at[3] = b.person("JONES", "Mabel", "F", "03 MAR 1872");
  t.at[4] = b.person("SMITH", "George", "M", "04 APR 1840");
  t.at[5] = b.person("BROWN", "Grace", "F", "05 MAY 1842");
  t.at[6] = b.person("JONES", "Harry", "M", "06 JUN 1845");
  t.at[7] = b.person("KING", "Hilda", "F");
  t.at[8] = b.person("SMITH", "Adam", "M", "08 AUG 1810");
  t.at[9] = b.person("WEST", "Alice", "F", "09 SEP 1812");
  t.at[10] = b.person("BROWN", "Bert", "M", "10 OCT 1815");
  t.at[12] = b.person("JONES", "Carl", "M", "12 DEC 1818");
  t.at[15] = b.person("KING", "Dora", "F", "15 JAN 1820");
  t.zeke = b.person("SMITH", "Zeke", "M", "01 JAN 1780");
  t.ezra = b.person("KING", "Ezra", "M", "1790");
  t.sis = b.person("SMITH", "Sis", "F", "01 JAN 1902");
  t.wendy = b.person("WHITE", "Wendy", "F");
  t.vera = b.person("VALE", "Vera", "F");
  t.kid1 = b.person("SMITH", "Kid1", "M", "01 JAN 1925");
  t.kid2 = b.person("SMITH", "Kid2", "F", "01 JAN 1927");
  b.marry(t.at[2], t.at[3], {t.at[1], t.sis});
  for (int p = 2; p <= 7; ++p) {
    if (t.at[2 * p] != 0 || t.at[2 * p + 1] != 0) b.marry(t.at[2 * p], t.at[2 * p + 1], {t.at[p]});
  }
  b.marry(t.zeke, 0, {t.at[8]});
  b.marry(t.ezra, 0, {t.at[15]});
  b.marry(t.at[1], t.wendy, {t.kid1, t.kid2});
  b.marry(t.at[1], t.vera);
  EXPECT_TRUE(check_data_set(d).empty());
  return t;
}

struct Disk {
  TempDir dir;
  Tree t;
  Disk() {
    DiskDataSet d(dir.path());
    t = make_tree(d.data());
    d.save();
  }
  std::string path() const { return dir.path(); }
};

const std::string kLine(20, '\xC4');

TEST(FamilyTreeTest, FourGenerationsFromTheRoot) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Tree t = make_tree(d.data());
  FamilyTree tree = build_family_tree(d.data(), t.at[1]);
  for (int p = 1; p <= kTreeSize; ++p) EXPECT_EQ(tree.rin[p], t.at[p]) << "position " << p;
  EXPECT_EQ(tree.text[1], "Root SMITH [1900]");
  EXPECT_EQ(tree.text[7], "Hilda KING [    ]");  // no birth date
  EXPECT_EQ(tree.text[8], "Adam SMITH [1810]");  // his father Zeke is beyond the tree
  for (int p : {11, 13, 14}) EXPECT_EQ(tree.text[p], kLine) << "position " << p;
}

TEST(FamilyTreeTest, UnknownAndUnreadableRoots) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Tree t = make_tree(d.data());
  // A root without parents ends every branch at once.
  FamilyTree alone = build_family_tree(d.data(), t.zeke);
  EXPECT_EQ(alone.rin[1], t.zeke);
  for (int p = 2; p <= kTreeSize; ++p) {
    EXPECT_EQ(alone.rin[p], 0) << p;
    EXPECT_EQ(alone.text[p], kLine) << p;
  }
  // A RIN without a record is unknown.
  for (int rin : {0, d.data().ind.count() + 1}) {
    FamilyTree none = build_family_tree(d.data(), rin);
    EXPECT_EQ(none.rin[1], 0);
    EXPECT_EQ(none.text[1], kLine);
  }
}

TEST(FamilyTreeTest, TextIsTheNameAndTheBirthYearCutTo36) {
  const struct {
    const char* name;
    const char* birth;
    const char* text;
  } cases[] = {
      {"SMITH^John", "12 MAR 1850", "John SMITH [1850]"},
      {"SMITH^John", "", "John SMITH [    ]"},
      {"SMITH^", "1850", "SMITH [    ]"},  // the year is characters 8-11 only
      {"SMITH^John", "   MAR 1850", "John SMITH [1850]"},
      {"WOLFESCHLEGELSTEINHAUSEN^Maximilian", "01 JAN 1901",
       "Maximil WOLFESCHLEGELSTEINHAUSEN [19"},
  };
  for (const auto& c : cases) {
    IND person;
    person.NAME = c.name;
    person.BIRTHDATE = c.birth;
    EXPECT_EQ(tree_text(person), c.text) << c.name << " " << c.birth;
  }
}

TEST(ChooseTreeTest, Drawing) {
  Disk disk;
  Session s(disk.path(), "{Up}");
  EXPECT_EQ(CHTREE(*s.app, disk.t.at[1]), 0);
  testing::expect_golden("linking/chtree_tree.txt", s.screen());
  testing::expect_golden("linking/chtree_tree.attrs", s.term->last_screen().attrs_hex());
}

TEST(ChooseTreeTest, F1ShowsTheFamilyTreeHelp) {
  Disk disk;
  Session s(disk.path(), "{Up}{F1}");
  ScreenAtEnd end(s);
  EXPECT_EQ(CHTREE(*s.app, disk.t.at[1]), 0);
  EXPECT_NE(end.text().find(".35 FAMILY TREE CHOOSER"), std::string::npos) << end.text();
}

TEST(ChooseTreeTest, ArrowsWalkTheTree) {
  Disk disk;
  const Tree& t = disk.t;
  const struct {
    const char* keys;
    int chosen;
  } cases[] = {
      {"{Enter}", t.at[1]},
      {"{Up}{Enter}", t.at[2]},
      {"{Down}{Enter}", t.at[3]},
      {"{Up}{Up}{Enter}", t.at[4]},
      {"{Up}{Down}{Enter}", t.at[5]},
      {"{Up}{Up}{Up}{Enter}", t.at[8]},
      {"{Down}{Down}{Down}{Enter}", t.at[15]},
      {"{Up}{Up}{Up}{Left}{Enter}", t.at[4]},
      {"{Down}{Down}{Down}{Left}{Left}{Enter}", t.at[3]},
      // Unknown parents inside the tree: the highlight stays.
      {"{Up}{Down}{Down}{Enter}", t.at[5]},
      {"{Down}{Down}{Up}{Enter}", t.at[7]},
      {"{Down}{Up}{Down}{Enter}", t.at[6]},
      {"{Right}{Home}{Enter}", t.at[1]},  // keys without a meaning
      {"{Up}{Esc}", 0},
  };
  for (const auto& c : cases) {
    Session s(disk.path(), c.keys);
    EXPECT_EQ(CHTREE(*s.app, t.at[1]), c.chosen) << c.keys;
    EXPECT_EQ(s.keys_left(), 0u) << c.keys;
  }
}

TEST(ChooseTreeTest, StartWithoutKnownParents) {
  Disk disk;
  Session s(disk.path(), "{Up}{Down}{Up}{Enter}");
  EXPECT_EQ(CHTREE(*s.app, disk.t.zeke), disk.t.zeke);
  // Only position 1 shows a name.
  EXPECT_NE(s.screen().find("Zeke SMITH [1780]"), std::string::npos);
  EXPECT_EQ(s.screen().find("["), s.screen().find("[1780]"));
}

TEST(ChooseTreeTest, ShiftPastTheFourthGeneration) {
  Disk disk;
  const Tree& t = disk.t;
  const struct {
    const char* keys;
    int chosen;
  } cases[] = {
      // The fourth Up up the fathers' line: Frank is the root, Zeke at position 8.
      {"{Up}{Up}{Up}{Up}{Enter}", t.zeke},
      {"{Up}{Up}{Up}{Up}{Left}{Left}{Left}{Enter}", t.at[2]},
      // Adam's mother is unknown: the highlight goes to Adam, now at position 4.
      {"{Up}{Up}{Up}{Down}{Enter}", t.at[8]},
      {"{Up}{Up}{Up}{Down}{Left}{Left}{Enter}", t.at[2]},
      // The mother's side: Mabel is the root and Dora at 7, with her father Ezra at 14.
      {"{Down}{Down}{Down}{Up}{Enter}", t.ezra},
      {"{Down}{Down}{Down}{Up}{Left}{Left}{Left}{Enter}", t.at[3]},
      // Carl (12) has no known parents; the tree still shifts and he stands at 4.
      {"{Down}{Up}{Up}{Up}{Enter}", t.at[12]},
      {"{Down}{Up}{Up}{Up}{Left}{Left}{Enter}", t.at[3]},
      // Bert (10): the father's side; Bert at 6 of the new tree.
      {"{Up}{Down}{Up}{Up}{Left}{Left}{Enter}", t.at[2]},
  };
  for (const auto& c : cases) {
    Session s(disk.path(), c.keys);
    EXPECT_EQ(CHTREE(*s.app, t.at[1]), c.chosen) << c.keys;
  }
}

TEST(ChooseTreeTest, ShiftedDrawing) {
  Disk disk;
  Session s(disk.path(), "{Up}{Up}{Up}{Up}");
  CHTREE(*s.app, disk.t.at[1]);
  testing::expect_golden("linking/chtree_shifted.txt", s.screen());
}

TEST(ChooseTreeTest, GoingDownThroughTheChildList) {
  Disk disk;
  const Tree& t = disk.t;
  // Frank has one marriage: the child list opens at once.
  {
    Session s(disk.path(), "{Left}{Down}");
    ScreenAtEnd end(s);
    EXPECT_EQ(CHTREE(*s.app, t.at[2]), 0);
    EXPECT_NE(end.text().find("CHOOSE CHILD"), std::string::npos) << end.text();
    EXPECT_EQ(end.text().find("MULTIPLE MARRIAGES"), std::string::npos) << end.text();
  }
  // Root has two: the marriage list, without its add row.
  {
    Session s(disk.path(), "{Left}");
    ScreenAtEnd end(s);
    EXPECT_EQ(CHTREE(*s.app, t.at[1]), 0);
    EXPECT_NE(end.text().find("MULTIPLE MARRIAGES"), std::string::npos) << end.text();
    EXPECT_EQ(end.text().find("--Add Marriage--"), std::string::npos) << end.text();
  }
  const struct {
    int root;
    const char* keys;
    int chosen;
  } cases[] = {
      {t.at[2], "{Left}{Enter}{Enter}", t.at[1]},
      {t.at[2], "{Left}{Down}{Enter}{Enter}", t.sis},
      {t.at[2], "{Left}{Down}{Enter}{Up}{Enter}", t.at[2]},  // Sis's father is Frank
      {t.at[2], "{Left}{Esc}{Enter}", t.at[2]},              // Esc in the child list
      // Root has two marriages: the marriage list first.
      {t.at[1], "{Left}{Enter}{Down}{Enter}{Enter}", t.kid2},
      {t.at[1], "{Left}{Enter}{Enter}{Down}{Enter}", t.wendy},  // Kid1's mother
      {t.at[1], "{Left}{Esc}{Up}{Enter}", t.at[2]},             // Esc in the marriage list
      // Vera's marriage has no children: the message, and Root stays.
      {t.at[1], "{Left}{Down}{Enter}x{Enter}", t.at[1]},
      // Kid1 has no marriage at all.
      {t.kid1, "{Left}x{Enter}", t.kid1},
      // Going up again after going down.
      {t.at[2], "{Up}{Left}{Left}{Enter}{Up}{Up}{Enter}", t.at[4]},
  };
  for (const auto& c : cases) {
    Session s(disk.path(), c.keys);
    EXPECT_EQ(CHTREE(*s.app, c.root), c.chosen) << c.keys;
    EXPECT_EQ(s.keys_left(), 0u) << c.keys;
  }
}

TEST(ChooseTreeTest, GoingDownLeavesTheFamilyLoadedAndHighlightsTheNewRoot) {
  Disk disk;
  const Tree& t = disk.t;
  Session s(disk.path(), "{Left}{Enter}{Down}{Enter}");
  CHTREE(*s.app, t.at[1]);
  EXPECT_EQ(s.app->family[kKeyPos].rin, t.at[1]);
  EXPECT_EQ(s.app->family[kSpousePos].rin, t.wendy);
  EXPECT_EQ(s.app->family[kFirstChildPos].rin, t.kid1);
  EXPECT_EQ(s.app->family[kFirstChildPos + 1].rin, t.kid2);
  EXPECT_EQ(s.app->family[kFirstChildPos + 2].rin, 0);
  // Kid2 at position 1 in reverse video; her father Root at position 2 in normal colours.
  EXPECT_EQ(screen_cols(s, 12, 8, 17), "Kid2 SMITH [1927]");
  EXPECT_EQ(s.term->last_screen().at(12, 8).attr, attr(kCyan, kBlack));
  EXPECT_EQ(screen_cols(s, 8, 18, 17), "Root SMITH [1900]");
  EXPECT_EQ(s.term->last_screen().at(8, 18).attr, attr(kBlack, kCyan));
}

}  // namespace
}  // namespace kledg
