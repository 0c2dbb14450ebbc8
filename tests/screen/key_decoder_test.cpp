/*
 * Feeds the key decoder bytes, named keys and timeouts and compares the keys that come out. The
 * decoder holds bytes back while they could still be the start of something longer, so the tests
 * turn on when a key is released as well as on which key it is. Each step goes in by feed or
 * timeout, which return false when input is refused, and finished keys are then fetched with next
 * until none is left. The last test covers the separate table that turns curses codes into named
 * keys.
 */
#include "screen/key_decoder.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "screen/curses_terminal.h"
#include "screen_test_util.h"

// Only for the key code numbers; macros off so nothing clashes with the test's names.
#define NCURSES_NOMACROS
#include <curses.h>

namespace kledg {
namespace {

// Stands for the moment when no further input came, which forces a decision on the held bytes.
struct Timeout {};
using Step = std::variant<int, KeyCode, Timeout>;  // a byte, a named key, or no input in time

struct Decoded {
  std::vector<Key> keys;
  int refused = 0;
};

// Keys are drained after every step, whatever it returned, because one step can release two keys
// and a refused step can still release one: 0xC3 then 'a' counts one refusal and gives the a.
Decoded decode(const std::vector<Step>& steps) {
  KeyDecoder d;
  Decoded out;
  for (const Step& step : steps) {
    bool ok = true;
    if (const int* b = std::get_if<int>(&step)) {
      ok = d.feed(InputEvent::of_byte(static_cast<uint8_t>(*b)));
    } else if (const KeyCode* k = std::get_if<KeyCode>(&step)) {
      ok = d.feed(InputEvent::of_key(*k));
    } else {
      ok = d.timeout();
    }
    out.refused += !ok;
    while (std::optional<Key> key = d.next()) out.keys.push_back(*key);
  }
  return out;
}

Key ch(uint8_t c) {
  return Key::character(c);
}
Key of(KeyCode c) {
  return Key::of(c);
}

TEST(KeyDecoder, Sequences) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<Key> keys;
    int refused;
  };
  const Timeout t;
  // A digit has no Alt key, so 27 then '1' comes out as Esc and '1'. In 27, 27 the second Esc
  // releases the first and is then held itself until the timeout. A character without a code is
  // refused once as a whole: the three bytes of the euro count 1, not 3.
  const Case cases[] = {
      {"lone Esc", {27, t}, {of(KeyCode::kEsc)}, 0},
      {"Esc then a letter is Alt", {27, 'x'}, {Key::alt('X')}, 0},
      {"Alt with a capital", {27, 'F'}, {Key::alt('F')}, 0},
      {"Alt-M is Ctrl-M", {27, 'm'}, {Key::ctrl('M')}, 0},
      {"Esc Esc", {27, 27, t}, {of(KeyCode::kEsc), of(KeyCode::kEsc)}, 0},
      {"Esc then a digit", {27, '1'}, {of(KeyCode::kEsc), ch('1')}, 0},
      {"Esc then a named key", {27, KeyCode::kUp}, {of(KeyCode::kEsc), of(KeyCode::kUp)}, 0},
      {"Esc then Enter", {27, 13}, {of(KeyCode::kEsc), of(KeyCode::kEnter)}, 0},
      {"letter after a timed-out Esc", {27, t, 'x'}, {of(KeyCode::kEsc), ch('x')}, 0},
      {"Ctrl-A", {1}, {Key::ctrl('A')}, 0},
      {"Ctrl-N", {14}, {Key::ctrl('N')}, 0},
      {"Ctrl-Z", {26}, {Key::ctrl('Z')}, 0},
      {"Ctrl-J", {10}, {Key::ctrl('J')}, 0},
      {"13 is Enter", {13}, {of(KeyCode::kEnter)}, 0},
      {"9 is Tab", {9}, {of(KeyCode::kTab)}, 0},
      {"8 is Backspace", {8}, {of(KeyCode::kBackspace)}, 0},
      {"127 is Backspace", {127}, {of(KeyCode::kBackspace)}, 0},
      {"ignored control bytes", {0, 28, 31, 'a'}, {ch('a')}, 0},
      {"printable ASCII", {' ', 'a', '~'}, {ch(' '), ch('a'), ch('~')}, 0},
      {"two-byte UTF-8", {0xC3, 0xA9}, {ch(0x82)}, 0},
      {"three-byte UTF-8", {0xE2, 0x95, 0x94}, {ch(0xC9)}, 0},
      {"Esc then UTF-8", {27, 0xC3, 0xA9}, {of(KeyCode::kEsc), ch(0x82)}, 0},
      {"no code for the euro", {0xE2, 0x82, 0xAC, 'a'}, {ch('a')}, 1},
      {"a letter the code page lacks is its base letter",
       {0xC5, 0x81, 0xC5, 0x9B},
       {ch('L'), ch('s')},
       0},
      {"four-byte emoji", {0xF0, 0x9F, 0x98, 0x80}, {}, 1},
      {"cut sequence", {0xC3, 'a'}, {ch('a')}, 1},
      {"cut sequence by a key", {0xC3, KeyCode::kDown}, {of(KeyCode::kDown)}, 1},
      {"cut sequence by time", {0xC3, t, 'b'}, {ch('b')}, 1},
      {"stray continuation byte", {0x80, 'c'}, {ch('c')}, 1},
      {"named keys pass",
       {KeyCode::kF5, KeyCode::kBackTab},
       {of(KeyCode::kF5), of(KeyCode::kBackTab)},
       0},
      {"unknown key code", {KeyCode::kNone}, {}, 0},
  };
  for (const Case& c : cases) {
    Decoded d = decode(c.steps);
    EXPECT_EQ(d.keys, c.keys) << c.what;
    EXPECT_EQ(d.refused, c.refused) << c.what;
  }
}

