/*
 * Runs keyboard input over a set of fields: each key is tried as an ending key, then as a move
 * between fields, and last as input to the current field. Events leave through one helper that
 * records the field before moving on and redraws. The value a field had on entry is kept, so a
 * hang-up can tell unfinished typing from untouched content.
 */
#include "screen/form.h"

#include <algorithm>

namespace kledg {

int Form::add_field(int row, int col, int width, FieldKind kind, uint8_t attr) {
  return add_field(Field(row, col, width, kind, attr));
}

int Form::add_field(Field field) {
  fields_.push_back(std::move(field));
  if (fields_.size() == 1) set_current(0);
  return size() - 1;
}

void Form::add_ending_keys(const std::vector<Key>& keys) {
  ending_keys_.insert(ending_keys_.end(), keys.begin(), keys.end());
}

bool Form::is_ending_key(Key key) const {
  return std::find(ending_keys_.begin(), ending_keys_.end(), key) != ending_keys_.end();
}

void Form::set_current(int i) {
  if (i < 0 || i >= size()) return;
  current_ = i;
  fields_[i].set_overwrite(overwrite_);
  fields_[i].enter();
  entered_value_ = fields_[i].value();
}

void Form::return_to(int i) {
  set_current(i);
  // End drops the selection set_current has just made and puts the cursor after the text.
  if (i == current_) fields_[i].handle(Key::of(KeyCode::kEnd));
}

void Form::set_value(int i, std::string_view cp437) {
  fields_[i].set_value(cp437);
  // What the procedure puts in the current field is not being typed.
  if (i == current_) entered_value_ = fields_[i].value();
}

// Trailing blanks alone do not count as typing, since value() drops them.
bool Form::typing_at_hang_up(const Terminal& terminal, Key key) const {
  return record_editor_ && key.is(KeyCode::kEsc) && terminal.hung_up() && !fields_.empty() &&
         fields_[current_].value() != entered_value_;
}

void Form::draw(Screen& screen) const {
  for (int i = 0; i < size(); ++i) {
    if (i != current_) fields_[i].draw(screen, origin_row_, origin_col_, false);
  }
  if (fields_.empty()) {
    screen.hide_cursor();
  } else {
    fields_[current_].draw(screen, origin_row_, origin_col_, true);
  }
}

FormEvent Form::done(Screen& screen, FormEvent::Kind kind, Key key, int step) {
  FormEvent event{kind, current_, key};
  // Adding size() keeps the sum from going negative: with 3 fields, a step of -1 from field 0
  // gives (0 - 1 + 3) % 3 = 2.
  if (step != 0 && !fields_.empty()) set_current((current_ + step + size()) % size());
  draw(screen);
  return event;
}

FormEvent Form::next_event(Terminal& terminal, Screen& screen) {
  for (;;) {
    draw(screen);
    if (keep_shown_) keep_shown_();
    Key key = terminal.read_key(screen);
    // Must precede the ending-key test, which could take the Esc. The step renews entered_value_,
    // even in a form of one field, so the same typing is not reported twice.
    if (typing_at_hang_up(terminal, key)) {
      return done(screen, FormEvent::kFieldDone, Key::of(KeyCode::kEnter), 1);
    }
    if (is_ending_key(key)) return done(screen, FormEvent::kEndKey, key, 0);
    if (fields_.empty()) continue;
    switch (key.code) {
      case KeyCode::kEnter:
      case KeyCode::kTab:
      case KeyCode::kDown:
        return done(screen, FormEvent::kFieldDone, key, 1);
      case KeyCode::kUp:
      case KeyCode::kBackTab:
        return done(screen, FormEvent::kFieldDone, key, -1);
      default:
        break;
    }
    Field& f = fields_[current_];
    Field::Result result = f.handle(key);
    // Ins changes the mode inside the field; set_current hands it to the next one.
    overwrite_ = f.overwrite();
    if (result == Field::Result::kRefused) terminal.beep();
    if (result == Field::Result::kCompleted) return done(screen, FormEvent::kFieldDone, key, 1);
  }
}

Key ask_char(Terminal& terminal, Screen& screen, Window& window, int r, int c, uint8_t attr,
             std::string* answer) {
  Form form(window);
  form.add_field(r, c, 1, FieldKind::kText, attr);
  form.add_ending_keys(all_fn_keys());
  form.add_ending_keys(all_ctrl_keys());
  form.add_ending_keys(all_alt_keys());
  form.add_ending_key(Key::of(KeyCode::kPgUp));
  form.add_ending_key(Key::of(KeyCode::kPgDn));
  // A typed blank leaves *answer empty, as value() trims it; the returned key still holds it.
  FormEvent event = form.next_event(terminal, screen);
  *answer = form.value(0);
  return event.key;
}

}  // namespace kledg
