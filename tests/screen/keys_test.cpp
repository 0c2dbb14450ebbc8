/*
 * Pins down how keys compare and how they are named. Letter case is folded for Alt and Ctrl keys
 * but kept for plain characters, and Alt-M is the same key as Ctrl-M, a rule that runs through
 * equality, the list of Alt keys and the names.
 */
#include "screen/keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen_test_util.h"

namespace kledg {
namespace {

TEST(Keys, AltMIsCtrlM) {
  EXPECT_EQ(Key::alt('M'), Key::ctrl('M'));
  EXPECT_EQ(Key::alt('m'), Key::ctrl('M'));
  EXPECT_TRUE(Key::alt('m').is_ctrl('M'));
  EXPECT_EQ(Key::alt('f'), (Key{KeyCode::kAlt, 'F'}));
  EXPECT_EQ(Key::ctrl('x'), (Key{KeyCode::kCtrl, 'X'}));
  EXPECT_NE(Key::alt('F'), Key::ctrl('F'));
  std::vector<Key> alts = all_alt_keys();
  // 26 letters less M leave 25 Alt keys.
  EXPECT_EQ(std::count(alts.begin(), alts.end(), Key::ctrl('M')), 0);
  EXPECT_EQ(alts.size(), 25u);
}

TEST(Keys, FunctionKeys) {
  for (int n = 1; n <= 10; ++n) {
    Key k = Key::fn(n);
    EXPECT_TRUE(k.is_fn(n));
    // The wrong number tried is 1, or 2 when n is 1, so a test that accepted any function key
    // would fail.
    EXPECT_FALSE(k.is_fn(n == 1 ? 2 : 1));
    EXPECT_EQ(k.fn_number(), n);
  }
  // Numbers outside 1 to 10 give the empty key, and fn_number() gives 0 for a key that is no
  // function key.
  EXPECT_EQ(Key::fn(0), Key{});
  EXPECT_EQ(Key::fn(11), Key{});
  EXPECT_FALSE(Key::of(KeyCode::kEnter).is_fn(1));
  EXPECT_EQ(Key::of(KeyCode::kEnter).fn_number(), 0);
}

TEST(Keys, EqualityLooksAtTheCharacter) {
  EXPECT_EQ(Key::character('a'), Key::character('a'));
  EXPECT_NE(Key::character('a'), Key::character('A'));
  EXPECT_TRUE(Key::character('S').is_char('S'));
  EXPECT_FALSE(Key::alt('S').is_char('S'));
  EXPECT_TRUE(Key::of(KeyCode::kPgDn).is(KeyCode::kPgDn));
}

TEST(Keys, Names) {
  struct Case {
    Key key;
    const char* name;
  };
  // Character codes are code page 437 bytes while names are UTF-8, so 0x82 becomes é.
  const Case cases[] = {
      {Key::of(KeyCode::kEnter), "Enter"},
      {Key::of(KeyCode::kEsc), "Esc"},
      {Key::of(KeyCode::kBackTab), "BackTab"},
      {Key::of(KeyCode::kBackspace), "Bksp"},
      {Key::of(KeyCode::kPgDn), "PgDn"},
      {Key::of(KeyCode::kDel), "Del"},
      {Key::fn(1), "F1"},
      {Key::fn(10), "F10"},
      {Key::alt('f'), "Alt-F"},
      {Key::ctrl('X'), "Ctrl-X"},
      {Key::alt('M'), "Ctrl-M"},
      {Key::character('s'), "s"},
      {Key::character(0x82), "é"},
      {Key::character(0xC9), "╔"},
      {Key{}, "None"},
  };
  for (const Case& c : cases) EXPECT_EQ(key_name(c.key), c.name);
}

}  // namespace
}  // namespace kledg
