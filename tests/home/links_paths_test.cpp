// Links through the real program on key scripts: husband and wife by role, the current
// marriage number after deletions, impossible families refused, and what deleting someone does
// to the address book. Every run ends with the checker finding nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "store/check.h"
#include "store/data_set.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg;
using testing::screen_line;
using testing::TempDir;

// Screen rows of the home screen's lines.
constexpr int kKeyRow = 10;
constexpr int kSpouseRow = 11;

// The data set a run left behind.
struct After {
  RealFileSystem fs;
  std::unique_ptr<DataSet> data;
  explicit After(const std::string& dir) : data(std::make_unique<DataSet>(fs, dir)) {
    bool created = false;
    EXPECT_TRUE(data->open(&created).ok());
  }
  IND ind(int rin) { return data->ind.at(rin); }
  MAR mar(int mrin) { return data->mar.at(mrin); }
};

testing::RunResult run(const std::string& dir, const std::string& keys) {
  testing::RunResult r = run_kledg(dir, keys);
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

bool shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

TEST(LinksPathsTest, KeyIndividualOfBlankSexTakesTheRoleTheNewSpouseLeaves) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("DOE", "Pat", "");
  d.save();
  // A new husband for Pat, whose sex is blank.
  auto r = run(dir.path(), "{Down}{Enter}SMITH{Enter}John{Esc}");
  After a(dir.path());
  EXPECT_EQ(a.mar(1).HUSBAND, 2);
  EXPECT_EQ(a.mar(1).WIFE, 1);
  EXPECT_EQ(a.ind(1).SEX, "F");
  EXPECT_EQ(a.ind(2).SEX, "M");
  EXPECT_TRUE(shows(screen_line(r.screen, kSpouseRow), "John SMITH")) << r.screen;
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
  // S reaches the spouse, and from there the key individual again.
  auto back = run(dir.path(), "S");
  EXPECT_TRUE(shows(screen_line(back.screen, kKeyRow), "John SMITH")) << back.screen;
  EXPECT_TRUE(shows(screen_line(back.screen, kSpouseRow), "Pat DOE")) << back.screen;
}

// The output of kledg check on a data set.
std::string checked(const std::string& dir, int* status) {
  std::string out, err;
  *status = testing::run_kledg_args({"-C", dir, "check"}, &out, &err);
  return out + err;
}