// A stand-in key says what was typed, so the terminal can tell the user; a key typed as itself
// says nothing.
TEST(KeyDecoder, StandInKeysKeepTheTypedCharacter) {
  Decoded d = decode({0xC5, 0x81, 0xC3, 0xA9, 'x'});  // Ł é x
  // An ASSERT, because the lines below index the list.
  ASSERT_EQ(d.keys.size(), 3u);
  EXPECT_EQ(d.keys[0].typed, U'Ł');
  EXPECT_EQ(d.keys[1].typed, 0u);
  EXPECT_EQ(d.keys[2].typed, 0u);
}

// Escape sequences the terminal library did not recognise, as xterm and the Linux console
// send them, still give their keys.
TEST(KeyDecoder, RawEscapeSequences) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<Key> keys;
  };
  const Timeout t;
  auto seq = [](const std::string& s) {
    // The braces make a list of one step, the byte 27, and not 27 steps.
    std::vector<Step> steps{27};
    for (char c : s) steps.push_back(static_cast<int>(c));
    return steps;
  };
  // A complete sequence needs no timeout, as its last byte settles it. The modifier in [1;5C is
  // dropped and a plain Right comes out. An unknown sequence is swallowed up to its final ~, so
  // the x after it is read normally. Esc with a capital O may be Alt-O or the start of F1, so it
  // is held until a timeout or a byte that fits no sequence; a small o is settled at once.
  const Case cases[] = {
      {"xterm F1", seq("OP"), {of(KeyCode::kF1)}},
      {"xterm F4", seq("OS"), {of(KeyCode::kF4)}},
      {"F5", seq("[15~"), {of(KeyCode::kF5)}},
      {"F6", seq("[17~"), {of(KeyCode::kF6)}},
      {"F10", seq("[21~"), {of(KeyCode::kF10)}},
      {"console F1", seq("[[A"), {of(KeyCode::kF1)}},
      {"console F5", seq("[[E"), {of(KeyCode::kF5)}},
      {"arrow", seq("[A"), {of(KeyCode::kUp)}},
      {"application arrow", seq("OB"), {of(KeyCode::kDown)}},
      {"arrow with Ctrl", seq("[1;5C"), {of(KeyCode::kRight)}},
      {"PgDn", seq("[6~"), {of(KeyCode::kPgDn)}},
      {"Del", seq("[3~"), {of(KeyCode::kDel)}},
      {"console Home", seq("[1~"), {of(KeyCode::kHome)}},
      {"BackTab", seq("[Z"), {of(KeyCode::kBackTab)}},
      {"unknown sequence is dropped", seq("[99~x"), {ch('x')}},
      {"Alt-O alone", {27, 'o'}, {Key::alt('O')}},
      {"Alt-O then a timeout", {27, 'O', t}, {Key::alt('O')}},
      {"Alt-O then a digit", {27, 'O', '7'}, {Key::alt('O'), ch('7')}},
      {"Esc [ alone", {27, '[', t}, {of(KeyCode::kEsc), ch('[')}},
  };
  for (const Case& c : cases) {
    Decoded d = decode(c.steps);
    EXPECT_EQ(d.keys, c.keys) << c.what;
  }
}

