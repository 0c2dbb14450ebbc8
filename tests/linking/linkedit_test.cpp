// The linkage editor: linking and unlinking fathers, mothers and children both ways, every
// refusal, and its screens (the MRIN dialog, the editor and its pages, the messages).

#include "linking/linkedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linking/linking_test_util.h"
#include "linking/marriage_links.h"
#include "screen/window.h"
#include "store/check.h"
#include "store/numbering.h"
#include "store/record_file.h"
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

using Slots8 = std::array<int16_t, 8>;
using Slots20 = std::array<int16_t, 20>;

// Mary JONES was married to Ed KING, then to John SMITH (with Alice, Bob and Carol), then to
// Fred LANE, so John's marriage is her slot 2 of 3. Tom, Ann, Kid (no sex) and Yves, the last
// record, have no links; Gary is deleted. Marriage `empty` has no spouses and no children.
struct Family {
  int john, mary, alice, bob, carol, tom, ann, kid, gone, ed, fred, last;
  int before, first, after, empty;
};

Family make_family(DataSet& d) {
  FamilyBuilder b(d);
  Family f{};
  f.john = b.person("SMITH", "John", "M", "12 MAR 1850");
  f.mary = b.person("JONES", "Mary", "F", "05 JUN 1852");
  f.alice = b.person("SMITH", "Alice", "F", "01 JAN 1871");
  f.bob = b.person("SMITH", "Bob", "M", "02 FEB 1873");
  f.carol = b.person("SMITH", "Carol", "F", "03 MAR 1875");
  f.tom = b.person("BROWN", "Tom", "M");
  f.ann = b.person("BROWN", "Ann", "F");
  f.kid = b.person("GRAY", "Kid", "");
  f.gone = b.person("GONE", "Gary", "M");
  f.ed = b.person("KING", "Ed", "M");
  f.fred = b.person("LANE", "Fred", "M");
  f.last = b.person("YOUNG", "Yves", "M");
  f.before = b.marry(f.ed, f.mary);
  f.first = b.marry(f.john, f.mary, {f.alice, f.bob, f.carol});
  f.after = b.marry(f.fred, f.mary);
  f.empty = new_marriage(d.mar);
  delete_individual_record(d.ind, d.his, f.gone);
  EXPECT_TRUE(check_data_set(d).empty());
  return f;
}

// Every individual and marriage record, to compare a whole data set with what it should be.
struct Records {
  std::vector<IND> ind;  // [rin - 1]
  std::vector<MAR> mar;  // [mrin - 1]
  IND& person(int rin) { return ind[rin - 1]; }
  MAR& marriage(int mrin) { return mar[mrin - 1]; }
};

Records records(DataSet& d) {
  Records r;
  for (int n = 1; n <= d.ind.count(); ++n) r.ind.push_back(d.ind.at(n));
  for (int n = 1; n <= d.mar.count(); ++n) r.mar.push_back(d.mar.at(n));
  return r;
}

