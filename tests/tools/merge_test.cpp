// Merging two individuals through kledg merge: fields, notes, addresses, parents and marriages
// move to the first, marriages of the same couple become one, the checker finds nothing, and
// one undo gives back the files; merges that would break a limit or a family are refused.

#include "tools/merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/check.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::read_file;
using testing::run_kledg_args;
using testing::TempDir;

// The people of the fixture.
enum Rin { kJohn = 1, kMary, kAnn, kBob, kJohn2, kCid, kEve, kDan, kOld, kIvy };
// Its marriages.
enum Mrin { kJohnMary = 1, kJohn2Mary, kJohn2Eve, kOldIvy };

void set_notes(DataSet& d, int rin, const std::vector<std::string>& lines) {
  int first = create_notes_chain(d.his, d.ind, rin);
  ASSERT_NE(first, 0);
  int n = first;
  for (const std::string& text : lines) {
    HIS h = d.his.at(n);
    h.NOTE = text;
    d.his.put(n, h);
    n = h.NEXTPTR;
  }
}

// John SMITH was entered twice: once married to Mary with Ann and Bob, once (with his birth,
// his parents, three lines of notes and an address) married to Mary again with Cid and to Eve
// with Dan.
void build(const std::string& dir) {
  DiskDataSet disk(dir);
  auto& b = disk.build();
  DataSet& d = disk.data();
  b.person("SMITH", "John", "M");
  b.person("JONES", "Mary", "F");
  b.person("SMITH", "Ann", "F");
  b.person("SMITH", "Bob", "M");
  b.person("SMITH", "John", "M", "05 MAR 1890");
  b.person("SMITH", "Cid", "M");
  b.person("BROWN", "Eve", "F");
  b.person("SMITH", "Dan", "M");
  b.person("SMITH", "Old", "M");
  b.person("GREEN", "Ivy", "F");
  b.marry(kJohn, kMary, {kAnn, kBob});
  b.marry(kJohn2, kMary, {kCid});
  b.marry(kJohn2, kEve, {kDan});
  b.marry(kOld, kIvy, {kJohn2});
  std::vector<std::string> nine;
  for (int i = 1; i <= 9; ++i) nine.push_back("first line " + std::to_string(i));
  set_notes(d, kJohn, nine);
  set_notes(d, kJohn2, {"second one", "second two", "second three"});
  ADD address;
  address.RIN = kJohn2;
  address.NAME = "John Smith";
  address.ADD1 = "1 High Street";
  d.add.add(address);
  disk.save();
}

int merge(const std::string& dir, const std::string& a, const std::string& b, std::string* out,
          std::string* err) {
  return run_kledg_args({"-C", dir, "merge", a, b}, out, err);
}

std::vector<int> children(const MAR& m) {
  std::vector<int> out;
  for (int16_t c : m.CHILD) {
    if (c != 0) out.push_back(c);
  }
  return out;
}

TEST(MergeTest, EverythingOfTheSecondGoesToTheFirst) {
  TempDir dir;
  build(dir.path());
  const std::string before_ind = read_file(dir.path() + "individ.dat");
  const std::string before_mar = read_file(dir.path() + "marriage.dat");
  const std::string before_his = read_file(dir.path() + "history.dat");
  const std::string before_add = read_file(dir.path() + "address.dat");
  std::string out, err;
  ASSERT_EQ(merge(dir.path(), "1", "5", &out, &err), 0) << err;
  // The lines beyond ten are shown before the merge is done.
  EXPECT_EQ(out,
            "Notes line not kept: second two\nNotes line not kept: second three\n"
            "Merged individual 5 John SMITH into individual 1 John SMITH\n");

  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created = false;
  ASSERT_OK(d.open(&created));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  IND john = d.ind.at(kJohn);
  EXPECT_EQ(john.BIRTHDATE.clip(), "05 MAR 1890");
  EXPECT_EQ(john.BIRTHDAY, 305);
  EXPECT_EQ(john.PAR_MRIN, kOldIvy);
  EXPECT_EQ(children(d.mar.at(kOldIvy)), std::vector<int>{kJohn});
  // The same couple twice is one marriage with the children of both, in order.
  EXPECT_EQ(children(d.mar.at(kJohnMary)), (std::vector<int>{kAnn, kBob, kCid}));
  EXPECT_EQ(d.ind.at(kCid).PAR_MRIN, kJohnMary);
  // The marriage joined into the other is freed, not left as a live empty record.
  EXPECT_FALSE(d.mar.live(kJohn2Mary));
  EXPECT_EQ(d.ind.at(kMary).MRIN[0], kJohnMary);
  EXPECT_EQ(d.ind.at(kMary).MRIN[1], 0);
  EXPECT_EQ(d.mar.at(kJohn2Eve).HUSBAND, kJohn);
  EXPECT_EQ(john.MRIN[0], kJohnMary);
  EXPECT_EQ(john.MRIN[1], kJohn2Eve);
  EXPECT_EQ(john.MRIN[2], 0);
  EXPECT_TRUE(is_deleted(d.ind.at(kJohn2)));
  EXPECT_EQ(d.add.at(1).RIN, kJohn);
  // Notes: the first's nine lines, then the second's first line.
  std::vector<std::string> notes;
  for (int n = john.HISTORY; n != 0; n = d.his.at(n).NEXTPTR)
    notes.push_back(d.his.at(n).NOTE.clip());
  ASSERT_EQ(notes.size(), 10u);
  EXPECT_EQ(notes[8], "first line 9");
  EXPECT_EQ(notes[9], "second one");

  // One undo takes the whole merge back.
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "undo"}, &out, &err), 0) << err;
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before_ind);
  EXPECT_EQ(read_file(dir.path() + "marriage.dat"), before_mar);
  EXPECT_EQ(read_file(dir.path() + "history.dat"), before_his);
  EXPECT_EQ(read_file(dir.path() + "address.dat"), before_add);
}

