// Deleting an individual: the links around it, its notes, its record, and the confirmation
// window.

#include "linking/delindiv.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "linking/deletion_test_util.h"
#include "linking/individual_delete.h"
#include "linking/linking_test_util.h"
#include "store/check.h"
#include "store/numbering.h"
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
using testing::Session;
using testing::snapshot;
using testing::TempDir;

using Slots8 = std::array<int16_t, 8>;
using Slots20 = std::array<int16_t, 20>;

// William SMITH and Ann BROWN are the parents of John SMITH; John and Mary JONES (married at
// Boston, with sealing data) have Alice, Bob and Carol; John and Liz LEE have none. John has
// notes.
struct Family {
  int william, ann, john, mary, alice, bob, carol, liz;
  int parents, first, second;
  int notes;  // John's first notes line
};

Family make_family(DataSet& d) {
  FamilyBuilder b(d);
  Family f;
  f.william = b.person("SMITH", "William", "M", "01 JAN 1820");
  f.ann = b.person("BROWN", "Ann", "F");
  f.john = b.person("SMITH", "John", "M", "12 MAR 1850");
  f.mary = b.person("JONES", "Mary", "F", "05 JUN 1852");
  f.alice = b.person("SMITH", "Alice", "F", "01 JAN 1871");
  f.bob = b.person("SMITH", "Bob", "M", "02 FEB 1873");
  f.carol = b.person("SMITH", "Carol", "F", "03 MAR 1875");
  f.liz = b.person("LEE", "Liz", "F");
  f.parents = b.marry(f.william, f.ann, {f.john});
  f.first = b.marry(f.john, f.mary, {f.alice, f.bob, f.carol});
  f.second = b.marry(f.john, f.liz);
  MAR m = d.mar.at(f.first);
  m.MARDATE = "01 JUN 1870";
  m.ANNIV = 601;
  m.MARPLACE = static_cast<int16_t>(new_place(d.pla, "Boston"));
  m.SEALDATE = "02 JUL 1876";
  m.SEALPLACE = "SLC";
  d.mar.put(f.first, m);
  f.notes = create_notes_chain(d.his, d.ind, f.john);
  HIS line = d.his.at(f.notes);
  line.NOTE = "Farmer in Ohio";
  d.his.put(f.notes, line);
  EXPECT_TRUE(check_data_set(d).empty());
  return f;
}

IND deleted_record() {
  IND ind;
  ind.NAME = kDeletedName;
  return ind;
}

// The marriage with only its spouses and children left, the details gone.
MAR bare(int husband, int wife, std::initializer_list<int> children) {
  MAR m;
  m.HUSBAND = static_cast<int16_t>(husband);
  m.WIFE = static_cast<int16_t>(wife);
  int c = 0;
  for (int rin : children) m.CHILD[c++] = static_cast<int16_t>(rin);
  return m;
}

std::set<std::string> records(std::initializer_list<std::string> names) {
  return std::set<std::string>(names);
}

std::string ind(int n) {
  return "ind " + std::to_string(n);
}
std::string mar(int n) {
  return "mar " + std::to_string(n);
}

// The ten lines of a chain that starts at first (first, first + 1, ...).
std::set<std::string> notes_lines(int first) {
  std::set<std::string> out;
  for (int i = 0; i < kNotesLines; ++i) out.insert("his " + std::to_string(first + i));
  return out;
}

std::set<std::string> joined(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(DeleteIndividualTest, HusbandLeavesHisMarriagesParentsAndNotes) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  Family f = make_family(d);
  auto before = snapshot(d);

  ASSERT_TRUE(delete_individual(d, f.john));

  // Both marriages keep the wife and the children but lose the husband and the details.
  EXPECT_EQ(d.mar.at(f.first), bare(0, f.mary, {f.alice, f.bob, f.carol}));
  EXPECT_EQ(d.mar.at(f.second), bare(0, f.liz, {}));
  EXPECT_EQ(d.ind.at(f.mary).MRIN, (Slots8{static_cast<int16_t>(f.first)}));
  EXPECT_EQ(d.ind.at(f.liz).MRIN, (Slots8{static_cast<int16_t>(f.second)}));
  for (int child : {f.alice, f.bob, f.carol}) EXPECT_EQ(d.ind.at(child).PAR_MRIN, f.first);
  // His parents' marriage lists no child now.
  EXPECT_EQ(d.mar.at(f.parents).CHILD, Slots20{});
  EXPECT_EQ(d.mar.at(f.parents).HUSBAND, f.william);
  EXPECT_EQ(d.mar.at(f.parents).WIFE, f.ann);
  // His record and his ten notes lines are blank.
  EXPECT_EQ(d.ind.at(f.john), deleted_record());
  for (int n = f.notes; n < f.notes + kNotesLines; ++n) EXPECT_EQ(d.his.at(n), HIS()) << n;
  // Nothing else was written.
  EXPECT_EQ(changed(before, snapshot(d)),
            joined(records({ind(f.john), mar(f.parents), mar(f.first), mar(f.second)}),
                   notes_lines(f.notes)));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  // The next new individual takes the RIN back.
  EXPECT_EQ(new_individual(d.ind), f.john);
}

