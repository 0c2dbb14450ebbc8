/*
 * Drives the terminal that takes its keys from a script instead of a keyboard. Each read_key()
 * runs the before-wait hook, writes the given screen to the output files and then hands out the
 * next key, or Esc once the script is used up. The fixture gives file tests a scratch directory,
 * and the other tests check keys, hooks and counters in memory.
 */
#include "screen/script_terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/colour.h"
#include "screen_test_util.h"

namespace kledg {
namespace {

// Splits at line feeds and marks a last line that lacks one, so a file that ends without a line
// feed fails the comparisons instead of passing unnoticed.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no line feed>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Counts characters, since a box character such as ═ takes three bytes and size() would give too
// many.
size_t utf8_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// A script that is refused fails the test with the parser's own message.
std::unique_ptr<ScriptTerminal> terminal(std::string_view script, ScriptOutputs outputs = {}) {
  std::string error;
  std::unique_ptr<ScriptTerminal> t = ScriptTerminal::from_script(script, outputs, &error);
  EXPECT_TRUE(t) << error;
  return t;
}

class ScriptTerminalFiles : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a directory.
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  // The order matters: the latest screen, the log of all screens, then the attributes. Every call
  // gives the same paths, so tests can call it again to find the files.
  ScriptOutputs outputs() const {
    return {dir_.file("screen.txt"), dir_.file("screens.txt"), dir_.file("attrs.txt")};
  }
  ScratchDir dir_;
};

TEST_F(ScriptTerminalFiles, WritesTheScreenAndAttributesInTheirFormats) {
  std::unique_ptr<ScriptTerminal> t = terminal("x", outputs());
  Screen s;
  s.put(1, 1, "Caf\x82 \xC9\xCD\xBB", attr(kYellow, kBlue));
  // Starts in column 76, so "end" and two blocks reach column 80 and the third block is lost.
  s.put(25, 76, "end\xDB\xDB\xDB", attr(kWhite, kRed));
  EXPECT_EQ(t->read_key(s), Key::character('x'));

  std::vector<std::string> text = lines_of(read_file(outputs().screen_out));
  ASSERT_EQ(text.size(), 25u);
  for (const std::string& line : text) EXPECT_EQ(utf8_length(line), 80u) << line;
  EXPECT_EQ(text[0], "Café ╔═╗" + std::string(72, ' '));
  EXPECT_EQ(text[24], std::string(75, ' ') + "end██");  // cut at column 80
  EXPECT_EQ(text[12], std::string(80, ' '));

  std::vector<std::string> hex = lines_of(read_file(outputs().attrs_out));
  ASSERT_EQ(hex.size(), 25u);
  for (const std::string& line : hex) {
    EXPECT_EQ(line.size(), 160u);
    EXPECT_EQ(line.find_first_not_of("0123456789abcdef"), std::string::npos) << line;
  }
  // Eight coloured cells make 16 digits, then column 9 shows the default 07.
  EXPECT_EQ(hex[0].substr(0, 18), "1e1e1e1e1e1e1e1e07");
  // Digit 146 begins column 74: two default cells, then the five coloured ones.
  EXPECT_EQ(hex[24].substr(146), "07074f4f4f4f4f");
}

TEST_F(ScriptTerminalFiles, LastScreenIsTheOneOfTheLastWaitAndEveryScreenIsAppended) {
  // Old content must be gone after the run; the count of 52 lines below would be off if it were
  // kept.
  write_file(outputs().screens_out, "from an earlier run\n");
  std::unique_ptr<ScriptTerminal> t = terminal("ab", outputs());
  Screen s;
  s.put(1, 1, "first", 0x07);
  t->read_key(s);
  EXPECT_EQ(lines_of(read_file(outputs().screen_out))[0].substr(0, 5), "first");
  s.put(1, 1, "second", 0x70);
  t->read_key(s);
  s.put(1, 1, "shown, not waited on", 0x07);
  // show() writes nothing to the files, so "second" stays the latest screen and the log gets no
  // third entry.
  t->show(s);

  std::vector<std::string> last = lines_of(read_file(outputs().screen_out));
  ASSERT_EQ(last.size(), 25u);
  EXPECT_EQ(last[0].substr(0, 7), "second ");
  EXPECT_EQ(lines_of(read_file(outputs().attrs_out))[0].substr(0, 14), "70707070707007");

  std::vector<std::string> all = lines_of(read_file(outputs().screens_out));
  // Two waits of 25 rows and one line of 80 equals signs each: 2 * 26 = 52.
  ASSERT_EQ(all.size(), 52u);
  EXPECT_EQ(all[0].substr(0, 6), "first ");
  EXPECT_EQ(all[25], std::string(80, '='));
  EXPECT_EQ(all[26].substr(0, 7), "second ");
  EXPECT_EQ(all[51], std::string(80, '='));
  for (int i = 0; i < 52; ++i) EXPECT_EQ(utf8_length(all[i]), 80u) << i;
}

TEST_F(ScriptTerminalFiles, ExhaustionCommitsAndWritesBeforeTheCallback) {
  std::unique_ptr<ScriptTerminal> t = terminal("{Enter}", outputs());
  std::vector<std::string> events;
  t->set_before_wait([&] { events.push_back("commit"); });
  // Reading the file inside the callback proves that the final screen is already on disk when the
  // callback runs.
  t->set_on_exhausted([&] {
    std::string screen = read_file(outputs().screen_out);
    events.push_back("exhausted, screen shows: " + screen.substr(0, 4));
  });
  Screen s;
  s.put(1, 1, "one", 0x07);
  EXPECT_EQ(t->read_key(s), Key::of(KeyCode::kEnter));
  // Taking the last key does not exhaust the script; only a read that finds no key left does.
  EXPECT_FALSE(t->exhausted());
  s.put(1, 1, "two", 0x07);
  EXPECT_EQ(t->read_key(s), Key::of(KeyCode::kEsc));
  EXPECT_TRUE(t->exhausted());
  EXPECT_EQ(events,
            (std::vector<std::string>{"commit", "commit", "exhausted, screen shows: two "}));
  EXPECT_EQ(t->waits(), 2);
}

TEST(ScriptTerminal, UsedUpScriptGivesEscAndSaysSo) {
  std::unique_ptr<ScriptTerminal> t = terminal("");
  Screen s;
  EXPECT_EQ(t->read_key(s), Key::of(KeyCode::kEsc));
  EXPECT_EQ(t->read_key(s), Key::of(KeyCode::kEsc));
  EXPECT_TRUE(t->exhausted());
  EXPECT_FALSE(t->poll_key().has_value());
}

TEST(ScriptTerminal, BusyKeysGoToPollsAndOtherKeysOnlyToReads) {
  std::unique_ptr<ScriptTerminal> t = terminal("a{!S}{!Esc}b{!x}");
  Screen s;
  // A poll takes the next key only if it is marked with "!", and otherwise leaves it in place.
  EXPECT_FALSE(t->poll_key().has_value());  // 'a' waits for a read
  EXPECT_EQ(t->read_key(s), Key::character('a'));
  EXPECT_EQ(t->poll_key(), Key::character('S'));
  EXPECT_EQ(t->poll_key(), Key::of(KeyCode::kEsc));
  EXPECT_FALSE(t->poll_key().has_value());
  // Polling did not use up b, so b and the busy x remain.
  EXPECT_EQ(t->keys_left(), 2u);
  EXPECT_EQ(t->read_key(s), Key::character('b'));
  EXPECT_EQ(t->read_key(s), Key::character('x'));  // a read that comes first takes a busy key
  EXPECT_FALSE(t->exhausted());
}

TEST(ScriptTerminal, HookRunsBeforeEveryWaitAndBeepsAreCounted) {
  std::unique_ptr<ScriptTerminal> t = terminal("ab{!c}");
  int commits = 0;
  t->set_before_wait([&] { ++commits; });
  Screen s;
  t->read_key(s);
  EXPECT_EQ(commits, 1);
  // The next key is the plain b, so this poll takes nothing and the following read still gets it.
  t->poll_key();
  t->show(s);
  EXPECT_EQ(commits, 1);  // neither a poll nor a show waits
  t->read_key(s);
  EXPECT_EQ(commits, 2);
  EXPECT_EQ(t->beeps(), 0);
  t->beep();
  t->beep();
  EXPECT_EQ(t->beeps(), 2);
}

TEST(ScriptTerminal, LastScreenAndUnwritableOutput) {
  // Only the first output has a path, and its directory does not exist. The read still goes
  // through and keeps the screen in memory, and the failure shows only in write_failed().
  std::unique_ptr<ScriptTerminal> t = terminal("a", {"/nonexistent-dir/screen.txt", "", ""});
  Screen s;
  s.put(3, 3, "seen", 0x1F);
  t->read_key(s);
  EXPECT_EQ(t->last_screen().row_text(3).substr(2, 4), "seen");
  EXPECT_TRUE(t->write_failed());
}

TEST(ScriptTerminal, BadScriptGivesNoTerminal) {
  std::string error;
  // The result is null and the message quotes the part of the script that was not understood.
  EXPECT_EQ(ScriptTerminal::from_script("{Nope}", {}, &error), nullptr);
  EXPECT_NE(error.find("{Nope}"), std::string::npos);
}

}  // namespace
}  // namespace kledg