// The data set holds exactly the expected records, and its links are sound.
void expect_records(DataSet& d, const Records& expected) {
  Records now = records(d);
  ASSERT_EQ(now.ind.size(), expected.ind.size());
  ASSERT_EQ(now.mar.size(), expected.mar.size());
  for (size_t i = 0; i < now.ind.size(); ++i) {
    EXPECT_EQ(now.ind[i], expected.ind[i]) << "individual " << i + 1;
  }
  for (size_t i = 0; i < now.mar.size(); ++i) {
    EXPECT_EQ(now.mar[i], expected.mar[i]) << "marriage " << i + 1;
  }
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

Slots8 slots8(std::initializer_list<int> mrins) {
  Slots8 s{};
  int i = 0;
  for (int m : mrins) s[i++] = static_cast<int16_t>(m);
  return s;
}

Slots20 slots20(std::initializer_list<int> rins) {
  Slots20 s{};
  int i = 0;
  for (int r : rins) s[i++] = static_cast<int16_t>(r);
  return s;
}

// A man with eight marriages and a woman with eight, none with a spouse.
struct Full {
  int man, woman;
};

Full add_full_spouses(DataSet& d) {
  FamilyBuilder b(d);
  Full f{};
  f.man = b.person("MANY", "Max", "M");
  f.woman = b.person("MANY", "Minnie", "F");
  for (int i = 0; i < 8; ++i) {
    b.marry(f.man, 0);
    b.marry(0, f.woman);
  }
  return f;
}

// A new individual, deleted at once (the builder reuses deleted records, so tests that add
// people after the family add their deleted one last).
int add_deleted(DataSet& d) {
  int rin = FamilyBuilder(d).person("GONE", "Gus", "M");
  delete_individual_record(d.ind, d.his, rin);
  return rin;
}

// A marriage with twenty children.
int add_full_family(DataSet& d) {
  FamilyBuilder b(d);
  int first = d.ind.count() + 1;
  for (int c = 1; c <= 20; ++c) b.person("CROWD", "Child" + std::to_string(c), "F");
  return b.marry_with(0, 0, first, 20);
}

// ---- The links in the data set ----

TEST(MarriageLinksTest, ParentIsLinkedBothWaysInTheFirstFreeSlot) {
  const struct {
    const char* what;
    Parent parent;
    int Family::*rin;
    int slot;  // of the individual's marriage slots
  } cases[] = {
      {"father without marriages", Parent::kFather, &Family::tom, 1},
      {"mother without marriages", Parent::kMother, &Family::ann, 1},
      {"father with one marriage", Parent::kFather, &Family::john, 2},
      {"mother with three marriages", Parent::kMother, &Family::mary, 4},
      {"father of no sex, who takes the husband's", Parent::kFather, &Family::kid, 1},
      {"the last record as father", Parent::kFather, &Family::last, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    DiskDataSet d(dir.path());
    Family f = make_family(d.data());
    const int rin = f.*c.rin;
    Records expected = records(d.data());
    expected.person(rin).MRIN[c.slot - 1] = static_cast<int16_t>(f.empty);
    MAR& m = expected.marriage(f.empty);
    (c.parent == Parent::kFather ? m.HUSBAND : m.WIFE) = static_cast<int16_t>(rin);
    if (expected.person(rin).SEX.clip().empty()) expected.person(rin).SEX = "M";

    EXPECT_EQ(link_parent(d.data(), f.empty, c.parent, rin), LinkResult::kLinked);
    expect_records(d.data(), expected);
  }
}

TEST(MarriageLinksTest, ChildIsLinkedBothWaysInTheFirstFreeSlot) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Family f = make_family(d.data());
  Records expected = records(d.data());
  expected.marriage(f.first).CHILD = slots20({f.alice, f.bob, f.carol, f.tom});
  expected.person(f.tom).PAR_MRIN = static_cast<int16_t>(f.first);
  expected.marriage(f.empty).CHILD = slots20({f.ann});
  expected.person(f.ann).PAR_MRIN = static_cast<int16_t>(f.empty);

  EXPECT_EQ(link_child(d.data(), f.first, f.tom), LinkResult::kLinked);
  EXPECT_EQ(link_child(d.data(), f.empty, f.ann), LinkResult::kLinked);
  expect_records(d.data(), expected);
}

TEST(MarriageLinksTest, RefusalsChangeNothing) {
  enum Action { kFather, kMother, kChild };
  const struct {
    const char* what;
    Action action;
    int mrin;  // 0 = the empty marriage; -1 = the full family
    int rin;   // -1 = the deleted one, -2 = past the last record, -3 the full man, -4 woman
    LinkResult result;
  } cases[] = {
      {"deleted father", kFather, 0, -1, LinkResult::kErased},
      {"deleted mother", kMother, 0, -1, LinkResult::kErased},
      {"deleted child", kChild, 0, -1, LinkResult::kErased},
      {"RIN 0 as father", kFather, 0, 0, LinkResult::kNoIndividual},
      {"negative RIN as child", kChild, 0, -5, LinkResult::kNoIndividual},
      {"RIN past the last record as mother", kMother, 0, -2, LinkResult::kNoIndividual},
      {"RIN past the last record as child", kChild, 0, -2, LinkResult::kNoIndividual},
      {"child who has parents", kChild, 0, 3, LinkResult::kHasParents},
      {"father with eight marriages", kFather, 0, -3, LinkResult::kMarriagesFull},
      {"mother with eight marriages", kMother, 0, -4, LinkResult::kMarriagesFull},
      {"child of a family of twenty", kChild, -1, 6, LinkResult::kChildrenFull},
      {"second father", kFather, 2, 6, LinkResult::kOccupied},
      {"second mother", kMother, 2, 7, LinkResult::kOccupied},
      {"marriage that does not exist", kFather, 999, 6, LinkResult::kNoMarriage},
      {"mother who is male", kMother, 0, 6, LinkResult::kWrongSex},
      {"father who is female", kFather, 0, 7, LinkResult::kWrongSex},
      {"husband as a child of his own marriage", kChild, 2, 1, LinkResult::kOwnChild},
      {"wife as a child of her own marriage", kChild, 2, 2, LinkResult::kOwnChild},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    DiskDataSet d(dir.path());
    Family f = make_family(d.data());
    Full full = add_full_spouses(d.data());
    int crowd = add_full_family(d.data());
    int gone = add_deleted(d.data());
    int rin = c.rin;
    if (rin == -1) rin = gone;
    if (rin == -2) rin = d.data().ind.count() + 1;
    if (rin == -3) rin = full.man;
    if (rin == -4) rin = full.woman;
    int mrin = c.mrin == 0 ? f.empty : c.mrin == -1 ? crowd : c.mrin;
    Records expected = records(d.data());
    LinkResult result = c.action == kChild    ? link_child(d.data(), mrin, rin)
                        : c.action == kFather ? link_parent(d.data(), mrin, Parent::kFather, rin)
                                              : link_parent(d.data(), mrin, Parent::kMother, rin);
    EXPECT_EQ(result, c.result);
    expect_records(d.data(), expected);
  }
}

// Links that would make someone both spouses, a parent of their own child or their own
// ancestor, made one step at a time from links that are each sound.
TEST(MarriageLinksTest, ImpossibleFamiliesAreRefusedWhateverTheOrder) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Family f = make_family(d.data());
  DataSet& data = d.data();
  // Kid (no sex) is the mother of the empty marriage; she cannot be its father too.
  ASSERT_EQ(link_parent(data, f.empty, Parent::kMother, f.kid), LinkResult::kLinked);
  EXPECT_EQ(data.ind.at(f.kid).SEX, "F");
  EXPECT_EQ(link_parent(data, f.empty, Parent::kFather, f.kid), LinkResult::kBothSpouses);
  // John becomes a child of the empty marriage: Kid is his mother, Bob his son.
  ASSERT_EQ(link_child(data, f.empty, f.john), LinkResult::kLinked);
  Records before = records(data);
  EXPECT_EQ(link_parent(data, f.empty, Parent::kFather, f.bob), LinkResult::kOwnAncestor);
  EXPECT_EQ(link_parent(data, f.empty, Parent::kFather, f.john), LinkResult::kOwnChild);
  // Kid as a child of John's marriage would be her own grandchild.
  EXPECT_EQ(link_child(data, f.first, f.kid), LinkResult::kOwnAncestor);
  expect_records(data, before);
  EXPECT_EQ(check_data_set(data), std::vector<std::string>());
  // A father who is none of these is taken.
  EXPECT_EQ(link_parent(data, f.empty, Parent::kFather, f.tom), LinkResult::kLinked);
}

