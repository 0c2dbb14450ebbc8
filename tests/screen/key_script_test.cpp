#include <gtest/gtest.h>

#include "screen/script_terminal.h"
#include "screen_test_util.h"

namespace kledg {
namespace {

std::vector<ScriptKey> parse_ok(std::string_view script) {
  std::vector<ScriptKey> keys;
  std::string error;
  EXPECT_TRUE(ScriptTerminal::parse_key_script(script, &keys, &error)) << script << ": " << error;
  return keys;
}

// The keys of a script that has no busy keys.
std::vector<Key> keys_of(std::string_view script) {
  std::vector<Key> keys;
  for (const ScriptKey& k : parse_ok(script)) {
    EXPECT_FALSE(k.busy) << script;
    keys.push_back(k.key);
  }
  return keys;
}

TEST(KeyScript, EveryKeyName) {
  struct Case {
    const char* name;
    Key key;
  };
  std::vector<Case> cases = {
      {"{Enter}", Key::of(KeyCode::kEnter)},    {"{Esc}", Key::of(KeyCode::kEsc)},
      {"{Tab}", Key::of(KeyCode::kTab)},        {"{BackTab}", Key::of(KeyCode::kBackTab)},
      {"{Bksp}", Key::of(KeyCode::kBackspace)}, {"{Up}", Key::of(KeyCode::kUp)},
      {"{Down}", Key::of(KeyCode::kDown)},      {"{Left}", Key::of(KeyCode::kLeft)},
      {"{Right}", Key::of(KeyCode::kRight)},    {"{PgUp}", Key::of(KeyCode::kPgUp)},
      {"{PgDn}", Key::of(KeyCode::kPgDn)},      {"{Home}", Key::of(KeyCode::kHome)},
      {"{End}", Key::of(KeyCode::kEnd)},        {"{Ins}", Key::of(KeyCode::kIns)},
      {"{Del}", Key::of(KeyCode::kDel)},
  };
  std::vector<std::string> names;  // keeps the built names alive
  names.reserve(10 + 26 * 2);
  for (int n = 1; n <= 10; ++n) {
    names.push_back("{F" + std::to_string(n) + "}");
    cases.push_back({names.back().c_str(), Key::fn(n)});
  }
  for (char c = 'A'; c <= 'Z'; ++c) {
    names.push_back(std::string("{Alt-") + c + "}");
    cases.push_back({names.back().c_str(), Key::alt(c)});
    names.push_back(std::string("{Ctrl-") + c + "}");
    cases.push_back({names.back().c_str(), Key::ctrl(c)});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(keys_of(c.name), std::vector<Key>{c.key}) << c.name;
  }
  EXPECT_EQ(keys_of("{Alt-M}"), std::vector<Key>{Key::ctrl('M')});
}

TEST(KeyScript, NamesIgnoreCase) {
  EXPECT_EQ(
      keys_of("{enter}{ESC}{pgdn}{alt-f}{ctrl-x}{f10}"),
      (std::vector<Key>{Key::of(KeyCode::kEnter), Key::of(KeyCode::kEsc), Key::of(KeyCode::kPgDn),
                        Key::alt('F'), Key::ctrl('X'), Key::fn(10)}));
}

TEST(KeyScript, CharactersStandForThemselves) {
  EXPECT_EQ(keys_of("aZ 9"), (std::vector<Key>{Key::character('a'), Key::character('Z'),
                                               Key::character(' '), Key::character('9')}));
  EXPECT_EQ(keys_of("é╔"), (std::vector<Key>{Key::character(0x82), Key::character(0xC9)}));
  EXPECT_EQ(keys_of("a{{b}"), (std::vector<Key>{Key::character('a'), Key::character('{'),
                                                Key::character('b'), Key::character('}')}));
  EXPECT_EQ(keys_of("{{Enter}"),
            (std::vector<Key>{Key::character('{'), Key::character('E'), Key::character('n'),
                              Key::character('t'), Key::character('e'), Key::character('r'),
                              Key::character('}')}));
  // A keys file may be split over lines; a tab is the Tab key.
  EXPECT_EQ(keys_of("a\nb\r\n\t"),
            (std::vector<Key>{Key::character('a'), Key::character('b'), Key::of(KeyCode::kTab)}));
  EXPECT_TRUE(keys_of("").empty());
}

TEST(KeyScript, BusyKeys) {
  std::vector<ScriptKey> keys = parse_ok("{!S}x{!Esc}{Enter}{!s}{!é}");
  EXPECT_EQ(keys, (std::vector<ScriptKey>{{Key::character('S'), true},
                                          {Key::character('x'), false},
                                          {Key::of(KeyCode::kEsc), true},
                                          {Key::of(KeyCode::kEnter), false},
                                          {Key::character('s'), true},
                                          {Key::character(0x82), true}}));
}

// A script types any character as a terminal does: a letter code page 437 lacks arrives as
// its stand-in, marked with what was typed; one with no stand-in is a key the terminal beeps
// at (it reaches no procedure).
TEST(KeyScript, CharactersOutsideTheCodePageAreTypedAsATerminalTypesThem) {
  std::vector<ScriptKey> keys = parse_ok("ŁŚ{ś}{!Ł}€{!€}é");
  ASSERT_EQ(keys.size(), 7u);
  const struct {
    KeyCode code;
    uint8_t ch;
    char32_t typed;
    bool busy;
  } want[] = {
      {KeyCode::kChar, 'L', U'Ł', false}, {KeyCode::kChar, 'S', U'Ś', false},
      {KeyCode::kChar, 's', U'ś', false}, {KeyCode::kChar, 'L', U'Ł', true},
      {KeyCode::kNone, 0, U'€', false},   {KeyCode::kNone, 0, U'€', true},
      {KeyCode::kChar, 0x82, 0, false},
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(keys[i].key.code, want[i].code);
    EXPECT_EQ(keys[i].key.ch, want[i].ch);
    EXPECT_EQ(keys[i].key.typed, want[i].typed);
    EXPECT_EQ(keys[i].busy, want[i].busy);
  }
}

TEST(KeyScript, UntypableCharactersBeepAndTheStandInIsNoticedOnce) {
  std::vector<ScriptKey> keys = parse_ok("€Ł{!€}{!S}x");
  ScriptTerminal term(keys);
  Screen screen;
  screen.put(25, 1, "legend", kNormalAttr);
  // The euro is beeped at and passed over; the next key is the stand-in L.
  EXPECT_EQ(term.read_key(screen), Key::character('L'));
  EXPECT_EQ(term.beeps(), 1);
  EXPECT_EQ(term.last_screen().row_text(25).substr(0, 6), "legend");
  // The busy euro is passed over too, then the busy S is taken.
  EXPECT_EQ(term.poll_key(), Key::character('S'));
  EXPECT_EQ(term.beeps(), 2);
  // The wait after the stand-in shows the notice in place of the bottom row...
  EXPECT_EQ(term.read_key(screen), Key::character('x'));
  EXPECT_NE(term.last_screen().row_text(25).find("Typed as \"L\""), std::string::npos)
      << term.last_screen().row_text(25);
  // ... and the wait after that the screen as drawn.
  term.read_key(screen);
  EXPECT_EQ(term.last_screen().row_text(25).substr(0, 6), "legend");
}

TEST(KeyScript, ErrorsNameTheText) {
  struct Case {
    const char* script;
    const char* named;
  };
  const Case cases[] = {
      {"ab{Foo}cd", "{Foo}"}, {"{Enter", "{Enter"}, {"{}", "{}"},
      {"{!}", "{!}"},         {"{F11}", "{F11}"},   {"{Alt-1}", "{Alt-1}"},
      {"{Ctrl-}", "{Ctrl-}"}, {"{! S}", "{! S}"},   {"x\x01", "\x01"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptKey> keys;
    std::string error;
    EXPECT_FALSE(ScriptTerminal::parse_key_script(c.script, &keys, &error)) << c.script;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.script << " gave: " << error;
  }
  std::vector<ScriptKey> keys;
  std::string error;
  EXPECT_FALSE(ScriptTerminal::parse_key_script("ok\xC3", &keys, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kledg
