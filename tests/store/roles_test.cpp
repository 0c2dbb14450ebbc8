// Who may be whose ancestor: the walk up through the parents' marriages reaches every record,
// the file's last one too, and ends on data that already holds a cycle.

#include "store/roles.h"

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "support/fixture.h"

namespace kledg {
namespace {

TEST(RolesTest, AncestorsAreFoundThroughEveryRecordTheLastOneToo) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder b(d);
  const int kid = b.person("SMITH", "Kit", "F");
  const int grandpa = b.person("SMITH", "Old", "M");
  const int stranger = b.person("BROWN", "Sam", "M");
  // The father is the file's last record: the way from Kit to her grandfather goes through it.
  const int father = b.person("SMITH", "John", "M");
  ASSERT_EQ(father, d.ind.count());
  b.marry(father, 0, {kid});
  b.marry(grandpa, 0, {father});
  struct Case {
    int ancestor, rin;
    bool expected;
  } cases[] = {
      {kid, kid, true},        {father, kid, true},  {grandpa, kid, true},
      {grandpa, father, true}, {kid, father, false}, {kid, grandpa, false},
      {stranger, kid, false},  {0, kid, false},      {father, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ancestor) + " of " + std::to_string(c.rin));
    EXPECT_EQ(is_ancestor_or_self(d, c.ancestor, c.rin), c.expected);
  }
  // A cycle already in the data (the grandfather made Kit's child) ends the walk.
  b.marry(0, kid, {grandpa});
  EXPECT_FALSE(is_ancestor_or_self(d, stranger, kid));
  EXPECT_TRUE(is_ancestor_or_self(d, kid, grandpa));
}

}  // namespace
}  // namespace kledg
