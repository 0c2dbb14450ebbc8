// Choosing a child of the family group on display.

#include <gtest/gtest.h>

#include <string>

#include "core/family.h"
#include "linking/linking_test_util.h"
#include "linking/namesearch.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;

// John SMITH (RIN 1) and Mary JONES (RIN 2) with n children, loaded as the family group.
void make_family(const std::string& dir, int children) {
  DiskDataSet d(dir);
  auto& b = d.build();
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  for (int c = 1; c <= children; ++c) b.person("SMITH", "Child" + std::to_string(c), "F");
  if (children > 0) {
    b.marry_with(john, mary, 3, children);
  } else {
    b.marry(john, mary);
  }
  d.save();
}

void load(Session& s) {
  s.app->clear_family();
  LOADFAMILY(*s.app, 1, 1);
}

TEST(ChooseChildTest, EnterReturnsTheTablePosition) {
  const struct {
    int children;
    const char* keys;
    int position;
  } cases[] = {
      {3, "{Enter}", 5},
      {3, "{Down}{Down}{Enter}", 7},
      {3, "{Down}{Down}{Down}{Down}{Enter}", 7},  // the bar stays on the children
      {3, "{End}{Up}{Enter}", 6},
      {3, "{PgDn}{Enter}", 5},  // ten or fewer children: no second page
      {3, "{Esc}", 0},
      {10, "{PgDn}{End}{Enter}", 14},
      {13, "{PgDn}{Enter}", 15},
      {13, "{PgDn}{Down}{Down}{Enter}", 17},
      {13, "{PgDn}{Down}{Down}{Down}{Down}{Enter}", 17},
      {13, "{PgDn}{PgDn}{Enter}", 15},
      {13, "{Down}{PgDn}{PgUp}{Enter}", 5},
      {13, "{PgUp}{Enter}", 5},
      {20, "{PgDn}{End}{Enter}", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.children) + " children, " + c.keys);
    TempDir dir;
    make_family(dir.path(), c.children);
    Session s(dir.path(), c.keys);
    load(s);
    EXPECT_EQ(CHCHILD(*s.app), c.position);
  }
}

TEST(ChooseChildTest, Pages) {
  TempDir dir;
  make_family(dir.path(), 13);
  {
    Session s(dir.path(), "{Down}");
    load(s);
    CHCHILD(*s.app);
    testing::expect_golden("linking/chchild_page1.txt", s.screen());
  }
  Session s(dir.path(), "{PgDn}");
  load(s);
  CHCHILD(*s.app);
  testing::expect_golden("linking/chchild_page2.txt", s.screen());
}

TEST(ChooseChildTest, NoChildrenAvailable) {
  TempDir dir;
  make_family(dir.path(), 0);
  Session s(dir.path(), "x");
  load(s);
  EXPECT_EQ(CHCHILD(*s.app), 0);
  EXPECT_EQ(s.keys_left(), 0u);  // one key closes the message and the list
  testing::expect_golden("linking/chchild_none.txt", s.screen());
}

}  // namespace
}  // namespace kledg
