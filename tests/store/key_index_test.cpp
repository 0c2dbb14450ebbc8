// The block-structured key against a plain sorted reference, through enough inserts and
// erases to split and empty many blocks.

#include "store/key_index.h"

#include <gtest/gtest.h>

#include <set>

namespace kledg {
namespace {

void expect_same(const KeyIndex& key, const std::set<KeyIndex::Entry>& ref) {
  ASSERT_EQ(key.size(), static_cast<int>(ref.size()));
  int ord = 1;
  for (const auto& e : ref) {
    ASSERT_EQ(key.at(ord), e) << "ordinal " << ord;
    ASSERT_EQ(key.ordinal(e.first, e.second), ord);
    ++ord;
  }
}

TEST(KeyIndexTest, MatchesASortedReferenceThroughInsertsAndErases) {
  KeyIndex key;
  std::set<KeyIndex::Entry> ref;
  uint32_t r = 12345;
  auto next = [&r] { return (r = r * 1103515245u + 12345u) >> 16; };
  for (int step = 0; step < 6000; ++step) {
    std::string value = number_key(static_cast<int>(next() % 300));  // many equal values
    int n = static_cast<int>(next() % 3000) + 1;
    if (next() % 3 == 0 && !ref.empty()) {
      auto it = ref.lower_bound({value, n});
      if (it == ref.end()) it = ref.begin();
      key.erase(it->first, it->second);
      ref.erase(it);
    } else if (ref.insert({value, n}).second) {
      key.insert(value, n);
    }
  }
  expect_same(key, ref);
  // Lower bounds agree for present and absent values.
  for (int v = -1; v <= 301; v += 7) {
    std::string value = number_key(v);
    int expected = static_cast<int>(std::distance(ref.begin(), ref.lower_bound({value, 0}))) + 1;
    EXPECT_EQ(key.lower_bound(value), expected) << v;
  }
  // Erasing everything leaves an empty key that still answers.
  for (const auto& e : ref) key.erase(e.first, e.second);
  EXPECT_EQ(key.size(), 0);
  EXPECT_EQ(key.lower_bound("A"), 1);
  EXPECT_EQ(key.ordinal("A", 1), 0);
  key.insert("A", 1);
  EXPECT_EQ(key.ordinal("A", 1), 1);
}

TEST(KeyIndexTest, AssignSortsAndKeepsEqualValuesInRecordOrder) {
  KeyIndex key;
  std::vector<KeyIndex::Entry> entries;
  for (int n = 1000; n >= 1; --n) entries.emplace_back(n % 2 ? "SMITH" : "JONES", n);
  key.assign(entries);
  ASSERT_EQ(key.size(), 1000);
  EXPECT_EQ(key.at(1), KeyIndex::Entry("JONES", 2));
  EXPECT_EQ(key.at(500), KeyIndex::Entry("JONES", 1000));
  EXPECT_EQ(key.at(501), KeyIndex::Entry("SMITH", 1));
  EXPECT_EQ(key.lower_bound("SMI"), 501);
  EXPECT_EQ(key.lower_bound("SMITH"), 501);
  EXPECT_EQ(key.lower_bound("ZZ"), 1001);
  // Erasing an entry that is not there changes nothing.
  key.erase("SMITH", 2);
  EXPECT_EQ(key.size(), 1000);
}

}  // namespace
}  // namespace kledg