// No link makes someone married to their own parent or child, from any side: as a spouse of
// their parent or child, as the parent of their spouse, as the child of their spouse.
TEST(MarriageLinksTest, NoOneIsMarriedToTheirParentOrChild) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Family f = make_family(d.data());
  DataSet& data = d.data();
  const int bob_ann = new_marriage(data.mar);
  ASSERT_EQ(link_parent(data, bob_ann, Parent::kFather, f.bob), LinkResult::kLinked);
  ASSERT_EQ(link_parent(data, bob_ann, Parent::kMother, f.ann), LinkResult::kLinked);
  const int anns_parents = new_marriage(data.mar);
  ASSERT_EQ(link_child(data, anns_parents, f.ann), LinkResult::kLinked);
  ASSERT_EQ(link_parent(data, f.empty, Parent::kFather, f.john), LinkResult::kLinked);
  const int marys_child = new_marriage(data.mar);
  ASSERT_EQ(link_parent(data, marys_child, Parent::kMother, f.mary), LinkResult::kLinked);
  const Records before = records(data);
  // John's daughter as his wife.
  EXPECT_EQ(link_parent(data, f.empty, Parent::kMother, f.alice), LinkResult::kParentSpouse);
  // Bob as the father of his wife Ann.
  EXPECT_EQ(link_parent(data, anns_parents, Parent::kFather, f.bob), LinkResult::kParentSpouse);
  // Fred, Mary's husband, as her child.
  EXPECT_EQ(link_child(data, marys_child, f.fred), LinkResult::kParentSpouse);
  expect_records(data, before);
  // Others are taken as before.
  EXPECT_EQ(link_parent(data, anns_parents, Parent::kFather, f.tom), LinkResult::kLinked);
  EXPECT_EQ(link_child(data, marys_child, f.last), LinkResult::kLinked);
  EXPECT_EQ(check_data_set(data), std::vector<std::string>());
  EXPECT_EQ(link_message(LinkResult::kParentSpouse),
            "No one can be married to their own parent or child.");
}

TEST(MarriageLinksTest, RefusalMessages) {
  EXPECT_EQ(link_message(LinkResult::kErased), "This RIN has been erased!");
  EXPECT_EQ(link_message(LinkResult::kHasParents), "This person already has parents.");
  EXPECT_EQ(link_message(LinkResult::kMarriagesFull), "This person already has 8 marriages.");
  EXPECT_EQ(link_message(LinkResult::kChildrenFull), "This marriage already has 20 children.");
  EXPECT_EQ(link_message(LinkResult::kWrongSex), "A husband must be male, a wife female.");
  EXPECT_EQ(link_message(LinkResult::kOwnAncestor), "No one can be their own ancestor.");
  // A RIN outside the file is passed over without a word.
  EXPECT_EQ(link_message(LinkResult::kNoIndividual), "");
  EXPECT_EQ(link_message(LinkResult::kLinked), "");
}

