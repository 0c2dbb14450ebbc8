/*
 * Drives a single entry field with scripted or hand-made keys and checks the text it holds, what
 * it reports for each key and what it draws. The editing cases go through one helper, which fills
 * a field, enters it, feeds it the parsed script and tallies the results. The drawing and
 * scrolling cases keep their own field and screen, so each step there builds on the cursor,
 * selection and scroll position left by the one before.
 */
#include "screen/field.h"

#include <gtest/gtest.h>

#include "screen/colour.h"
#include "screen/script_terminal.h"
#include "screen_test_util.h"

namespace kledg {
namespace {

// The counts are numbers of keys: a script can have several refused and still leave a value.
struct Typed {
  std::string value;
  int refused = 0;
  int completed = 0;
};

// Comes into a field holding `start` and types the keys of a script.
Typed type_into(const std::string& start, int width, FieldKind kind, std::string_view script) {
  Field f(1, 1, width, kind, 0x1F);
  f.set_value(start);
  // Entering after the value is set selects the whole content, which is why the first printable
  // key replaces it.
  f.enter();
  std::vector<ScriptKey> keys;
  std::string error;
  EXPECT_TRUE(ScriptTerminal::parse_key_script(script, &keys, &error)) << error;
  Typed out;
  for (const ScriptKey& k : keys) {
    Field::Result r = f.handle(k.key);
    // The comparison adds 1 or 0. Ignored keys are not tallied, so they pass unnoticed here.
    out.refused += r == Field::Result::kRefused;
    out.completed += r == Field::Result::kCompleted;
  }
  out.value = f.value();
  return out;
}

TEST(Field, Editing) {
  struct Case {
    const char* what;
    const char* start;
    int width;
    FieldKind kind;
    const char* keys;
    const char* value;
    int refused;
  };
  const FieldKind kText = FieldKind::kText;
  // In "a3-4 ." on a field holding 7, the a is refused and leaves the selection, 3 replaces the 7,
  // 4 is inserted, and the dash, blank and point bring the refusals to 4. The upper-case value is
  // split into two literals because "\x901" would be read as one hex escape.
  const Case cases[] = {
      {"first printable key replaces", "SMITH", 10, kText, "J", "J", 0},
      {"then keys insert", "SMITH", 10, kText, "Jo{Left}{Left}K", "KJo", 0},
      {"editing key keeps the content", "SMITH", 10, kText, "{End}S", "SMITHS", 0},
      {"insert in the middle", "SMITH", 10, kText, "{Right}{Right}X", "SMXITH", 0},
      {"Ins then typing overwrites", "SMITH", 10, kText, "{Ins}{Right}AB", "SABTH", 0},
      {"Ins keeps the content and the cursor", "SMITH", 10, kText, "{Ins}Q", "QMITH", 0},
      {"overwrite past the end appends", "AB", 5, kText, "{Ins}{End}CD", "ABCD", 0},
      {"Ins twice inserts again", "AB", 5, kText, "{Ins}{Ins}X", "XAB", 0},
      {"Backspace at the start does nothing", "SMITH", 10, kText, "{Bksp}", "SMITH", 0},
      {"Backspace from the end", "SMITH", 10, kText, "{End}{Bksp}{Bksp}", "SMI", 0},
      {"Del at the cursor", "SMITH", 10, kText, "{Del}", "MITH", 0},
      {"Del in the middle", "SMITH", 10, kText, "{End}{Left}{Left}{Del}", "SMIH", 0},
      {"Home after End", "SMITH", 10, kText, "{End}{Home}X", "XSMITH", 0},
      {"Left and Right stop at the ends", "AB", 10, kText, "{Left}{Right}{Right}{Right}C", "ABC",
       0},
      {"a full field refuses more", "AB", 3, kText, "{End}CDE", "ABC", 2},
      {"full field still overwrites", "ABC", 3, kText, "{Ins}{Right}X", "AXC", 0},
      {"trailing blanks are not kept", "", 10, kText, "ab  ", "ab", 0},
      {"inner blanks are kept", "", 10, kText, "x y", "x y", 0},
      {"upper-case field folds letters", "", 10, FieldKind::kUpper, "smith é1",
       "SMITH \x90"
       "1",
       0},
      {"number field takes digits", "", 5, FieldKind::kNumber, "12345", "12345", 0},
      {"number field refuses the rest", "7", 5, FieldKind::kNumber, "a3-4 .", "34", 4},
      {"refused key keeps the selection", "42", 5, FieldKind::kNumber, "x9", "9", 1},
      {"value is cut to the width", "ABCDEFGH", 4, kText, "{End}", "ABCD", 0},
  };
  for (const Case& c : cases) {
    Typed t = type_into(c.start, c.width, c.kind, c.keys);
    EXPECT_EQ(t.value, c.value) << c.what;
    EXPECT_EQ(t.refused, c.refused) << c.what;
    // Filling a field wider than one character, as "12345" does at width 5, does not complete it.
    EXPECT_EQ(t.completed, 0) << c.what;
  }
}

// Only an accepted character completes the field; a refused one, or emptying it with Del, does
// not.
TEST(Field, OneCharacterFieldCompletesOnTyping) {
  Typed t = type_into("N", 1, FieldKind::kUpper, "y");
  EXPECT_EQ(t.value, "Y");
  EXPECT_EQ(t.completed, 1);
  t = type_into("", 1, FieldKind::kNumber, "x");
  EXPECT_EQ(t.refused, 1);
  EXPECT_EQ(t.completed, 0);
  t = type_into("N", 1, FieldKind::kText, "{Del}");
  EXPECT_EQ(t.value, "");
  EXPECT_EQ(t.completed, 0);
}

TEST(Field, NonEditingKeysAreLeftToTheForm) {
  Field f(1, 1, 5, FieldKind::kText, 0x1F);
  f.set_value("AB");
  f.enter();
  for (Key k : {Key::of(KeyCode::kEnter), Key::of(KeyCode::kEsc), Key::fn(3), Key::ctrl('X'),
                Key::alt('F'), Key::of(KeyCode::kUp), Key::of(KeyCode::kPgDn)}) {
    EXPECT_EQ(f.handle(k), Field::Result::kIgnored) << key_name(k);
  }
  // The ignored keys leave the selection standing as well as the text.
  EXPECT_TRUE(f.selected());
  EXPECT_EQ(f.value(), "AB");
}

TEST(Field, DrawShowsTheSelectionAndTheCursor) {
  Screen s;
  Field f(3, 4, 5, FieldKind::kText, 0x1E);
  f.set_value("AB");
  f.draw(s, 1, 1, false);
  EXPECT_EQ(s.row_text(3).substr(3, 5), "AB   ");
  // Each cell has two hex digits, so column 4 starts at offset 6 and five cells take ten digits.
  EXPECT_EQ(s.row_attrs_hex(3).substr(6, 10), "1e1e1e1e1e");
  EXPECT_FALSE(s.cursor_visible());

  f.enter();
  // Both origin and field position count from 1, hence 10 + 3 - 1 = 12 and 20 + 4 - 1 = 23.
  f.draw(s, 10, 20, true);  // relative to an origin at (10, 20): screen (12, 23)
  EXPECT_EQ(s.row_text(12).substr(22, 5), "AB   ");
  EXPECT_EQ(s.at(12, 23).attr, f.selected_attr());
  EXPECT_NE(f.selected_attr(), f.attr());
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor_row(), 12);
  EXPECT_EQ(s.cursor_col(), 23);

