// The import's index of numbers by text: every text added is found with its own number, a text
// that is there already is refused, and texts that agree in their first bytes, their size or
// their hash are kept apart, also as the index grows.

#include "gedcom/view_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kledg {
namespace {

using namespace std::string_literals;

// Texts of 0, 7, 8, 9 and 40 bytes; several share their first 8 bytes, and some differ from
// another only in their size or in a zero byte.
const std::vector<std::string> kTexts = {
    "",
    "I1",
    "ABCDEFG",
    "ABCDEFGH",
    "ABCDEFGHI",
    "ABCDEFGHJ",
    "ABCDEFGH\0"s,
    "ABCDEFG\0"s,
    "I1\0"s,
    "0123456789012345678901234567890123456789",
    "0123456789012345678901234567890123456788",
    "01234567X9012345678901234567890123456789",
    "012345678901234567890123456789012345678",
    std::string(70000, 'x'),
    std::string(70001, 'x'),
};

TEST(ViewIndexTest, FindsEachTextByItsOwnNumberAndRefusesDuplicates) {
  for (size_t expected : {size_t{0}, kTexts.size()}) {
    SCOPED_TRACE("room for " + std::to_string(expected));
    ViewIndex index(expected);
    for (size_t i = 0; i < kTexts.size(); ++i) {
      EXPECT_EQ(index.find(kTexts[i]), -1) << i;
      EXPECT_TRUE(index.add(kTexts[i], static_cast<int>(i))) << i;
    }
    for (size_t i = 0; i < kTexts.size(); ++i) {
      // A copy elsewhere in memory: the index compares the bytes, not where they are.
      const std::string copy = kTexts[i];
      EXPECT_EQ(index.find(copy), static_cast<int>(i)) << i;
      EXPECT_FALSE(index.add(copy, 100)) << i;
      EXPECT_EQ(index.find(copy), static_cast<int>(i)) << i;
    }
    for (const std::string& missing :
         {"I"s, "I12"s, "ABCDEF"s, "ABCDEFGHIJ"s, "ABCDEFGH\0\0"s, "\0"s, std::string(69999, 'x'),
          "0123456789012345678901234567890123456789X"s}) {
      EXPECT_EQ(index.find(missing), -1) << missing.size();
    }
  }
}

// Each pair agrees, under the index's hash, in the bits that pick a slot of a new index and in
// the hash bits the slot keeps, so only the sizes or the bytes past the first 8 tell them apart.
TEST(ViewIndexTest, TextsWhoseHashesAgreeAreKeptApart) {
  const struct {
    std::string a, b;
  } pairs[] = {
      {"ISIB", "ISIB\0"s},  // one head, two sizes
      {"ABCDEFGH00000000000000000000000000001138", "ABCDEFGH00000000000000000000000000001201"},
      {std::string(66134, 'x'), std::string(67222, 'x')},  // both past the size a slot holds
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.a.substr(0, 40));
    ViewIndex index;
    ASSERT_TRUE(index.add(p.a, 1));
    EXPECT_EQ(index.find(p.b), -1);
    ASSERT_TRUE(index.add(p.b, 2));
    EXPECT_EQ(index.find(p.a), 1);
    EXPECT_EQ(index.find(p.b), 2);
  }
}

TEST(ViewIndexTest, GrowsWithoutLosingATextOrMixingTwo) {
  // Identifiers as files write them, and place names that share long beginnings.
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) texts.push_back("I" + std::to_string(i));
  for (int i = 0; i < 5000; ++i)
    texts.push_back("Salt Lake City, Salt Lake, Utah " + std::to_string(i));
  for (int i = 0; i < 3000; ++i) texts.push_back("@F" + std::to_string(i) + "@");
  // Some come again: the later ones are refused and leave the first number.
  for (int i = 0; i < 1000; ++i) texts.push_back("I" + std::to_string(i * 7));
  ViewIndex index;
  std::map<std::string, int> first;
  for (size_t i = 0; i < texts.size(); ++i) {
    bool added = first.emplace(texts[i], static_cast<int>(i)).second;
    ASSERT_EQ(index.add(texts[i], static_cast<int>(i)), added) << texts[i];
  }
  for (const auto& [text, number] : first) ASSERT_EQ(index.find(text), number) << text;
  for (int i = 20000; i < 20100; ++i) EXPECT_EQ(index.find("I" + std::to_string(i)), -1);
  EXPECT_EQ(index.find("Salt Lake City, Salt Lake, Utah "), -1);
}

}  // namespace
}  // namespace kledg
