// The tools as a user reaches them from the F8 menu: undo and redo, the merge window, the
// duplicates report and the relationship window.

#include <gtest/gtest.h>

#include <string>

#include "store/check.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::read_file;
using testing::run_kledg;
using testing::TempDir;

// Tools menu rows: Date Check, Draw Chart, Undo, Redo, Merge, Duplicates, Relationship.
const std::string kUndo = "{F8}{Down}{Down}{Enter}";
const std::string kRedo = "{F8}{Down}{Down}{Down}{Enter}";
const std::string kMerge = "{F8}{Down}{Down}{Down}{Down}{Down}{Enter}";
const std::string kDuplicates = "{F8}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}";
const std::string kRelate = "{F8}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}";

// John SMITH twice (the second with a birth date and an occupation), married to Mary.
void build(const std::string& dir) {
  DiskDataSet disk(dir);
  auto& f = disk.build();
  int john = f.person("SMITH", "John", "M");
  int mary = f.person("JONES", "Mary", "F");
  int kid = f.person("SMITH", "Kid", "M");
  f.marry(john, mary, {kid});
  int john2 = f.person("SMYTHE", "John", "M", "05 MAR 1850");
  IND j2 = disk.data().ind.at(john2);
  j2.OCCUP = "Miller";
  disk.data().ind.put(john2, j2);
  f.person("SMITH", "John", "M", "05 MAR 1850");
  f.person("SMITH", "Jon", "?");
  // A name of the field's whole length, entered twice.
  f.person("SAXE-COBURG-GOTHA", "Alexander Fred", "M", "12 MAY 1840", "01 JUN 1900");
  f.person("SAXE-COBURG-GOTHA", "Alexander Fred", "M", "12 MAY 1840");
  disk.save();
}

IND person(const std::string& dir, int rin, std::vector<std::string>* problems = nullptr) {
  RealFileSystem fs;
  DataSet d(fs, dir);
  bool created = false;
  EXPECT_TRUE(d.open(&created).ok());
  if (problems) *problems = check_data_set(d);
  return d.ind.at(rin);
}

TEST(ToolsMenuTest, UndoAndRedoFromTheMenu) {
  TempDir dir;
  build(dir.path());
  const std::string before = read_file(dir.path() + "individ.dat");
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Tab}X{Esc}").status, 0);
  const std::string after = read_file(dir.path() + "individ.dat");
  ASSERT_NE(before, after);
  auto undone = run_kledg(dir.path(), kUndo);
  EXPECT_NE(undone.screen.find("Undone: individual 1 John SMITH"), std::string::npos)
      << undone.screen;
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
  run_kledg(dir.path(), kRedo);
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), after);
}

TEST(ToolsMenuTest, EachChoiceOfOneMenuVisitIsAStepOfItsOwn) {
  TempDir dir;
  build(dir.path());
  const std::string before = read_file(dir.path() + "individ.dat");
  // Two merges without leaving the Tools menu: the menu comes back after the first.
  ASSERT_EQ(run_kledg(dir.path(), kMerge + "1{Enter}4{Enter}{F9}y{Enter}" +
                                      "{Enter}3{Enter}5{Enter}{F9}y{Enter}{Esc}")
                .status,
            0);
  EXPECT_TRUE(is_deleted(person(dir.path(), 4)));
  EXPECT_TRUE(is_deleted(person(dir.path(), 5)));
  std::string out, err;
  ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "undo"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "Undone: merge of individual 5 John SMITH into individual 3 Kid SMITH\n");
  EXPECT_TRUE(is_deleted(person(dir.path(), 4)));
  EXPECT_FALSE(is_deleted(person(dir.path(), 5)));
  ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "undo"}, &out, &err), 0) << err;
  EXPECT_EQ(out.rfind("Undone: merge of individual 4 ", 0), 0u) << out;
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
}

TEST(ToolsMenuTest, MergeWindowKeepsTheChosenValues) {
  TempDir dir;
  build(dir.path());
  // Keep 1, merge 4: the surname row is taken from the second with Right; the birth and the
  // occupation come by default (only the second has them); F9 and Y merge.
  auto shown = run_kledg(dir.path(), kMerge + "1{Enter}4{Enter}");
  EXPECT_NE(shown.screen.find("MERGE INDIVIDUALS"), std::string::npos) << shown.screen;
  // Names as the screens show them; the flags by number.
  EXPECT_NE(shown.screen.find("John SMYTHE"), std::string::npos) << shown.screen;
  auto r = run_kledg(dir.path(), kMerge + "1{Enter}4{Enter}{Right}{F9}y");
  EXPECT_NE(r.screen.find("Merged RIN 4 into RIN 1"), std::string::npos) << r.screen;
  std::vector<std::string> problems;
  IND john = person(dir.path(), 1, &problems);
  EXPECT_EQ(problems, std::vector<std::string>());
  EXPECT_EQ(john.NAME.clip(), "SMYTHE^John");
  EXPECT_EQ(john.OCCUP.clip(), "Miller");
  EXPECT_EQ(john.BIRTHDATE.clip(), "05 MAR 1850");
  EXPECT_TRUE(is_deleted(person(dir.path(), 4)));
  // The undo names the merge and both people, as they were before it.
  std::string out, err;
  ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "undo"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "Undone: merge of individual 4 John SMYTHE into individual 1 John SMITH\n");
  ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "redo"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "Redone: merge of individual 4 John SMYTHE into individual 1 John SMITH\n");

  // The sex "?" chosen for a husband: he stays a man.
  run_kledg(dir.path(), kMerge + "1{Enter}6{Enter}{Down}{Right}{F9}y");
  IND merged = person(dir.path(), 1, &problems);
  EXPECT_TRUE(is_deleted(person(dir.path(), 6)));
  EXPECT_EQ(merged.SEX.clip(), "M");
  EXPECT_EQ(problems, std::vector<std::string>());

  // Esc leaves without a change; a refusal is shown and nothing is merged.
  TempDir other;
  build(other.path());
  const std::string before = read_file(other.path() + "individ.dat");
  run_kledg(other.path(), kMerge + "1{Enter}4{Enter}{Esc}");
  EXPECT_EQ(read_file(other.path() + "individ.dat"), before);
  auto refused = run_kledg(other.path(), kMerge + "1{Enter}2{Enter}{F9}");
  EXPECT_NE(refused.screen.find("married to each other"), std::string::npos) << refused.screen;
  EXPECT_EQ(read_file(other.path() + "individ.dat"), before);
}