TEST(DeleteIndividualTest, LastSpouseTakesTheChildrensParentsAway) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  Family f = make_family(d);

  ASSERT_TRUE(delete_individual(d, f.mary));
  EXPECT_EQ(d.mar.at(f.first), bare(f.john, 0, {f.alice, f.bob, f.carol}));
  EXPECT_EQ(d.ind.at(f.john).MRIN,
            (Slots8{static_cast<int16_t>(f.first), static_cast<int16_t>(f.second)}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());

  auto before = snapshot(d);
  ASSERT_TRUE(delete_individual(d, f.john));
  // The marriage is empty: no spouse, no child; the children have no parents.
  EXPECT_EQ(d.mar.at(f.first), MAR());
  for (int child : {f.alice, f.bob, f.carol}) EXPECT_EQ(d.ind.at(child).PAR_MRIN, 0);
  // The second marriage keeps Liz.
  EXPECT_EQ(d.mar.at(f.second), bare(0, f.liz, {}));
  EXPECT_EQ(changed(before, snapshot(d)),
            joined(records({ind(f.john), ind(f.alice), ind(f.bob), ind(f.carol), mar(f.parents),
                            mar(f.first), mar(f.second)}),
                   notes_lines(f.notes)));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteIndividualTest, ChildListClosesUp) {
  const struct {
    const char* who;
    int Family::*child;
  } cases[] = {
      {"first", &Family::alice},
      {"middle", &Family::bob},
      {"last", &Family::carol},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " child");
    TempDir dir;
    DiskDataSet disk(dir.path());
    DataSet& d = disk.data();
    Family f = make_family(d);
    const int gone = f.*c.child;
    Slots20 left{};
    int k = 0;
    for (int child : {f.alice, f.bob, f.carol}) {
      if (child != gone) left[k++] = static_cast<int16_t>(child);
    }
    MAR expected = d.mar.at(f.first);
    expected.CHILD = left;
    auto before = snapshot(d);

    ASSERT_TRUE(delete_individual(d, gone));
    EXPECT_EQ(d.mar.at(f.first), expected);  // dates and spouses untouched
    EXPECT_EQ(d.ind.at(gone), deleted_record());
    EXPECT_EQ(changed(before, snapshot(d)), records({ind(gone), mar(f.first)}));
    EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  }
}