TEST(LinksPathsTest, NewRelativeOfASexTheLinkRefusesIsNotMadeAndNothingStaysBehind) {
  // The proposed sex changed in the editor: a second man as John's spouse, a woman as his
  // father, a man as his mother, a second man through "--Add Marriage--". The editor refuses
  // the sex at once and keeps the one that fits; left then, nothing is kept.
  struct Case {
    const char* open;  // opens the new relative's editor (on the sex entry after Up)
    const char* typed;
  };
  const Case cases[] = {
      {"{Down}{Enter}{Up}", "M"},
      {"{Down}{Down}{Enter}{Up}", "F"},
      {"{Down}{Down}{Down}{Enter}{Up}", "M"},
      {"O{Enter}{Up}", "M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    TempDir dir;
    DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    d.save();
    auto r = run(dir.path(), std::string(c.open) + c.typed);
    EXPECT_TRUE(shows(r.screen, "A husband must be male, a wife female.")) << r.screen;
    After a(dir.path());
    EXPECT_EQ(a.data->ind.count(), 1);
    EXPECT_EQ(a.data->mar.count(), 0);
    EXPECT_EQ(a.ind(1).MRIN[0], 0);
    EXPECT_EQ(a.ind(1).PAR_MRIN, 0);
    int status = 0;
    EXPECT_EQ(checked(dir.path(), &status), "warning: individual 1: linked to nothing\n");
    EXPECT_EQ(status, 0);

    // After the refusal the sex that fits stands, and the relative is made with its link.
    run(dir.path(), std::string(c.open) + c.typed + "{Enter}{Enter}JONES{Enter}Jim{Esc}{Esc}");
    After made(dir.path());
    ASSERT_EQ(made.data->ind.count(), 2);
    EXPECT_EQ(made.ind(2).NAME, "JONES^Jim");
    EXPECT_NE(made.ind(2).SEX, c.typed);
    EXPECT_EQ(checked(dir.path(), &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(check_data_set(*made.data), std::vector<std::string>());
  }
}

TEST(LinksPathsTest, SexChangeReachesOnlyTheIndividualsOwnSpouses) {
  // John and Mary; Mary's other husband is Bob. John becoming a woman would make Mary a man,
  // and so Bob's wife a man: refused, naming Mary, and nothing changes.
  TempDir dir;
  DiskDataSet d(dir.path());
  int john = d.build().person("SMITH", "John", "M");
  int mary = d.build().person("JONES", "Mary", "F");
  int bob = d.build().person("BROWN", "Bob", "M");
  int m1 = d.build().marry(john, mary);
  int m2 = d.build().marry(bob, mary);
  d.save();
  std::string before = testing::read_file(dir.path() + "individ.dat");
  auto r = run(dir.path(), "{Enter}{Up}F");
  EXPECT_TRUE(shows(r.screen, "Not changed: Mary JONES (RIN 2) is also a wife in another"))
      << r.screen;
  run(dir.path(), "{Enter}{Up}Fy{Esc}");
  EXPECT_EQ(testing::read_file(dir.path() + "individ.dat"), before);
  After a(dir.path());
  EXPECT_EQ(a.mar(m1).HUSBAND, john);
  EXPECT_EQ(a.mar(m2).HUSBAND, bob);

  // Without Bob's marriage the change reaches Mary and stops there: Bob, not a spouse of
  // John, keeps his sex.
  TempDir dir2;
  DiskDataSet d2(dir2.path());
  john = d2.build().person("SMITH", "John", "M");
  mary = d2.build().person("JONES", "Mary", "F");
  bob = d2.build().person("BROWN", "Bob", "M");
  int ann = d2.build().person("BROWN", "Ann", "F");
  m1 = d2.build().marry(john, mary);
  m2 = d2.build().marry(bob, ann);
  d2.save();
  run(dir2.path(), "{Enter}{Up}Fy{Esc}");
  After b(dir2.path());
  EXPECT_EQ(b.ind(john).SEX, "F");
  EXPECT_EQ(b.ind(mary).SEX, "M");
  EXPECT_EQ(b.ind(bob).SEX, "M");
  EXPECT_EQ(b.ind(ann).SEX, "F");
  EXPECT_EQ(b.mar(m1).HUSBAND, mary);
  EXPECT_EQ(b.mar(m1).WIFE, john);
  EXPECT_EQ(b.mar(m2).HUSBAND, bob);
  EXPECT_EQ(check_data_set(*b.data), std::vector<std::string>());
}

TEST(LinksPathsTest, MarriedIndividualOfUnknownSexIsAskedBeforeTakingTheOtherRole) {
  // Pat, of unknown sex, is the wife of Sam (the linkage editor allows that).
  TempDir dir;
  DiskDataSet d(dir.path());
  int pat = d.build().person("DOE", "Pat", "?");
  int sam = d.build().person("DOE", "Sam", "M");
  int m = d.build().marry(sam, pat);
  d.save();
  auto asked = run(dir.path(), "{Enter}{Up}M");
  EXPECT_TRUE(shows(asked.screen, "Are you sure you want to do this (y/n):")) << asked.screen;
  run(dir.path(), "{Enter}{Up}Mn{Esc}");
  EXPECT_EQ(After(dir.path()).ind(pat).SEX, "?");
  run(dir.path(), "{Enter}{Up}My{Esc}");
  After a(dir.path());
  EXPECT_EQ(a.ind(pat).SEX, "M");
  EXPECT_EQ(a.ind(sam).SEX, "F");
  EXPECT_EQ(a.mar(m).HUSBAND, pat);
  EXPECT_EQ(a.mar(m).WIFE, sam);
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
}

TEST(LinksPathsTest, FatherLineDoesNotForceASexThatAnotherMarriageRefuses) {
  // Pat, of unknown sex, is Kid's father and also the wife of Kim (unknown sex too).
  TempDir dir;
  DiskDataSet d(dir.path());
  int kid = d.build().person("DOE", "Kid", "M");
  int pat = d.build().person("DOE", "Pat", "?");
  int kim = d.build().person("DOE", "Kim", "?");
  d.build().marry(pat, 0, {kid});
  d.build().marry(kim, pat);
  d.save();
  run(dir.path(), "{Down}{Down}{Enter}{Esc}");
  After a(dir.path());
  EXPECT_EQ(a.ind(pat).SEX, "?");
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
}

TEST(LinksPathsTest, EditMarriageMakesNoMarriageForUnknownSex) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("DOE", "Pat", "?");
  d.save();
  for (const char* keys : {"{F3}{Enter}DOE{Enter}Sam{Esc}{Esc}", "{Alt-M}{Esc}"}) {
    SCOPED_TRACE(keys);
    run(dir.path(), keys);
    After a(dir.path());
    EXPECT_EQ(a.data->mar.count(), 0);
    EXPECT_EQ(a.data->ind.count(), 1);
  }
}

TEST(LinksPathsTest, AddMarriageForUnknownSexMakesTheIndividualTheWife) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("DOE", "Pat", "?");
  d.save();
  // O, Enter on "--Add Marriage--": the spouse editor opens for a husband.
  auto r = run(dir.path(), "O{Enter}");
  EXPECT_TRUE(shows(r.screen, "Enter Spouse of Pat DOE")) << r.screen;
  run(dir.path(), "O{Enter}DOE{Enter}Sam{Esc}{Esc}{Esc}");
  After a(dir.path());
  ASSERT_EQ(a.data->mar.count(), 1);
  EXPECT_EQ(a.mar(1).HUSBAND, 2);
  EXPECT_EQ(a.mar(1).WIFE, 1);
  EXPECT_EQ(a.ind(1).MRIN[0], 1);
  EXPECT_EQ(a.ind(2).MRIN[0], 1);
  EXPECT_EQ(a.ind(1).SEX, "?");
  EXPECT_EQ(a.ind(2).SEX, "M");
  EXPECT_EQ(a.ind(2).NAME, "DOE^Sam");
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
}

TEST(LinksPathsTest, MarriageNumberFollowsDeletedMarriages) {
  // John has three wives; marriage 3 is shown, then marriages 1 and 2 are deleted in O.
  TempDir dir;
  DiskDataSet d(dir.path());
  int john = d.build().person("SMITH", "John", "M");
  for (const char* wife : {"Ann", "Beth", "Cara"}) {
    d.build().marry(john, d.build().person("WIFE", wife, "F"));
  }
  d.save();
  const std::string show_third = "O{Down}{Down}{Enter}";
  const std::string delete_two = "O{Del}y{Del}y{Esc}";
  auto r = run(dir.path(), show_third + delete_two);
  EXPECT_TRUE(shows(screen_line(r.screen, kSpouseRow), "Cara WIFE")) << r.screen;
  // A new marriage then goes into slot 2, without a gap.
  run(dir.path(), "O{Down}{Enter}WIFE{Enter}Dora{Esc}{Esc}{Esc}");
  After a(dir.path());
  EXPECT_EQ(a.ind(john).MRIN, (std::array<int16_t, 8>{3, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
}

TEST(LinksPathsTest, LinkageEditorRefusesImpossibleFamilies) {
  // John and Mary with their son Bob.
  TempDir dir;
  DiskDataSet d(dir.path());
  int john = d.build().person("SMITH", "John", "M");
  int mary = d.build().person("JONES", "Mary", "F");
  int bob = d.build().person("SMITH", "Bob", "M");
  d.build().marry(john, mary, {bob});
  d.save();
  const std::string linkage = "{F3}{Down}{Down}{Enter}";
  const struct {
    const char* what;
    std::string keys;
    const char* message;
  } cases[] = {
      {"John as a child of his own marriage", linkage + "1{Enter}{Down}{Down}{Down}{Enter}1{Enter}",
       "No one can be a child of their own marriage."},
      {"Bob as his father's father", linkage + "0{Enter}{Enter}3{Enter}{Down}{Down}{Enter}1{Enter}",
       "No one can be their own ancestor."},
      {"Mary as the husband", linkage + "0{Enter}{Enter}2{Enter}",
       "A husband must be male, a wife female."},
      {"John as both spouses", linkage + "0{Enter}{Enter}1{Enter}{Down}{Enter}1{Enter}",
       "This person is already the other spouse."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = run(dir.path(), c.keys);
    EXPECT_TRUE(shows(r.screen, c.message)) << r.screen;
    After a(dir.path());
    EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
    EXPECT_EQ(a.ind(john).PAR_MRIN, 0);
  }
}

TEST(LinksPathsTest, DeletedIndividualsAddressIsNotInheritedByTheNextOne) {
  // Sarah, John's wife, has an address; she is deleted and the next new individual takes
  // her RIN.
  TempDir dir;
  DiskDataSet d(dir.path());
  int john = d.build().person("SMITH", "John", "M");
  int sarah = d.build().person("SMITH", "Sarah", "F");
  d.build().marry(john, sarah);
  ADD entry;
  entry.RIN = static_cast<int16_t>(sarah);
  entry.NAME = "SMITH^Sarah";
  entry.ADD1 = "2 Elm St";
  d.data().add.add(entry);
  d.save();
  run(dir.path(), "{Down}{Del}y{Enter}JONES{Enter}Ann{Esc}");
  After a(dir.path());
  EXPECT_EQ(a.ind(sarah).NAME.clip(), "JONES^Ann");
  EXPECT_EQ(a.data->add.at(1).RIN, 0);
  EXPECT_EQ(a.data->add.at(1).ADD1.clip(), "2 Elm St");
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
}

TEST(LinksPathsTest, SpouseLineWorksOnTheFamilyOnTheScreen) {
  // John is Mary's second husband, after Ed; Mary is also married to Pat, of unknown sex.
  TempDir dir;
  DiskDataSet d(dir.path());
  int john = d.build().person("SMITH", "John", "M");
  int mary = d.build().person("JONES", "Mary", "F");
  int ed = d.build().person("KING", "Ed", "M");
  int pat = d.build().person("DOE", "Pat", "?");
  d.build().marry(ed, mary);
  d.build().marry(john, mary);
  d.build().marry(pat, mary);
  d.save();
  // Ctrl-M on Mary's line edits the marriage shown, her second.
  auto r = run(dir.path(), "{Down}{Alt-M}");
  EXPECT_TRUE(shows(r.screen, "John SMITH")) << r.screen;
  EXPECT_FALSE(shows(r.screen, "Ed KING")) << r.screen;
  // A child of Mary and Pat, added after John's family was shown, is prefilled DOE.
  run(dir.path(), "SO{Down}{Down}{Enter}{Down}{Down}{Down}{Down}{Enter}M{Esc}");
  After a(dir.path());
  EXPECT_EQ(a.ind(5).NAME.clip(), "DOE^");
  EXPECT_EQ(a.ind(5).SEX, "M");
  EXPECT_EQ(a.ind(5).PAR_MRIN, 3);
  EXPECT_EQ(check_data_set(*a.data), std::vector<std::string>());
}

// Every file of a directory, by name.
std::map<std::string, std::string> files_of(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    out[e.path().filename().string()] = testing::read_file(e.path().string());
  return out;
}

TEST(LinksPathsTest, NewIndividualLeftWithNothingTypedLeavesEveryFileAsItWas) {
  // John and Mary with their daughter Ann; each command opens a new individual's editor and
  // Esc leaves it at once: no record, link, marriage or undo step stays.
  const char* const commands[] = {
      "{F3}{Down}{Down}{Down}{Enter}{Esc}",          // Add Individual [No Links]
      "{Down}{Down}{Enter}{Esc}",                    // ----Add Father----
      "{Down}{Down}{Down}{Enter}{Esc}",              // ----Add Mother----
      "{Down}{Down}{Down}{Down}{Down}{Enter}{Esc}",  // ----Add Child-----
      "R3{Enter}{Down}{Enter}{Esc}",                 // ----Add Spouse---- for Ann
      "{Down}{Down}{Down}{Down}{Ins}{Esc}",          // Ins before Ann
      "O{Down}{Enter}{Esc}",                         // --Add Marriage-- for John
  };
  for (const char* keys : commands) {
    SCOPED_TRACE(keys);
    TempDir dir;
    DiskDataSet d(dir.path());
    int john = d.build().person("SMITH", "John", "M");
    int mary = d.build().person("JONES", "Mary", "F");
    int ann = d.build().person("SMITH", "Ann", "F");
    d.build().marry(john, mary, {ann});
    d.save();
    run(dir.path(), "");  // the program's own files are made first
    const auto before = files_of(dir.path());
    auto r = run(dir.path(), keys);
    EXPECT_TRUE(files_of(dir.path()) == before) << r.screen;
    std::string out, err;
    testing::run_kledg_args({"-C", dir.path(), "undo"}, &out, &err);
    EXPECT_NE((out + err).find("Nothing to undo"), std::string::npos) << out << err;
  }
}

}  // namespace
}  // namespace kledg