TEST(MergeTest, TheFirstWithoutNotesTakesTheSecondsChain) {
  TempDir dir;
  build(dir.path());
  RealFileSystem fs;
  {
    DataSet d(fs, dir.path());
    bool created = false;
    ASSERT_OK(d.open(&created));
    testing::FamilyBuilder b(d);
    EXPECT_EQ(b.person("SMITH", "Johnny", "M"), 11);
    ASSERT_OK(d.commit());
  }
  std::string out, err;
  ASSERT_EQ(merge(dir.path(), "11", "5", &out, &err), 0) << err;
  DataSet d(fs, dir.path());
  bool created = false;
  ASSERT_OK(d.open(&created));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  IND johnny = d.ind.at(11);
  EXPECT_EQ(johnny.NAME.clip(), "SMITH^Johnny");  // both filled: the first's
  ASSERT_NE(johnny.HISTORY, 0);
  EXPECT_EQ(d.his.at(johnny.HISTORY).NOTE.clip(), "second one");
  EXPECT_EQ(d.his.at(johnny.HISTORY).INDIV, 11);
}

TEST(MergeTest, RefusesWhatWouldBreakALimitOrAFamily) {
  TempDir dir;
  build(dir.path());
  RealFileSystem fs;
  std::string many, pat, gone, jo, sam, zoe;
  {
    DataSet d(fs, dir.path());
    bool created = false;
    ASSERT_OK(d.open(&created));
    testing::FamilyBuilder b(d);
    // Seven marriages of one man, twenty children of another with Eve, a deleted record.
    int m = b.person("SMITH", "Many", "M");
    for (int i = 0; i < 7; ++i) b.marry(m, b.person("WIFE", std::to_string(i), "F"));
    int p = b.person("BROWN", "Pat", "M");
    int first_kid = b.person("KID", "0", "M");
    for (int i = 1; i < 20; ++i) b.person("KID", std::to_string(i), "M");
    b.marry_with(p, kEve, first_kid, 20);
    jo = std::to_string(b.person("SMITH", "Jo", "F"));
    // Ann's husband (John's son-in-law); Cid's wife (Old's grandson's wife).
    int sam_rin = b.person("HILL", "Sam", "M");
    b.marry(sam_rin, kAnn);
    sam = std::to_string(sam_rin);
    int zoe_rin = b.person("DALE", "Zoe", "F");
    b.marry(kCid, zoe_rin);
    zoe = std::to_string(zoe_rin);
    int g = b.person("GONE", "Gus", "M");
    delete_individual_record(d.ind, d.his, g);
    ASSERT_OK(d.commit());
    ASSERT_EQ(check_data_set(d), std::vector<std::string>());
    many = std::to_string(m);
    pat = std::to_string(p);
    gone = std::to_string(g);
  }
  const std::string before = read_file(dir.path() + "individ.dat");
  struct Refusal {
    std::string a, b;
    const char* why;
  } cases[] = {
      {"1", "1", "cannot be merged with itself"},
      {"1", "2", "married to each other"},
      {"1", "3", "ancestor"},                 // a father and his daughter
      {"9", "5", "ancestor"},                 // a son and his father, the other way round
      {"8", "9", "ancestor"},                 // a grandson and his grandfather
      {"1", sam, "married to a descendant"},  // a man and his son-in-law
      {zoe, "9", "married to a descendant"},  // a wife and her husband's grandfather
      {"1", "7", "a husband and the other a wife"},
      {jo, "5", "the merged individual a man"},
      {"3", gone, "must name individuals"},
      {"3", "999", "must name individuals"},
      {many, "5", "more than 8 marriages"},
      {pat, "5", "more than 20 children"},
      {"3", "1", "RIN 1 is kept"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.a + " " + c.b);
    std::string out, err;
    EXPECT_EQ(merge(dir.path(), c.a, c.b, &out, &err), 1);
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
    EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
  }
  std::string out, err;
  EXPECT_EQ(merge(dir.path(), "1", "x", &out, &err), 2);
}

