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
const std::string kMerge = "{F8}{Down}{Down}{Down}{Down}{Enter}";
const std::string kDuplicates = "{F8}{Down}{Down}{Down}{Down}{Down}{Enter}";
const std::string kRelate = "{F8}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}";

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
  f.person("SMITH", "John", "M", "06 MAR 1850");
  f.person("SMITH", "Jon", "?");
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
  EXPECT_NE(undone.screen.find("Undone: individual 1 SMITH^John"), std::string::npos)
      << undone.screen;
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), before);
  run_kledg(dir.path(), kRedo);
  EXPECT_EQ(read_file(dir.path() + "individ.dat"), after);
}

TEST(ToolsMenuTest, MergeWindowKeepsTheChosenValues) {
  TempDir dir;
  build(dir.path());
  // Keep 1, merge 4: the surname row is taken from the second with Right; the birth and the
  // occupation come by default (only the second has them); F9 and Y merge.
  auto shown = run_kledg(dir.path(), kMerge + "1{Enter}4{Enter}");
  EXPECT_NE(shown.screen.find("MERGE INDIVIDUALS"), std::string::npos) << shown.screen;
  EXPECT_NE(shown.screen.find("SMYTHE^John"), std::string::npos) << shown.screen;
  auto r = run_kledg(dir.path(), kMerge + "1{Enter}4{Enter}{Right}{F9}y");
  EXPECT_NE(r.screen.find("Merged RIN 4 into RIN 1"), std::string::npos) << r.screen;
  std::vector<std::string> problems;
  IND john = person(dir.path(), 1, &problems);
  EXPECT_EQ(problems, std::vector<std::string>());
  EXPECT_EQ(john.NAME.clip(), "SMYTHE^John");
  EXPECT_EQ(john.OCCUP.clip(), "Miller");
  EXPECT_EQ(john.BIRTHDATE.clip(), "05 MAR 1850");
  EXPECT_TRUE(is_deleted(person(dir.path(), 4)));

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
  // John SMITH 1 (no year) with both others; the two born in 1850 score highest.
  const size_t best = report.find("    4 John SMYTHE");
  ASSERT_NE(best, std::string::npos) << report;
  EXPECT_NE(report.find("    5 John SMITH"), std::string::npos) << report;
}

TEST(ToolsMenuTest, RelationshipWindow) {
  TempDir dir;
  build(dir.path());
  auto r = run_kledg(dir.path(), kRelate + "3{Enter}2{Enter}");
  EXPECT_NE(r.screen.find("HOW ARE THEY RELATED?"), std::string::npos) << r.screen;
  EXPECT_NE(r.screen.find("Kid SMITH is Mary JONES's son"), std::string::npos) << r.screen;
}

}  // namespace
}  // namespace kledg
