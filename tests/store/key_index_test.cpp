// The block-structured key against a plain sorted reference, through enough inserts and
// erases to split and empty many blocks.

#include "store/key_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

// Values from a few bytes chosen to fall on the edges of the bulk sort: NUL (so a value and
// the same value with NULs after it look alike in a zero-padded prefix), bytes >= 0x80 (which
// order as unsigned), and a long shared start, so that many values agree in their first 16
// bytes or end just before, at or after them.
std::vector<std::string> edge_values(uint32_t seed, int count) {
  const char bytes[] = {'\0', '\x01', 'A', '\x7f', '\x80', '\xff'};
  const std::string shared = "KOWALSKI-NOWAK\x01MA";  // 17 bytes
  std::vector<std::string> out;
  uint32_t r = seed;
  auto next = [&r] { return (r = r * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < count; ++i) {
    std::string v = shared.substr(0, next() % (shared.size() + 1));
    int more = static_cast<int>(next() % 4);
    for (int k = 0; k < more; ++k) v += bytes[next() % sizeof bytes];
    out.push_back(v);
  }
  return out;
}

// Number keys of values across the whole range, most of them many times over.
std::vector<std::string> many_number_keys(int count) {
  std::vector<std::string> out;
  uint32_t r = 3;
  for (int i = 0; i < count; ++i) {
    r = r * 1103515245u + 12345u;
    int value = i % 5 == 0 ? static_cast<int>(r >> 16) - 32768 : static_cast<int>(r >> 16) % 400;
    out.push_back(number_key(value));
  }
  return out;
}

// Entries for the values with record numbers 1..size in a shuffled order, so equal values do
// not arrive in record order.
std::vector<KeyIndex::Entry> numbered(const std::vector<std::string>& values, uint32_t seed) {
  std::vector<int> numbers(values.size());
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i) + 1;
  uint32_t r = seed;
  for (size_t i = numbers.size(); i > 1; --i) {
    r = r * 1103515245u + 12345u;
    std::swap(numbers[i - 1], numbers[(r >> 16) % i]);
  }
  std::vector<KeyIndex::Entry> out;
  for (size_t i = 0; i < values.size(); ++i) out.emplace_back(values[i], numbers[i]);
  return out;
}

TEST(KeyIndexTest, BulkBuildsMatchASortedReference) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
  } cases[] = {
      {"edge bytes and a long shared start", edge_values(99, 3000)},
      // Enough entries that the bulk sort groups them by their first two bytes first.
      {"many values with edge bytes", edge_values(7, 5000)},
      {"many number keys", many_number_keys(4500)},
      {"empty values, and values that are each other's start",
       {"", "A", "", std::string("A\0", 2), "AB", std::string("A\0\0", 3), "", "A", "AB",
        std::string(16, 'Z'), std::string(17, 'Z'), std::string(15, 'Z'), std::string(16, 'Z')}},
      {"values agreeing in their first 16 bytes",
       {"SMITHERINGTON^Alexander", "SMITHERINGTON^Alexandra", "SMITHERINGTON^Alex",
        "SMITHERINGTON^Alexander", "SMITHERINGTON^Al\x81", "SMITHERINGTON^Al"}},
      {"number keys",
       {number_key(305), number_key(-32768), number_key(0), number_key(305), number_key(32767),
        number_key(-1), number_key(255), number_key(256)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<KeyIndex::Entry> entries = numbered(c.values, 5);
    std::set<KeyIndex::Entry> ref(entries.begin(), entries.end());

    KeyIndex assigned;
    assigned.assign(entries);
    expect_same(assigned, ref);

    // Half in one at a time, the rest in bulk: merged as single inserts would leave them.
    KeyIndex merged;
    size_t half = entries.size() / 2;
    for (size_t i = 0; i < half; ++i) merged.insert(entries[i].first, entries[i].second);
    merged.insert_all(std::vector<KeyIndex::Entry>(entries.begin() + half, entries.end()));
    expect_same(merged, ref);

    for (const std::string& v : c.values) {
      int expected = static_cast<int>(std::distance(ref.begin(), ref.lower_bound({v, 0}))) + 1;
      EXPECT_EQ(assigned.lower_bound(v), expected);
      EXPECT_EQ(merged.lower_bound(v), expected);
    }
  }
}

}  // namespace
}  // namespace kledg