// The limits themselves: 8 marriages and 20 children of a marriage are allowed, one more is not.
TEST(MergeTest, TheLimitsAreReachedExactlyAndRefusedOnePast) {
  struct Case {
    int wives;     // marriages of the first man besides his marriage to Eve
    int children;  // his children with Eve
    const char* refusal;
  } cases[] = {
      {6, 1, ""},  // his 6 and Eve, and the second's to Mary (Eve's two become one) = 8
      {7, 1, "more than 8 marriages"},
      {0, 19, ""},  // 19 + Dan = 20 in the joined marriage to Eve
      {0, 20, "more than 20 children"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wives) + " wives, " + std::to_string(c.children) + " children");
    MemFileSystem fs;
    DataSet d(fs, "/d/");
    d.make_new();
    testing::FamilyBuilder b(d);
    const int husband = b.person("SMITH", "John", "M");
    const int eve = b.person("BROWN", "Eve", "F");
    const int other = b.person("SMITH", "John", "M");  // the same man entered again
    const int mary = b.person("JONES", "Mary", "F");
    for (int i = 0; i < c.wives; ++i) b.marry(husband, b.person("WIFE", std::to_string(i), "F"));
    const int first_kid = b.person("KID", "0", "M");
    for (int i = 1; i < c.children; ++i) b.person("KID", std::to_string(i), "M");
    b.marry_with(husband, eve, first_kid, c.children);
    b.marry(other, mary);
    b.marry(other, eve, {b.person("SMITH", "Dan", "M")});
    ASSERT_EQ(check_data_set(d), std::vector<std::string>());
    const std::string why = merge_refusal(d, default_merge_plan(d, husband, other));
    if (*c.refusal == '\0') {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    }
  }
}

// What a merge with a son-in-law once made, a man married to his daughter, the checker finds.
TEST(MergeTest, TheCheckerFindsSomeoneMarriedToTheirChild) {
  TempDir dir;
  {
    DiskDataSet disk(dir.path());
    auto& b = disk.build();
    int john = b.person("SMITH", "John", "M");
    int mary = b.person("JONES", "Mary", "F");
    int ann = b.person("SMITH", "Ann", "F");
    b.marry(john, mary, {ann});
    b.marry(john, ann);
    disk.save();
  }
  std::string out, err;
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "check"}, &out, &err), 1) << out << err;
  EXPECT_NE((out + err).find("marriage 2: individual 1 is married to its child individual 3"),
            std::string::npos)
      << out << err;
}

// What the merge leaves out is listed: every row whose other value is not kept, the flags by
// number, and the parents not kept.
TEST(MergeTest, TheCommandLineListsEveryValueNotKept) {
  TempDir dir;
  {
    DiskDataSet disk(dir.path());
    auto& b = disk.build();
    DataSet& d = disk.data();
    int a = b.person("SMITH", "John", "M", "05 MAR 1890");
    int c = b.person("SMITH", "John", "M", "05 MAR 1890");
    int fa = b.person("SMITH", "Adam", "M");
    int ma = b.person("ROSE", "Ada", "F");
    int fb = b.person("SMITH", "Abel", "M");
    int mb = b.person("LANE", "Bea", "F");
    b.marry(fa, ma, {a});
    b.marry(fb, mb, {c});
    const int london = new_place(d.pla, "London");
    IND first = d.ind.at(a), second = d.ind.at(c);
    first.DEATHDATE = "01 JAN 1950";
    first.FLAG2 = "Y";
    second.DEATHDATE = "02 FEB 1951";
    second.DEATHPLACE = static_cast<int16_t>(london);
    second.BAPDATE = "03 MAR 1900";
    second.BAPTEMP = "SLA";
    first.BAPDATE = "04 APR 1901";
    second.FLAG1 = "Y";
    second.FLAG3 = "Y";
    d.ind.put(a, first);
    d.ind.put(c, second);
    disk.save();
  }
  std::string out, err;
  ASSERT_EQ(merge(dir.path(), "1", "2", &out, &err), 0) << err;
  EXPECT_EQ(out,
            "Not kept: Flags of individual 2: 1, 3\n"
            "Not kept: Death of individual 2: 02 FEB 1951 London\n"
            "Not kept: Baptism of individual 2: 03 MAR 1900 SLA\n"
            "Not kept: Parents of individual 2: MRIN 2 SMITH LANE\n"
            "Merged individual 2 John SMITH into individual 1 John SMITH\n");
  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created = false;
  ASSERT_OK(d.open(&created));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
