// PgDn in the name search and the address book goes on by place in the key order: a second
// person or entry of the last row's name, and longer names that start with it, are shown.
// Through the real program on key scripts.

#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg;
using testing::screen_line;
using testing::TempDir;

TEST(PagingTest, NameSearchPageDownShowsTheSecondOfAName) {
  TempDir dir;
  DiskDataSet d(dir.path());
  for (int n = 1; n <= 9; ++n) d.build().person("A0" + std::to_string(n), "X", "M");
  d.build().person("SMITH", "John", "M");    // 10, the last row of the first page
  d.build().person("SMITH", "John", "M");    // 11
  d.build().person("SMITH", "Johnny", "M");  // 12
  d.save();
  for (const auto& [keys, rin] :
       {std::pair{"N{PgDn}{Enter}", "   11"}, std::pair{"N{PgDn}{Down}{Enter}", "   12"}}) {
    SCOPED_TRACE(keys);
    auto r = run_kledg(dir.path(), keys);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(screen_line(r.screen, 10).substr(47, 5), rin) << r.screen;
  }
}

TEST(PagingTest, AddressBookPageDownShowsTheSecondOfAName) {
  TempDir dir;
  DiskDataSet d(dir.path());
  auto add = [&](const std::string& name, const std::string& street) {
    ADD entry;
    entry.NAME = name;
    entry.ADD1 = street;
    d.data().add.add(entry);
  };
  for (int n = 1; n <= 9; ++n) add("A0" + std::to_string(n) + "^X", "Street " + std::to_string(n));
  add("SMITH^Sarah", "2 Elm St");  // the last row of the first page
  add("SMITH^Sarah", "9 Oak Rd");  // the first of the second
  add("SMITH^Sarahjane", "4 Ash Ln");
  d.save();
  // Edit Addresses, PgDn, and Enter edits the entry under the bar.
  for (const auto& [keys, street] :
       {std::pair{"{F7}{Down}{Enter}{PgDn}{Enter}", "9 Oak Rd"},
        std::pair{"{F7}{Down}{Enter}{PgDn}{Down}{Enter}", "4 Ash Ln"}}) {
    SCOPED_TRACE(keys);
    auto r = run_kledg(dir.path(), keys);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.screen.find(street), std::string::npos) << r.screen;
    EXPECT_NE(r.screen.find("EDIT ADDRESS"), std::string::npos) << r.screen;
  }
}

}  // namespace
}  // namespace kledg