TEST(DeleteIndividualTest, FullChildListClosesUpToItsLastSlot) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  FamilyBuilder b(d);
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  for (int c = 1; c <= 20; ++c) b.person("SMITH", "Child" + std::to_string(c), "F");
  int m = b.marry_with(john, mary, 3, 20);
  ASSERT_TRUE(delete_individual(d, 3));
  Slots20 left{};
  for (int c = 0; c < 19; ++c) left[c] = static_cast<int16_t>(4 + c);
  EXPECT_EQ(d.mar.at(m).CHILD, left);
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteIndividualTest, SpouseIsFoundByRinWhateverTheSex) {
  // Two of unknown sex linked as husband and wife: each leaves the role it holds.
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  FamilyBuilder b(d);
  int root = b.person("ROOT", "Ray", "M");
  int pat = b.person("DOE", "Pat", "?");
  int kim = b.person("DOE", "Kim", "?");
  int m = b.marry(pat, kim);
  ASSERT_EQ(check_data_set(d), std::vector<std::string>());

  ASSERT_TRUE(delete_individual(d, pat));
  EXPECT_EQ(d.mar.at(m), bare(0, kim, {}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  ASSERT_TRUE(delete_individual(d, kim));
  EXPECT_EQ(d.mar.at(m), MAR());
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  EXPECT_EQ(d.ind.at(root).NAME.clip(), "ROOT^Ray");
}

TEST(DeleteIndividualTest, NotesReleaseStopsAfterTenLines) {
  // A damaged chain whose tenth line points into another individual's notes: only the ten
  // lines of the deleted individual are released.
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  Family f = make_family(d);
  int marys = create_notes_chain(d.his, d.ind, f.mary);
  HIS tenth = d.his.at(f.notes + kNotesLines - 1);
  tenth.NEXTPTR = static_cast<int16_t>(marys);
  d.his.put(f.notes + kNotesLines - 1, tenth);
  auto before = snapshot(d);

  ASSERT_TRUE(delete_individual(d, f.john));
  for (int n = f.notes; n < f.notes + kNotesLines; ++n) EXPECT_EQ(d.his.at(n), HIS()) << n;
  for (int n = marys; n < marys + kNotesLines; ++n) EXPECT_EQ(d.his.at(n).INDIV, f.mary) << n;
  auto written = changed(before, snapshot(d));
  for (int n = marys; n < marys + kNotesLines; ++n) {
    EXPECT_EQ(written.count("his " + std::to_string(n)), 0u) << n;
  }
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteIndividualTest, DamagedLinksAreLeftToTheirOwners) {
  // John's slot names a marriage that is not his, and his PAR_MRIN a marriage that does not list
  // him: neither is changed.
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  FamilyBuilder b(d);
  b.person("ROOT", "Ray", "M");
  int john = b.person("SMITH", "John", "M");
  int tom = b.person("HILL", "Tom", "M");
  int sue = b.person("HILL", "Sue", "F");
  int kid = b.person("HILL", "Kid", "F");
  int hills = b.marry(tom, sue, {kid});
  MAR m = d.mar.at(hills);
  m.MARDATE = "01 JAN 1900";
  m.ANNIV = 101;
  d.mar.put(hills, m);
  IND j = d.ind.at(john);
  j.MRIN[0] = static_cast<int16_t>(hills);
  j.PAR_MRIN = static_cast<int16_t>(hills);
  d.ind.put(john, j);
  auto before = snapshot(d);

  ASSERT_TRUE(delete_individual(d, john));
  EXPECT_EQ(changed(before, snapshot(d)), records({ind(john)}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

TEST(DeleteIndividualTest, UnreadableRinWritesNothing) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  make_family(d);
  auto before = snapshot(d);
  for (int rin : {0, -3, 9, 400}) {
    EXPECT_FALSE(delete_individual(d, rin)) << rin;
  }
  EXPECT_TRUE(changed(before, snapshot(d)).empty());
}

// The screens run on a saved family; John is RIN 3.
class DelindivScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DiskDataSet disk(dir.path());
    f = make_family(disk.data());
    disk.save();
  }
  TempDir dir;
  Family f;
};

TEST_F(DelindivScreenTest, ConfirmationWindow) {
  Session s(dir.path(), "");
  DELINDIV(*s.app, f.john, "John SMITH");
  testing::expect_golden("linking/delindiv_confirm.txt", s.screen());
  testing::expect_golden("linking/delindiv_confirm.attrs", s.term->last_screen().attrs_hex());
  // The keys ran out: Esc, which deletes nothing.
  EXPECT_EQ(s.app->data->ind.at(f.john).NAME.clip(), "SMITH^John");
}

TEST_F(DelindivScreenTest, OnlyYDeletes) {
  const struct {
    const char* keys;
    bool deletes;
  } cases[] = {
      {"Y", true},      {"y", true},        {"N", false},    {"n", false},     {"x", false},
      {"{Esc}", false}, {"{Enter}", false}, {"{F1}", false}, {"{Tab}", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    auto before = snapshot(*s.app->data);
    DELINDIV(*s.app, f.john, "John SMITH");
    EXPECT_EQ(is_deleted(s.app->data->ind.at(f.john)), c.deletes);
    if (!c.deletes) {
      EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
    }
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
    // The question is the only wait: the deletion itself waits for nothing.
    EXPECT_EQ(s.term->waits(), 1);
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

TEST_F(DelindivScreenTest, PleaseWaitShowsBeforeTheDeletion) {
  testing::WatchedSession s(dir.path(), "y");
  std::vector<Screen> shown;
  bool live_when_shown = false;
  s.term.on_show = [&](const Screen& screen) {
    shown.push_back(screen);
    live_when_shown = !is_deleted(s.app.data->ind.at(f.john));
  };
  DELINDIV(s.app, f.john, "John SMITH");
  ASSERT_EQ(shown.size(), 1u);
  testing::expect_golden("linking/delindiv_wait.txt", shown[0].text_utf8());
  EXPECT_TRUE(live_when_shown);
  EXPECT_TRUE(is_deleted(s.app.data->ind.at(f.john)));
  // The window is closed.
  EXPECT_EQ(s.app.screen.text_utf8(), Screen().text_utf8());
}

TEST_F(DelindivScreenTest, DiskHoldsAWholeStateAtEveryWait) {
  // Deleting the husband, and then the wife, waiting for keys in between.
  testing::WatchedSession s(dir.path(), "y");
  std::vector<std::string> problems;
  s.check_disk_at_every_wait(dir.path(), &problems);
  DELINDIV(s.app, f.john, "John SMITH");
  DELINDIV(s.app, f.mary, "Mary JONES");  // the keys ran out: Esc
  EXPECT_EQ(problems, std::vector<std::string>());
  ASSERT_OK(s.app.commit());
  EXPECT_EQ(testing::check_on_disk(dir.path()), std::vector<std::string>());
  EXPECT_TRUE(is_deleted(s.app.data->ind.at(f.john)));
  EXPECT_FALSE(is_deleted(s.app.data->ind.at(f.mary)));
}

TEST_F(DelindivScreenTest, IndividualOneAndUnreadableRinsShowNothing) {
  for (int rin : {1, 0, -1, 99}) {
    SCOPED_TRACE(rin);
    Session s(dir.path(), "y");
    auto before = snapshot(*s.app->data);
    DELINDIV(*s.app, rin, "William SMITH");
    EXPECT_EQ(s.term->waits(), 0);
    EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
  }
}

}  // namespace
}  // namespace kledg
