// The end of a key script hangs the session up: every read from then on gives Esc at once,
// the output files keep the screen where the keys ran out, and a record editor's form first
// reports the field being typed as completed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/form.h"
#include "screen/script_terminal.h"
#include "support/test_util.h"

namespace kledg {
namespace {

std::unique_ptr<ScriptTerminal> terminal(std::string_view script, ScriptOutputs outputs = {}) {
  std::string error;
  std::unique_ptr<ScriptTerminal> t = ScriptTerminal::from_script(script, outputs, &error);
  EXPECT_TRUE(t) << error;
  return t;
}

TEST(HangUpTest, AUsedUpScriptGivesEscToEveryReadAndKeepsTheLastScreen) {
  testing::TempDir dir;
  ScriptOutputs out{dir.path() + "screen.txt", "", ""};
  std::unique_ptr<ScriptTerminal> t = terminal("a", out);
  Screen screen;
  EXPECT_FALSE(t->hung_up());
  EXPECT_EQ(t->read_key(screen), Key::character('a'));
  screen.put(1, 1, "where the keys ran out", kNormalAttr);
  EXPECT_EQ(t->read_key(screen), Key::of(KeyCode::kEsc));
  EXPECT_TRUE(t->hung_up());
  screen.put(1, 1, "closing the windows   ", kNormalAttr);
  EXPECT_EQ(t->read_key(screen), Key::of(KeyCode::kEsc));
  EXPECT_EQ(t->poll_key(), std::nullopt);
  EXPECT_EQ(testing::read_file(out.screen_out).substr(0, 22), "where the keys ran out");
}

// Two fields; the script types into the second and ends.
struct Events {
  std::vector<FormEvent> events;
  std::vector<std::string> kept;  // what keep_shown saw at each wait
};

Events run(bool record_editor, std::string_view script) {
  Form form;
  form.add_field(1, 1, 10, FieldKind::kText, kNormalAttr);
  form.add_field(2, 1, 10, FieldKind::kText, kNormalAttr);
  form.set_value(0, "old");
  form.set_value(1, "old");
  Events out;
  if (record_editor) {
    form.set_record_editor([&] { out.kept.push_back(form.value(0) + "|" + form.value(1)); });
  }
  std::unique_ptr<ScriptTerminal> t = terminal(script);
  Screen screen;
  for (;;) {
    FormEvent e = form.next_event(*t, screen);
    out.events.push_back(e);
    if (e.kind == FormEvent::kEndKey) break;
  }
  return out;
}

TEST(HangUpTest, ARecordEditorCompletesTheFieldBeingTypedFirst) {
  const Key enter = Key::of(KeyCode::kEnter);
  const Key esc = Key::of(KeyCode::kEsc);
  struct Case {
    bool record_editor;
    const char* script;
    std::vector<FormEvent> events;
  } cases[] = {
      // Typed into field 1: completed, then Esc in field 0 (where completing moved the cursor).
      {true,
       "{Enter}new",
       {{FormEvent::kFieldDone, 0, enter},
        {FormEvent::kFieldDone, 1, enter},
        {FormEvent::kEndKey, 0, esc}}},
      // Only moved into field 1: nothing to complete.
      {true, "{Enter}", {{FormEvent::kFieldDone, 0, enter}, {FormEvent::kEndKey, 1, esc}}},
      // Typed, then changed back to what it was: nothing to complete either.
      {true, "x{Bksp}old", {{FormEvent::kEndKey, 0, esc}}},
      // A dialog abandons what is typed.
      {false, "{Enter}new", {{FormEvent::kFieldDone, 0, enter}, {FormEvent::kEndKey, 1, esc}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(run(c.record_editor, c.script).events, c.events);
  }
  // The record editor's fields are kept before every wait, the typing included.
  Events e = run(true, "{Enter}ne");
  ASSERT_GE(e.kept.size(), 3u);
  EXPECT_EQ(e.kept[0], "old|old");
  EXPECT_EQ(e.kept[2], "old|n");
  EXPECT_EQ(e.kept.back(), "old|ne");
}

}  // namespace
}  // namespace kledg