  f.handle(Key::of(KeyCode::kEnd));
  f.draw(s, 10, 20, true);
  // End drops the selection, so the first cell is back to the plain attribute, and the cursor
  // stands after the two letters at 23 + 2.
  EXPECT_EQ(s.at(12, 23).attr, 0x1E);
  EXPECT_EQ(s.cursor_col(), 25);
  f.handle(Key::character('C'));
  f.handle(Key::character('D'));
  f.handle(Key::character('E'));
  f.draw(s, 10, 20, true);
  EXPECT_EQ(s.cursor_col(), 27);  // a full field keeps the cursor on its last cell
}

// A field longer than its width takes text up to its length and scrolls so the cursor stays in
// view; Home shows the start again.
TEST(Field, LongerThanItsWidthScrolls) {
  Screen s;
  Field f(1, 1, 5, FieldKind::kText, 0x1E);
  // The length, not the width, now limits the text: eight characters seen through five cells.
  f.set_length(8);
  f.enter();
  for (char c : std::string("ABCDEFGHI")) f.handle(Key::character(static_cast<uint8_t>(c)));
  EXPECT_EQ(f.value(), "ABCDEFGH");  // the ninth is refused
  f.draw(s, 1, 1, true);
  // The cursor stands after the eighth character and needs a cell of its own, so the view starts
  // at the fifth and leaves the last cell blank.
  EXPECT_EQ(s.row_text(1).substr(0, 5), "EFGH ");
  EXPECT_EQ(s.cursor_col(), 5);
  f.handle(Key::of(KeyCode::kHome));
  f.draw(s, 1, 1, true);
  EXPECT_EQ(s.row_text(1).substr(0, 5), "ABCDE");
  EXPECT_EQ(s.cursor_col(), 1);
  f.handle(Key::of(KeyCode::kEnd));
  f.handle(Key::of(KeyCode::kBackspace));
  f.handle(Key::of(KeyCode::kBackspace));
  f.handle(Key::of(KeyCode::kBackspace));
  f.draw(s, 1, 1, true);
  // Five characters would fit, but the cursor after the E takes the fifth cell, which pushes the A
  // out of view.
  EXPECT_EQ(s.row_text(1).substr(0, 5), "BCDE ");
  f.set_value("123456789");
  EXPECT_EQ(f.value(), "12345678");
}

}  // namespace
}  // namespace kledg