TEST(ToolsMenuTest, DuplicatesReportListsThePair) {
  TempDir dir;
  build(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), kDuplicates + "{F3}").status, 0);
  const std::string report = read_file(dir.path() + "dupes.rpt");
  ASSERT_FALSE(report.empty());
  // Best first, a pair as two lines with the names whole; John SMITH 1, with no year and no
  // parents, is not enough like either John born in 1850.
  const std::string first = "     75     7 Alexander Fred SAXE-COBURG-GOTHA   1840-1900";
  const std::string second = "            8 Alexander Fred SAXE-COBURG-GOTHA   1840-";
  const size_t best = report.find(first);
  ASSERT_NE(best, std::string::npos) << report;
  EXPECT_EQ(report.find(second, best), report.find('\n', best) + 1) << report;
  const size_t next = report.find("   65     4 John SMYTHE", best);
  ASSERT_NE(next, std::string::npos) << report;
  EXPECT_NE(report.find("          5 John SMITH", next), std::string::npos) << report;
  EXPECT_EQ(report.find("     1 John SMITH"), std::string::npos) << report;
}

TEST(ToolsMenuTest, RelationshipWindow) {
  TempDir dir;
  build(dir.path());
  auto r = run_kledg(dir.path(), kRelate + "3{Enter}2{Enter}");
  EXPECT_NE(r.screen.find("HOW ARE THEY RELATED?"), std::string::npos) << r.screen;
  EXPECT_NE(r.screen.find("Kid SMITH is Mary JONES's son"), std::string::npos) << r.screen;
}

// Sixteen generations of one line: the answer is longer than the box is wide and the path
// longer than it is high.
TEST(ToolsMenuTest, RelationshipWindowWrapsAndScrolls) {
  TempDir dir;
  {
    DiskDataSet disk(dir.path());
    auto& f = disk.build();
    int parent = f.person("WOLFESCHLEGEL", "Hubert Blaine", "M");
    for (int g = 1; g <= 16; ++g) {
      int child = f.person("WOLFESCHLEGEL", "Son " + std::to_string(g), "M");
      f.marry(parent, 0, {child});
      parent = child;
    }
    disk.save();
  }
  const std::string ask = kRelate + "17{Enter}1{Enter}";
  auto first = run_kledg(dir.path(), ask);
  // The sentence goes on at the next line, inside the box.
  const std::string words = "Son 16 WOLFESCHLEGEL is Hubert Blaine WOLFESCHLEGEL's " + [] {
    std::string g;
    for (int i = 0; i < 14; ++i) g += "great-";
    return g;
  }() + "grandson";
  std::string shown;
  int sentence_row = 0;
  for (int row = 1; row <= 25; ++row) {
    std::string line = testing::screen_line(first.screen, row);
    if (line.find("Son 16 WOLFESCHLEGEL is") != std::string::npos) sentence_row = row;
  }
  ASSERT_GT(sentence_row, 0) << first.screen;
  for (int row = sentence_row; row < sentence_row + 3; ++row) {
    std::string line = testing::screen_line(first.screen, row);
    // Between the frame's sides (columns 3 to 78 of the centred box), without the frame.
    std::string inside = line.substr(line.find("\u2551") + 3);
    inside = inside.substr(0, inside.find("\u2551"));
    size_t from = inside.find_first_not_of(' ');
    size_t to = inside.find_last_not_of(' ');
    if (from == std::string::npos) break;
    const bool joined = shown.empty() || shown.back() == '-';
    shown += (joined ? "" : " ") + inside.substr(from, to - from + 1);
  }
  EXPECT_NE(shown.find(words), std::string::npos) << first.screen;
  // The path begins with the first and goes on below: the last line is not yet shown.
  EXPECT_NE(first.screen.find("17 Son 16 WOLFESCHLEGEL"), std::string::npos);
  EXPECT_EQ(first.screen.find(" 1 Hubert Blaine"), std::string::npos) << first.screen;
  EXPECT_NE(first.screen.find("PgUp/PgDn-More lines"), std::string::npos) << first.screen;
  auto end = run_kledg(dir.path(), ask + "{End}");
  EXPECT_NE(end.screen.find("  1 Hubert Blaine WOLFESCHLEGEL"), std::string::npos) << end.screen;
  auto down = run_kledg(dir.path(), ask + "{PgDn}{PgDn}{PgDn}{PgUp}{PgUp}{PgUp}");
  EXPECT_EQ(down.screen, first.screen);
}

}  // namespace
}  // namespace kledg