TEST(KeyDecoder, WaitsOnlyForEscAndUnfinishedUtf8) {
  KeyDecoder d;
  EXPECT_FALSE(d.waiting());
  d.feed(InputEvent::of_byte(27));
  EXPECT_TRUE(d.waiting());
  // Handing out Esc now would be too early, since a letter coming next would turn it into an Alt
  // key.
  EXPECT_FALSE(d.next().has_value());  // not yet decided
  d.timeout();
  EXPECT_FALSE(d.waiting());
  EXPECT_EQ(d.next(), Key::of(KeyCode::kEsc));
  // The lead byte 0xE2 announces three bytes, so the decoder waits through the second and is done
  // at the third.
  d.feed(InputEvent::of_byte(0xE2));
  EXPECT_TRUE(d.waiting());
  d.feed(InputEvent::of_byte(0x94));
  EXPECT_TRUE(d.waiting());
  d.feed(InputEvent::of_byte(0x80));
  EXPECT_FALSE(d.waiting());
  EXPECT_EQ(d.next(), Key::character(0xC4));  // ─
  d.feed(InputEvent::of_byte('q'));
  // The q has not been fetched yet, which shows that waiting() is about undecided bytes and not
  // about keys ready in the queue.
  EXPECT_FALSE(d.waiting());
}

TEST(CursesKeyCode, Table) {
  struct Case {
    int code;
    KeyCode key;
  };
  // F11, the mouse and a resize have no key here and give kNone, which the decoder drops without
  // counting a refusal, as the "unknown key code" case above shows.
  const Case cases[] = {
      {KEY_UP, KeyCode::kUp},        {KEY_DOWN, KeyCode::kDown},
      {KEY_LEFT, KeyCode::kLeft},    {KEY_RIGHT, KeyCode::kRight},
      {KEY_PPAGE, KeyCode::kPgUp},   {KEY_NPAGE, KeyCode::kPgDn},
      {KEY_HOME, KeyCode::kHome},    {KEY_END, KeyCode::kEnd},
      {KEY_IC, KeyCode::kIns},       {KEY_DC, KeyCode::kDel},
      {KEY_BTAB, KeyCode::kBackTab}, {KEY_BACKSPACE, KeyCode::kBackspace},
      {KEY_ENTER, KeyCode::kEnter},  {KEY_F(1), KeyCode::kF1},
      {KEY_F(5), KeyCode::kF5},      {KEY_F(10), KeyCode::kF10},
      {KEY_F(11), KeyCode::kNone},   {KEY_MOUSE, KeyCode::kNone},
      {KEY_RESIZE, KeyCode::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(curses_key_code(c.code), c.key) << c.code;
}

}  // namespace
}  // namespace kledg
