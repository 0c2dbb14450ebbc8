/*
 * Runs whole forms against a scripted terminal and checks the events they report, the field they
 * end up in and the screen they leave. A call to next_event reads keys until one completes a field
 * or ends the form, so a test either loops over it until the script is used up or calls it step by
 * step and moves the cursor in between. The last tests cover forms placed in a window, a form with
 * no fields and the one-character question.
 */
#include "screen/form.h"

#include <gtest/gtest.h>

#include "screen/colour.h"
#include "screen/script_terminal.h"
#include "screen/window.h"
#include "screen_test_util.h"

namespace kledg {
namespace {

std::unique_ptr<ScriptTerminal> terminal(std::string_view script) {
  std::string error;
  std::unique_ptr<ScriptTerminal> t = ScriptTerminal::from_script(script, {}, &error);
  EXPECT_TRUE(t) << error;
  return t;
}

// Runs the form until the script is used up (the form must end on Esc, the key a used-up
// script gives); returns the events before that.
std::vector<FormEvent> run(Form& form, Screen& screen, std::string_view script,
                           int* beeps = nullptr) {
  std::unique_ptr<ScriptTerminal> t = terminal(script);
  std::vector<FormEvent> events;
  // The terminal counts as exhausted only after a read beyond the last key. An {Esc} written in
  // the script therefore still has its event kept, and just the Esc made up at the end is dropped.
  for (;;) {
    FormEvent e = form.next_event(*t, screen);
    if (t->exhausted()) break;
    events.push_back(e);
  }
  if (beeps) *beeps = t->beeps();
  return events;
}

// The field is the one the key was pressed in. When the event comes back, the form has already
// moved on to another.
FormEvent done(int field, Key key) {
  return {FormEvent::kFieldDone, field, key};
}
FormEvent ended(int field, Key key) {
  return {FormEvent::kEndKey, field, key};
}
Key of(KeyCode c) {
  return Key::of(c);
}

// Three fields down a column, the usual shape of an editor window.
class ThreeFields : public ::testing::Test {
 protected:
  // Fields are numbered from 0 in the order they are added, and the movement keys follow that
  // order.
  ThreeFields() {
    form_.add_field(2, 5, 10, FieldKind::kText, 0x1F);
    form_.add_field(3, 5, 10, FieldKind::kUpper, 0x1F);
    form_.add_field(4, 5, 4, FieldKind::kNumber, 0x1F);
  }
  Screen screen_;
  Form form_;
};

TEST_F(ThreeFields, EnterTabDownGoForwardUpAndBackTabGoBackBothWrap) {
  // The cursor goes 0, 1, 2, then wraps to 0, back to 2, 1, 0, and the last Enter leaves it in
  // field 1.
  std::vector<FormEvent> events =
      run(form_, screen_, "Ann{Enter}smith{Tab}19{Down}{Up}{Up}{BackTab}{Enter}");
  EXPECT_EQ(events,
            (std::vector<FormEvent>{done(0, of(KeyCode::kEnter)), done(1, of(KeyCode::kTab)),
                                    done(2, of(KeyCode::kDown)),  // wraps to the first
                                    done(0, of(KeyCode::kUp)),    // wraps to the last
                                    done(2, of(KeyCode::kUp)), done(1, of(KeyCode::kBackTab)),
                                    done(0, of(KeyCode::kEnter))}));
  EXPECT_EQ(form_.current(), 1);
  EXPECT_EQ(form_.value(0), "Ann");
  EXPECT_EQ(form_.value(1), "SMITH");
  EXPECT_EQ(form_.value(2), "19");
  EXPECT_EQ(screen_.row_text(3).substr(4, 10), "SMITH     ");
}

TEST_F(ThreeFields, EndingKeysAreReportedWithTheirField) {
  form_.set_ending_keys({of(KeyCode::kEsc), Key::fn(9), Key::ctrl('X'), of(KeyCode::kPgDn)});
  form_.add_ending_key(Key::fn(1));
  std::vector<FormEvent> events =
      run(form_, screen_, "ab{F9}{Tab}{PgDn}{F5}{Alt-Q}{PgUp}c{Ctrl-X}{F1}{Esc}");
  // An ending key does not move the cursor: F9 leaves it in field 0 for the Tab, and the later
  // ending keys all report field 1.
  EXPECT_EQ(events, (std::vector<FormEvent>{ended(0, Key::fn(9)), done(0, of(KeyCode::kTab)),
                                            ended(1, of(KeyCode::kPgDn)), ended(1, Key::ctrl('X')),
                                            ended(1, Key::fn(1)), ended(1, of(KeyCode::kEsc))}));
  EXPECT_EQ(form_.value(0), "ab");
  EXPECT_EQ(form_.value(1), "C");  // F5, Alt-Q and PgUp are neither: ignored
  EXPECT_EQ(form_.current(), 1);
}

TEST_F(ThreeFields, AnEndingKeyOutranksItsFieldMeaning) {
  form_.add_ending_key(of(KeyCode::kEnter));
  form_.add_ending_key(of(KeyCode::kDown));
  std::vector<FormEvent> events = run(form_, screen_, "x{Enter}{Down}{Tab}");
  // Enter and Down are looked up as ending keys before they count as movement, so the cursor is
  // still in field 0 when Tab completes it.
  EXPECT_EQ(events,
            (std::vector<FormEvent>{ended(0, of(KeyCode::kEnter)), ended(0, of(KeyCode::kDown)),
                                    done(0, of(KeyCode::kTab))}));
}

TEST_F(ThreeFields, ComingIntoAFieldSelectsItsContent) {
  form_.set_value(0, "OLD");
  form_.set_value(1, "KEEP");
  form_.set_value(2, "1900");
  // N replaces OLD. In field 1 End drops the selection first, so S is appended to KEEP. In field 2
  // Home does the same and Del takes just the 1 off 1900.
  run(form_, screen_, "N{Enter}{End}S{Enter}{Home}{Del}{Enter}");
  EXPECT_EQ(form_.value(0), "N");
  EXPECT_EQ(form_.value(1), "KEEPS");
  EXPECT_EQ(form_.value(2), "900");
}

TEST_F(ThreeFields, ProcedureCanSendTheCursorBack) {
  form_.set_value(1, "XYZ");
  form_.set_current(1);
  // One terminal serves all the calls, so each next_event goes on in the script where the one
  // before stopped.
  std::unique_ptr<ScriptTerminal> t = terminal("Q{Enter}bad{Enter}good{Enter}");
  EXPECT_EQ(form_.next_event(*t, screen_), done(1, of(KeyCode::kEnter)));
  EXPECT_EQ(form_.value(1), "Q");
  EXPECT_EQ(form_.current(), 2);
  // Completing field 1 had moved the cursor to field 2; this overrides that move. Going back also
  // selects the content again, without which the second typing would give "badgood".
  form_.set_current(0);
  EXPECT_EQ(form_.next_event(*t, screen_), done(0, of(KeyCode::kEnter)));
  // Say the procedure refuses "bad": it goes back, and the next typing replaces it.
  form_.set_current(0);
  EXPECT_EQ(form_.next_event(*t, screen_), done(0, of(KeyCode::kEnter)));
  EXPECT_EQ(form_.value(0), "good");
}

TEST_F(ThreeFields, NumberFieldBeepsAtWhatItRefuses) {
  form_.set_current(2);
  int beeps = 0;
  // The letter and the minus are refused with one beep each, and the digits around them still go
  // in.
  run(form_, screen_, "1a2-{Enter}", &beeps);
  EXPECT_EQ(form_.value(2), "12");
  EXPECT_EQ(beeps, 2);
}

TEST_F(ThreeFields, InsModeCarriesToTheNextField) {
  form_.set_value(0, "ABC");
  form_.set_value(1, "DEF");
  // Ins is pressed just once. In field 1 the y overwrites the E; in insert mode the result would
  // be DYEF.
  run(form_, screen_, "{Ins}{Right}x{Enter}{Right}y{Enter}");
  EXPECT_EQ(form_.value(0), "AxC");
  EXPECT_EQ(form_.value(1), "DYF");
}

TEST(Form, OneCharacterFieldCompletesAsSoonAsTyped) {
  Screen screen;
  Form form;
  form.add_field(2, 5, 1, FieldKind::kUpper, 0x1F);
  form.add_field(3, 5, 5, FieldKind::kText, 0x1F);
  // The y completes field 0 by itself, and its event carries the character as the key. After Enter
  // wraps back to field 0, n replaces the Y.
  std::vector<FormEvent> events = run(form, screen, "yHi{Enter}n");
  EXPECT_EQ(events,
            (std::vector<FormEvent>{done(0, Key::character('y')), done(1, of(KeyCode::kEnter)),
                                    done(0, Key::character('n'))}));
  EXPECT_EQ(form.value(0), "N");
  EXPECT_EQ(form.value(1), "Hi");
  EXPECT_EQ(form.current(), 1);
}

TEST(Form, FieldsInAWindowShowTheirSelection) {
  Screen screen;
  Window w(screen, 5, 10, 6, 30, Frame::kSingle, 0x1F);
  // The form takes its origin from the window's corner, so field 0 at (2, 4) lands on row 5 + 2 -
  // 1 = 6 and column 10 + 4 - 1 = 13.
  Form form(w);
  form.add_field(2, 4, 6, FieldKind::kText, 0x1E);
  form.add_field(3, 4, 6, FieldKind::kText, 0x1E);
  form.set_value(0, "Old");
  form.set_value(1, "Other");
  std::unique_ptr<ScriptTerminal> t = terminal("{End}");
  form.next_event(*t, screen);  // End, then the used-up script's Esc
  // First wait: field 0 (screen row 6, column 13) selected, the cursor on its first cell.
  // The terminal keeps only the last wait, so look at the screen as the procedure left it.
  EXPECT_EQ(screen.row_text(6).substr(12, 6), "Old   ");
  EXPECT_EQ(screen.row_text(7).substr(12, 6), "Other ");
  EXPECT_EQ(t->waits(), 2);
  const Screen& last = t->last_screen();  // after End: no longer selected
  EXPECT_EQ(last.at(6, 13).attr, 0x1E);
  EXPECT_EQ(last.at(7, 13).attr, 0x1E);
  EXPECT_EQ(last.cursor_row(), 6);
  EXPECT_EQ(last.cursor_col(), 16);

  std::unique_ptr<ScriptTerminal> t2 = terminal("{Tab}");
  // Tab completes field 0 and the call returns without another wait, so no wait has yet shown
  // field 1 as the current one. The empty script below gives that wait.
  form.next_event(*t2, screen);
  std::unique_ptr<ScriptTerminal> t3 = terminal("");
  form.next_event(*t3, screen);
  const Screen& selected = t3->last_screen();
  EXPECT_EQ(selected.at(6, 13).attr, 0x1E);
  EXPECT_EQ(selected.at(7, 13).attr, form.field(1).selected_attr());
  // "Other" fills columns 13 to 17. Column 18 is the blank last cell, so the selection covers the
  // full width and not just the text.
  EXPECT_EQ(selected.at(7, 18).attr, form.field(1).selected_attr());
  EXPECT_TRUE(selected.cursor_visible());
  EXPECT_EQ(selected.cursor_row(), 7);
  EXPECT_EQ(selected.cursor_col(), 13);
}

TEST(Form, WithoutFieldsItWaitsForAnEndingKey) {
  Screen screen;
  Form form;
  form.add_ending_key(Key::fn(1));
  // With no field to go to, the letters and Enter are passed over, and the ending key is reported
  // with field 0.
  EXPECT_EQ(run(form, screen, "ab{Enter}{F1}"), (std::vector<FormEvent>{ended(0, Key::fn(1))}));
  EXPECT_FALSE(screen.cursor_visible());
}

TEST(AskChar, EndsOnTheFirstCharacterOrAnyCommandKey) {
  struct Case {
    const char* script;
    Key key;
    const char* answer;
  };
  // Left and Home would only edit, so they do not end the question. Enter, Esc and the command
  // keys do, with an empty answer.
  const Case cases[] = {
      {"y", Key::character('y'), "y"},
      {"N", Key::character('N'), "N"},
      {"{Left}{Home}n", Key::character('n'), "n"},
      {"{Esc}", of(KeyCode::kEsc), ""},
      {"{Enter}", of(KeyCode::kEnter), ""},
      {"{F1}", Key::fn(1), ""},
      {"{Ctrl-X}", Key::ctrl('X'), ""},
  };
  for (const Case& c : cases) {
    Screen screen;
    Window w(screen, 10, 20, 4, 26, Frame::kSingle, attr(kWhite, kRed));
    w.put(2, 3, "Exit to DOS (Y/N)?:");
    std::unique_ptr<ScriptTerminal> t = terminal(c.script);
    // A starting value that no case expects shows that the answer is cleared, not merely left
    // alone, when a command key ends the question.
    std::string answer = "unset";
    EXPECT_EQ(ask_char(*t, screen, w, 2, 23, attr(kWhite, kRed), &answer), c.key) << c.script;
    EXPECT_EQ(answer, c.answer) << c.script;
    // Needed for the {Esc} case, since a used-up script gives the same key.
    EXPECT_FALSE(t->exhausted()) << c.script;
    // While waiting, the cursor stood on the answer cell (screen row 11, column 42).
    EXPECT_EQ(t->last_screen().cursor_row(), 11);
    EXPECT_EQ(t->last_screen().cursor_col(), 42);
  }
}

}  // namespace
}  // namespace kledg
