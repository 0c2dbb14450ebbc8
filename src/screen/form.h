#pragma once
// The form runner: a set of entry fields that reports to its procedure every completed field
// and every key that ends input, with the field it happened in.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/field.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/terminal.h"
#include "screen/window.h"

namespace kledg {

struct FormEvent {
  enum Kind {
    kFieldDone,  // the field was completed: Enter, Tab, Down, Up, BackTab, or a character
                 // typed into a one-character field (key tells which)
    kEndKey,     // an ending key was pressed in the field
  };
  Kind kind = kEndKey;
  int field = 0;  // index of the field (from 0) the event happened in
  Key key;
  bool operator==(const FormEvent&) const = default;
};

// Fields are numbered from 0 in the order they are added. Enter, Tab and Down complete the
// current field and move to the next (after the last comes the first); Up and BackTab
// complete it and move to the previous (before the first comes the last). The procedure can
// then move elsewhere with set_current. Keys that are neither ending keys nor editing keys are
// ignored; printable keys a field refuses beep.
class Form {
 public:
  // Field positions are screen positions.
  Form() = default;
  // Field positions count from the window's top-left corner.
  explicit Form(const Window& window) : origin_row_(window.row()), origin_col_(window.col()) {}

  // Adds a field; returns its index.
  int add_field(int row, int col, int width, FieldKind kind, uint8_t attr);
  int add_field(Field field);

  // The keys that end input (checked before any other meaning a key has); Esc by default.
  void set_ending_keys(std::vector<Key> keys) { ending_keys_ = std::move(keys); }
  void add_ending_key(Key key) { ending_keys_.push_back(key); }
  void add_ending_keys(const std::vector<Key>& keys);
  bool is_ending_key(Key key) const;
  // Marks a record editor, whose Esc saves what it shows. keep_shown, when given, puts what the
  // fields show into the record before every wait for a key, where the program commits: a
  // crash then loses no more than the last key. When the session is hung up while a field is
  // being typed (changed since the cursor came into it), the form first reports that field
  // completed with Enter, then Esc, so the field is saved as if it had been finished. Dialogs
  // leave this off: at a hang-up they get Esc at once and abandon what was typed.
  void set_record_editor(std::function<void()> keep_shown = nullptr) {
    record_editor_ = true;
    keep_shown_ = std::move(keep_shown);
  }

  // Draws the fields and waits for keys until a field is completed or an ending key comes.
  // Without fields it only waits for an ending key.
  FormEvent next_event(Terminal& terminal, Screen& screen);
  // Draws every field, the current one with the cursor in it.
  void draw(Screen& screen) const;

  // The current field; set_current also selects its content, as coming into it does.
  int current() const { return current_; }
  void set_current(int i);
  // Puts the cursor back at the end of field i with nothing selected, so a refused text is
  // corrected rather than typed over.
  void return_to(int i);
  // The value of field i (code page 437, without trailing blanks).
  std::string value(int i) const { return fields_[i].value(); }
  void set_value(int i, std::string_view cp437);
  int size() const { return static_cast<int>(fields_.size()); }
  Field& field(int i) { return fields_[i]; }
  const Field& field(int i) const { return fields_[i]; }

 private:
  FormEvent done(Screen& screen, FormEvent::Kind kind, Key key, int step);
  bool typing_at_hang_up(const Terminal& terminal, Key key) const;

  int origin_row_ = 1;
  int origin_col_ = 1;
  std::vector<Field> fields_;
  std::vector<Key> ending_keys_{Key::of(KeyCode::kEsc)};
  int current_ = 0;
  bool overwrite_ = false;  // Ins mode carries from field to field
  bool record_editor_ = false;
  std::function<void()> keep_shown_;
  std::string entered_value_;  // the current field's value when the cursor came into it
};

// A one-character answer at (r, c) in a window, as for "Exit to DOS (Y/N)?:". Returns the key
// that ended it: the character typed, or Enter, Esc, a function, Alt or Ctrl key, PgUp/PgDn,
// Up/Down/Tab; *answer is the character typed (empty when none).
Key ask_char(Terminal& terminal, Screen& screen, Window& window, int r, int c, uint8_t attr,
             std::string* answer);

}  // namespace kledg
