// Individuals left with no name and no link are reported, and the repair deletes the ones that
// hold nothing and names the others "?^"; a blank name that something links is no orphan.

#include "store/check_orphans.h"

#include <gtest/gtest.h>

#include "store/check.h"
#include "store/numbering.h"
#include "store/repair.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg {
namespace {

TEST(CheckOrphansTest, BlankUnlinkedIndividualsAreReportedAndRepaired) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder b(d);
  int john = b.person("SMITH", "John", "M");
  int empty = new_individual(d.ind);  // as an editor creates it on opening
  int typed = new_individual(d.ind);
  IND t = d.ind.at(typed);
  t.OCCUP = "Weaver";
  d.ind.put(typed, t);
  int blank_spouse = b.person("", "", "F");
  int blank_child = b.person("", "", "");
  b.marry(john, blank_spouse, {blank_child});
  for (int rin : {blank_spouse, blank_child}) {
    IND i = d.ind.at(rin);
    i.NAME = "";
    d.ind.put(rin, i);
  }
  int unnamed = b.person("?", "", "");  // "?^": named as a blank name is stored

  std::vector<std::string> want = {
      "individual " + std::to_string(empty) + ": no name and no links",
      "individual " + std::to_string(typed) + ": no name and no links",
  };
  EXPECT_EQ(check_data_set(d), want);

  std::vector<std::string> changes = repair_data_set(d);
  EXPECT_EQ(changes.size(), 2u) << ::testing::PrintToString(changes);
  EXPECT_TRUE(is_deleted(d.ind.at(empty)));
  EXPECT_EQ(d.ind.at(typed).NAME.clip(), "?^");
  EXPECT_EQ(d.ind.at(typed).OCCUP.clip(), "Weaver");
  EXPECT_EQ(d.ind.at(unnamed).NAME.clip(), "?^");
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  // The deleted one is what the next new individual takes.
  EXPECT_EQ(new_individual(d.ind), empty);
}

// The file's last record is looked at like any other.
TEST(CheckOrphansTest, AnOrphanThatIsTheFilesLastRecordIsFound) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder b(d);
  b.marry(b.person("SMITH", "John", "M"), b.person("JONES", "Mary", "F"));
  const int last = new_individual(d.ind);
  ASSERT_EQ(last, d.ind.count());
  EXPECT_EQ(check_data_set(d), std::vector<std::string>{"individual " + std::to_string(last) +
                                                        ": no name and no links"});
  EXPECT_EQ(repair_data_set(d).size(), 1u);
  EXPECT_TRUE(is_deleted(d.ind.at(last)));
}

}  // namespace
}  // namespace kledg