TEST(MarriageLinksTest, UnlinkingASpouseClosesItsMarriageSlots) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Family f = make_family(d.data());
  Records expected = records(d.data());
  // Mary's slot 2 of 3: the former slot 3 moves up.
  expected.person(f.mary).MRIN = slots8({f.before, f.after});
  expected.marriage(f.first).WIFE = 0;
  EXPECT_TRUE(unlink_parent(d.data(), f.first, Parent::kMother));
  expect_records(d.data(), expected);

  // John's only marriage; the children keep their parent marriage.
  expected.person(f.john).MRIN = slots8({});
  expected.marriage(f.first).HUSBAND = 0;
  EXPECT_TRUE(unlink_parent(d.data(), f.first, Parent::kFather));
  expect_records(d.data(), expected);

  // Nobody left to unlink.
  EXPECT_FALSE(unlink_parent(d.data(), f.first, Parent::kFather));
  EXPECT_FALSE(unlink_parent(d.data(), f.empty, Parent::kMother));
  EXPECT_FALSE(unlink_parent(d.data(), 999, Parent::kMother));
  expect_records(d.data(), expected);
}

TEST(MarriageLinksTest, UnlinkingAChildClosesTheChildList) {
  const struct {
    int slot;
    int Family::*child;
    std::initializer_list<int Family::*> left;
  } cases[] = {
      {1, &Family::alice, {&Family::bob, &Family::carol}},
      {2, &Family::bob, {&Family::alice, &Family::carol}},
      {3, &Family::carol, {&Family::alice, &Family::bob}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    TempDir dir;
    DiskDataSet d(dir.path());
    Family f = make_family(d.data());
    Records expected = records(d.data());
    Slots20 left{};
    int i = 0;
    for (auto member : c.left) left[i++] = static_cast<int16_t>(f.*member);
    expected.marriage(f.first).CHILD = left;
    expected.person(f.*c.child).PAR_MRIN = 0;
    EXPECT_TRUE(unlink_child(d.data(), f.first, c.slot));
    expect_records(d.data(), expected);
  }
}

TEST(MarriageLinksTest, UnlinkingTheLastOfTwentyChildrenAndEmptySlots) {
  TempDir dir;
  DiskDataSet d(dir.path());
  Family f = make_family(d.data());
  int crowd = add_full_family(d.data());
  Records expected = records(d.data());
  const int twentieth = expected.marriage(crowd).CHILD[19];
  expected.marriage(crowd).CHILD[19] = 0;
  expected.person(twentieth).PAR_MRIN = 0;
  EXPECT_TRUE(unlink_child(d.data(), crowd, 20));
  expect_records(d.data(), expected);

  for (int slot : {0, 4, 21}) EXPECT_FALSE(unlink_child(d.data(), f.first, slot)) << slot;
  EXPECT_FALSE(unlink_child(d.data(), f.empty, 1));
  expect_records(d.data(), expected);
}

// ---- The screens ----

// A data directory with the family on disk.
struct Disk {
  TempDir dir;
  Family f;
  Disk() {
    DiskDataSet d(dir.path());
    f = make_family(d.data());
    d.save();
  }
  std::string path() const { return dir.path(); }
};

void expect_sound(Session& s) {
  EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
}

// Columns of a row of the editor window, which is centred.
std::string editor_cols(const Session& s, int r, int c, int len) {
  Position at = Window::centred(19, 55);
  return screen_cols(s, at.row + r - 1, at.col + c - 1, len);
}

uint8_t editor_attr(const Session& s, int r, int c) {
  Position at = Window::centred(19, 55);
  return s.term->last_screen().at(at.row + r - 1, at.col + c - 1).attr;
}

std::string padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string number(int value, int width) {
  std::string text = value == 0 ? "" : std::to_string(value);
  return std::string(width - text.size(), ' ') + text;
}

// Window columns 4-53 of a child row: label, number, RIN (blank for 0) and name.
std::string child_row(int child, int rin, const std::string& name) {
  return "Child " + number(child, 2) + ": " + number(rin, 5) + "   " + padded(name, 32);
}

std::string spouse_cols(int rin, const std::string& name) {
  return number(rin, 5) + "   " + padded(name, 32);
}

TEST(LinkEditTest, MrinDialog) {
  Disk disk;
  Session s(disk.path(), "");
  LINKEDIT(*s.app);
  testing::expect_golden("linking/linkedit_mrin_dialog.txt", s.screen());
  EXPECT_EQ(s.app->data->mar.count(), 4);  // Esc in the dialog makes nothing
  EXPECT_EQ(s.term->waits(), 1);
}

TEST(LinkEditTest, ZeroOrAnUnknownMrinMakesANewEmptyMarriage) {
  for (const char* typed : {"{Enter}", "0{Enter}", "99{Enter}"}) {
    SCOPED_TRACE(typed);
    Disk disk;
    Session s(disk.path(), typed);
    int count_while_open = 0;
    MAR new_one;
    s.term->set_on_exhausted([&] {
      if (count_while_open != 0) return;
      count_while_open = s.app->data->mar.count();
      new_one = s.app->data->mar.at(5);
    });
    LINKEDIT(*s.app);
    EXPECT_EQ(count_while_open, 5);
    EXPECT_EQ(new_one, MAR());
    EXPECT_EQ(editor_cols(s, 2, 46, 5), "    5");
    // Left with nothing linked, the new marriage is not kept.
    EXPECT_EQ(s.app->data->mar.count(), 4);
    expect_sound(s);
  }
  Disk disk;
  Session s(disk.path(), "{Enter}");
  LINKEDIT(*s.app);
  testing::expect_golden("linking/linkedit_new_marriage.txt", s.screen());
}

TEST(LinkEditTest, FullMarriageFileIsReportedAndTheDialogAsksAgain) {
  TempDir dir;
  {
    DiskDataSet d(dir.path());
    make_family(d.data());
    while (d.data().mar.count() < kMaxRecords) new_marriage(d.data().mar);
    d.save();
  }
  // A new marriage cannot be made; an existing one can still be chosen.
  Session s(dir.path(), "0{Enter}");
  ScreenAtEnd end(s);
  LINKEDIT(*s.app);
  EXPECT_NE(end.text().find("marriage.dat is full: 32767 records is the most a file can hold"),
            std::string::npos)
      << end.text();
  EXPECT_NE(s.screen().find("Enter MRIN:"), std::string::npos) << s.screen();
  EXPECT_EQ(s.app->data->mar.count(), kMaxRecords);
}

TEST(LinkEditTest, AnEmptyMarriageIsEditedAgain) {
  Disk disk;
  Session s(disk.path(), "4{Enter}");
  LINKEDIT(*s.app);
  EXPECT_EQ(s.app->data->mar.count(), 4);
  EXPECT_EQ(editor_cols(s, 2, 46, 5), "    4");
}

TEST(LinkEditTest, EditorShowsTheMarriage) {
  Disk disk;
  Session s(disk.path(), "2{Enter}{Down}{Down}{Down}");
  LINKEDIT(*s.app);
  testing::expect_golden("linking/linkedit_editor.txt", s.screen());
  EXPECT_EQ(s.app->data->mar.count(), 4);
}

// John and Mary with n children, Tom BROWN unlinked after them.
struct BigFamily {
  TempDir dir;
  int tom = 0;
  explicit BigFamily(int children) {
    DiskDataSet d(dir.path());
    FamilyBuilder& b = d.build();
    int john = b.person("SMITH", "John", "M");
    int mary = b.person("JONES", "Mary", "F");
    for (int c = 1; c <= children; ++c) b.person("SMITH", "Child" + std::to_string(c), "F");
    b.marry_with(john, mary, 3, children);
    tom = b.person("BROWN", "Tom", "M");
    d.save();
  }
};

TEST(LinkEditTest, Pages) {
  BigFamily big(12);
  {
    Session s(big.dir.path(), "1{Enter}{End}");
    LINKEDIT(*s.app);
    testing::expect_golden("linking/linkedit_page1.txt", s.screen());
  }
  {
    // The bar keeps its row when it can: on page 2 only children 11 and 12 and the add row.
    Session s(big.dir.path(), "1{Enter}{End}{PgDn}");
    LINKEDIT(*s.app);
    testing::expect_golden("linking/linkedit_page2.txt", s.screen());
    EXPECT_EQ(editor_attr(s, 8, 22), attr(kBlack, kLightGrey));
  }
  Session s(big.dir.path(), "1{Enter}{PgDn}{PgUp}");
  LINKEDIT(*s.app);
  EXPECT_EQ(editor_cols(s, 6, 4, 50), child_row(1, 3, "Child1 SMITH"));
  EXPECT_EQ(editor_cols(s, 15, 4, 50), child_row(10, 12, "Child10 SMITH"));
}

TEST(LinkEditTest, BarStopsAtTheAddRow) {
  Disk disk;
  // Three children: the add row is child row 4; Down past it stays there.
  Session s(disk.path(), "2{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Down}");
  LINKEDIT(*s.app);
  EXPECT_EQ(editor_cols(s, 9, 22, 26), "----Add-Link-to-Child-----");
  EXPECT_EQ(editor_attr(s, 9, 22), attr(kBlack, kLightGrey));
  EXPECT_EQ(editor_attr(s, 8, 22), attr(kYellow, kCyan));
}

TEST(LinkEditTest, SecondPageOfASmallFamilyAddsIntoTheFirstFreeSlot) {
  BigFamily big(4);
  Session s(big.dir.path(),
            "1{Enter}{PgDn}{Down}{Down}{Enter}" + std::to_string(big.tom) + "{Enter}");
  LINKEDIT(*s.app);
  MAR m = s.app->data->mar.at(1);
  EXPECT_EQ(m.CHILD, slots20({3, 4, 5, 6, big.tom}));
  EXPECT_EQ(s.app->data->ind.at(big.tom).PAR_MRIN, 1);
  // Page 2 still starts with its add row: child 5 is on page 1.
  EXPECT_EQ(editor_cols(s, 6, 4, 50), child_row(11, 0, "----Add-Link-to-Child-----"));
  EXPECT_EQ(editor_cols(s, 7, 4, 50), child_row(12, 0, ""));
  expect_sound(s);
}

TEST(LinkEditTest, TypedRinsAreLinkedBothWays) {
  Disk disk;
  const Family& f = disk.f;
  // Father Tom, mother Ann, children Kid and then Yves (the last record) into the empty
  // marriage; a RIN typed for a parent is not tested for sex.
  Session s(disk.path(), "4{Enter}{Enter}" + std::to_string(f.tom) + "{Enter}{Down}{Enter}" +
                             std::to_string(f.ann) + "{Enter}{Down}{Enter}" +
                             std::to_string(f.kid) + "{Enter}{Down}{Enter}" +
                             std::to_string(f.last) + "{Enter}");
  LINKEDIT(*s.app);
  DataSet& d = *s.app->data;
  MAR m = d.mar.at(f.empty);
  EXPECT_EQ(m.HUSBAND, f.tom);
  EXPECT_EQ(m.WIFE, f.ann);
  EXPECT_EQ(m.CHILD, slots20({f.kid, f.last}));
  EXPECT_EQ(d.ind.at(f.tom).MRIN, slots8({f.empty}));
  EXPECT_EQ(d.ind.at(f.ann).MRIN, slots8({f.empty}));
  EXPECT_EQ(d.ind.at(f.kid).PAR_MRIN, f.empty);
  EXPECT_EQ(d.ind.at(f.last).PAR_MRIN, f.empty);
  EXPECT_EQ(editor_cols(s, 4, 14, 40), spouse_cols(f.tom, "Tom BROWN"));
  EXPECT_EQ(editor_cols(s, 5, 14, 40), spouse_cols(f.ann, "Ann BROWN"));
  EXPECT_EQ(editor_cols(s, 6, 4, 50), child_row(1, f.kid, "Kid GRAY"));
  EXPECT_EQ(editor_cols(s, 7, 4, 50), child_row(2, f.last, "Yves YOUNG"));
  EXPECT_EQ(editor_cols(s, 8, 4, 50), child_row(3, 0, "----Add-Link-to-Child-----"));
  expect_sound(s);
}

TEST(LinkEditTest, UnlinkWithDel) {
  Disk disk;
  const Family& f = disk.f;
  // Child 1 of 3, then the mother: no question is asked.
  Session s(disk.path(), "2{Enter}{Down}{Down}{Del}{Up}{Del}");
  LINKEDIT(*s.app);
  DataSet& d = *s.app->data;
  MAR m = d.mar.at(f.first);
  EXPECT_EQ(m.CHILD, slots20({f.bob, f.carol}));
  EXPECT_EQ(m.WIFE, 0);
  EXPECT_EQ(m.HUSBAND, f.john);
  EXPECT_EQ(d.ind.at(f.alice).PAR_MRIN, 0);
  EXPECT_EQ(d.ind.at(f.mary).MRIN, slots8({f.before, f.after}));
  EXPECT_EQ(editor_cols(s, 5, 14, 40), spouse_cols(0, "----Add-Link-to-Mother----"));
  EXPECT_EQ(editor_cols(s, 6, 4, 50), child_row(1, f.bob, "Bob SMITH"));
  EXPECT_EQ(editor_cols(s, 7, 4, 50), child_row(2, f.carol, "Carol SMITH"));
  EXPECT_EQ(editor_cols(s, 8, 4, 50), child_row(3, 0, "----Add-Link-to-Child-----"));
  EXPECT_EQ(editor_cols(s, 9, 4, 50), child_row(4, 0, ""));
  expect_sound(s);
}

TEST(LinkEditTest, KeysOnTheWrongRowDoNothing) {
  Disk disk;
  // Enter on a linked father, Del on the child add row, then Del on the empty marriage's
  // father and mother add rows.
  Session s(disk.path(),
            "2{Enter}{Enter}{Down}{Down}{Down}{Down}{Down}{Del}{F3}4{Enter}{Del}{Down}{Del}");
  Records expected = records(*s.app->data);
  LINKEDIT(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(editor_cols(s, 2, 46, 5), "    4");  // no dialog took the keys
  expect_records(*s.app->data, expected);
}

TEST(LinkEditTest, RinsOutsideTheFileAreIgnored) {
  Disk disk;
  for (const char* typed : {"0", "13", "99999", ""}) {
    SCOPED_TRACE(typed);
    Session s(disk.path(), std::string("4{Enter}{Enter}") + typed + "{Enter}");
    Records expected = records(*s.app->data);
    ScreenAtEnd end(s);
    LINKEDIT(*s.app);
    expect_records(*s.app->data, expected);
    // No message box: the keys ran out in the editor itself.
    EXPECT_EQ(end.text(), s.screen());
  }
}

TEST(LinkEditTest, RefusalMessages) {
  const struct {
    const char* golden;
    const char* keys;  // after choosing the empty marriage 4
    const char* message;
  } cases[] = {
      {"linking/linkedit_erased.txt", "{Enter}14{Enter}", "This RIN has been erased!"},
      {"linking/linkedit_has_parents.txt", "{Down}{Down}{Enter}3{Enter}",
       "This person already has parents."},
      {"linking/linkedit_eight_marriages.txt", "{Down}{Enter}13{Enter}",
       "This person already has 8 marriages."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TempDir dir;
    {
      DiskDataSet d(dir.path());
      make_family(d.data());
      Full full = add_full_spouses(d.data());
      ASSERT_EQ(full.woman, 13);
      ASSERT_EQ(add_deleted(d.data()), 14);
      d.save();
    }
    Session s(dir.path(), std::string("4{Enter}") + c.keys);
    Records expected = records(*s.app->data);
    ScreenAtEnd end(s);
    LINKEDIT(*s.app);
    EXPECT_NE(end.text().find(c.message), std::string::npos) << end.text();
    testing::expect_golden(c.golden, end.text());
    // The box closes on a key and the editor shows the marriage unchanged.
    expect_records(*s.app->data, expected);
    EXPECT_EQ(editor_cols(s, 4, 14, 40), spouse_cols(0, "----Add-Link-to-Father----"));
  }
}

TEST(LinkEditTest, DeletedRecordIsLeftBlank) {
  Disk disk;
  const Family& f = disk.f;
  // As father, mother and child of the empty marriage and of John's.
  Session s(disk.path(),
            "4{Enter}{Enter}9{Enter}{Esc}{Down}{Enter}9{Enter}{Esc}{Down}{Enter}9{Enter}"
            "{Esc}{F3}2{Enter}{Down}{Down}{Down}{Down}{Down}{Enter}9{Enter}{Esc}");
  LINKEDIT(*s.app);
  IND blank;
  blank.NAME = kDeletedName;
  EXPECT_EQ(s.app->data->ind.at(f.gone), blank);
  EXPECT_EQ(s.app->data->mar.at(f.empty), MAR());
  EXPECT_EQ(s.app->data->mar.at(f.first).CHILD, slots20({f.alice, f.bob, f.carol}));
  expect_sound(s);
}

TEST(LinkEditTest, NameSearchChoosesWhoIsLinked) {
  Disk disk;
  const Family& f = disk.f;
  // F3 in the RIN dialog for the father: the list refuses Ann, then takes Tom.
  Session s(disk.path(), "4{Enter}{Enter}{F3}BROWN, A{Enter}{Esc}{Down}{Enter}");
  LINKEDIT(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(s.app->data->mar.at(f.empty).HUSBAND, f.tom);
  EXPECT_EQ(s.app->data->ind.at(f.tom).MRIN, slots8({f.empty}));
  expect_sound(s);
}

TEST(LinkEditTest, NameSearchTitlesByRow) {
  const struct {
    const char* keys;
    const char* title;
  } cases[] = {
      {"{Enter}{F3}", "Select Father for Linking to MRIN"},
      {"{Down}{Enter}{F3}", "Select Mother for Linking to MRIN"},
      {"{Down}{Down}{Enter}{F3}", "Select Child for Linking to MRIN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Disk disk;
    Session s(disk.path(), std::string("4{Enter}") + c.keys);
    ScreenAtEnd end(s);
    LINKEDIT(*s.app);
    EXPECT_NE(end.text().find(c.title), std::string::npos) << end.text();
    // Esc in the list goes back to the RIN dialog, Esc there to the editor: nothing linked.
    EXPECT_EQ(s.app->data->mar.at(4), MAR());
  }
}

TEST(LinkEditTest, RinDialog) {
  Disk disk;
  Session s(disk.path(), "4{Enter}{Down}{Enter}");
  ScreenAtEnd end(s);
  LINKEDIT(*s.app);
  testing::expect_golden("linking/linkedit_rin_dialog.txt", end.text());
  EXPECT_EQ(s.app->data->mar.at(4), MAR());  // Esc in the dialog links nobody
}

TEST(LinkEditTest, NameSearchInTheMrinDialog) {
  const struct {
    const char* what;
    const char* keys;
    const char* input;  // the MRIN dialog's input afterwards
  } cases[] = {
      // John has one marriage: its MRIN without the list.
      {"one marriage", "{F3}SMITH, J{Enter}", "2    "},
      // Mary has three: the list, where the third row is chosen.
      {"a marriage from the list", "{F3}JONES{Enter}{Down}{Down}{Enter}", "3    "},
      {"Esc in the marriage list", "{F3}JONES{Enter}{Esc}", "0    "},
      {"Esc in the name search keeps the input", "7{F3}{Esc}", "7    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Disk disk;
    Session s(disk.path(), c.keys);
    LINKEDIT(*s.app);
    // The dialog stays open: the last wait shows it with the MRIN filled in.
    EXPECT_NE(s.screen().find("Enter MRIN:"), std::string::npos) << s.screen();
    Position at = Window::centred(7, 31);
    EXPECT_EQ(screen_cols(s, at.row + 1, at.col + 19, 5), c.input) << s.screen();
    EXPECT_EQ(s.app->data->mar.count(), 4);
  }
  // Enter then opens that marriage.
  Disk disk;
  Session s(disk.path(), "{F3}JONES{Enter}{Down}{Down}{Enter}{Enter}");
  LINKEDIT(*s.app);
  EXPECT_EQ(editor_cols(s, 2, 46, 5), "    3");
  EXPECT_EQ(editor_cols(s, 4, 22, 9), "Fred LANE");
}

TEST(LinkEditTest, F3SwitchesMarriageAndReturnsToPageOne) {
  {
    BigFamily big(12);
    Session s(big.dir.path(), "1{Enter}{PgDn}{F3}0{Enter}");
    LINKEDIT(*s.app);
    EXPECT_EQ(editor_cols(s, 2, 46, 5), "    2");
    EXPECT_EQ(editor_cols(s, 6, 4, 48), "Child  1:         ----Add-Link-to-Child-----    ");
    EXPECT_EQ(s.app->data->mar.count(), 1);  // the new one, left empty, is not kept
  }
  // Esc in the dialog keeps the marriage and its page.
  BigFamily big(12);
  Session s(big.dir.path(), "1{Enter}{PgDn}{F3}{Esc}");
  LINKEDIT(*s.app);
  EXPECT_EQ(editor_cols(s, 2, 46, 5), "    1");
  EXPECT_EQ(editor_cols(s, 6, 4, 9), "Child 11:");
  EXPECT_EQ(s.app->data->mar.count(), 1);
}

// A marriage the editor made is kept once something is linked to it, and not when it is left
// (or switched from) with nothing; a new one asked for right after an empty new one is that
// same one.
TEST(LinkEditTest, ANewMarriageLeftEmptyIsNotKept) {
  struct Case {
    const char* keys;
    int count;  // marriages afterwards (the family has 4)
  } cases[] = {
      {"0{Enter}{Enter}1{Enter}", 5},           // a father linked
      {"0{Enter}{Enter}1{Enter}{Del}", 4},      // linked, then unlinked
      {"0{Enter}{F3}0{Enter}{F3}0{Enter}", 4},  // new after new: one, then none
      {"0{Enter}{F3}2{Enter}", 4},              // switched to an existing one
      {"0{Enter}{F3}0{Enter}{Enter}1{Enter}{Esc}", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Disk disk;
    Session s(disk.path(), c.keys);
    LINKEDIT(*s.app);
    EXPECT_EQ(s.app->data->mar.count(), c.count);
    expect_sound(s);
    ASSERT_OK(s.app->commit());
    RealFileSystem fs;
    DataSet on_disk(fs, disk.path());
    bool created = false;
    ASSERT_OK(on_disk.open(&created));
    EXPECT_EQ(on_disk.mar.count(), c.count);
  }
}

TEST(LinkEditTest, F1ShowsTheLinkageEditorHelp) {
  Disk disk;
  Session s(disk.path(), "2{Enter}{F1}");
  ScreenAtEnd end(s);
  LINKEDIT(*s.app);
  EXPECT_NE(end.text().find(".9 LINKAGE EDITOR"), std::string::npos) << end.text();
  // Leaving the help returns to the editor.
  EXPECT_EQ(editor_cols(s, 2, 46, 5), "    2");
}

TEST(LinkEditTest, EachLinkIsOnDiskAtTheNextWait) {
  Disk disk;
  const Family& f = disk.f;
  // The keys end in the editor right after the link; what is on disk at that wait is read
  // back there.
  Session s(disk.path(), "4{Enter}{Enter}" + std::to_string(f.tom) + "{Enter}");
  bool read = false;
  MAR marriage;
  IND tom;
  std::vector<std::string> problems;
  s.term->set_on_exhausted([&] {
    if (read) return;
    read = true;
    DataSet on_disk(s.fs, disk.path());
    bool created = false;
    ASSERT_OK(on_disk.open(&created));
    marriage = on_disk.mar.at(f.empty);
    tom = on_disk.ind.at(f.tom);
    problems = check_data_set(on_disk);
  });
  LINKEDIT(*s.app);
  ASSERT_TRUE(read);
  EXPECT_EQ(marriage.HUSBAND, f.tom);
  EXPECT_EQ(tom.MRIN, slots8({f.empty}));
  EXPECT_EQ(problems, std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
