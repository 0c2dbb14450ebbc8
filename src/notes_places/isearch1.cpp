/*
 * Finds a typed word in one field of the database, one hit per key press. ISEARCH1 loops over a
 * one-field form and passes its ending keys through run_key to search, which gives the word and
 * the kept SearchPosition to find_word and draws the outcome on three result lines. The position
 * lasts as long as the window and the word is read afresh each time, so F4 after changing the word
 * goes on from the old position.
 */
#include "notes_places/isearch1.h"

#include <cstdio>
#include <string>

#include "notes_places/word_search.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kSearchHelp = 40;
constexpr int kFirstResultRow = 7;
constexpr int kResultWidth = 66;

struct WordWindow {
  App& app;
  Window& window;
  Form& form;
  int code;
  SearchPosition pos;  // F4 before any F3 starts from the first record
};

void draw_word_frame(Window& w, int code) {
  std::string title = word_search_title(code);
  title.resize(40, ' ');
  w.put(2, 12, "SEARCH", kDialogTitleAttr);
  w.put(2, 19, title, kDialogTitleAttr);
  w.put(4, 4, "Enter word for searching:");
  w.put(5, 9, "[Word may appear anywhere within field]");
  w.put(11, 5, "F1-Help    F3-Start-Search  F4-Next                     Esc-Quit");
}

// Result line 1-3.
void show_line(WordWindow& s, int line, std::string text) {
  text.resize(kResultWidth, ' ');
  s.window.put(kFirstResultRow + line - 1, 4, text);
}

std::string count_text(int count) {
  char text[32];
  std::snprintf(text, sizeof text, "Record Number :%6d", count);
  return text;
}

void show_hit(WordWindow& s, const WordHit& hit) {
  show_line(s, 2, count_text(s.pos.count));
  for (int line = 1; line <= 3; ++line) {
    if (!hit.lines[line - 1].empty()) show_line(s, line, hit.lines[line - 1]);
  }
}

// F3 starts from the first record, F4 goes on; an empty word moves nothing.
void search(WordWindow& s, bool from_start) {
  std::string word = search_word(s.form.value(0));
  if (word.empty()) {
    show_line(s, 1, "Nothing searched: enter a word first");
    show_line(s, 2, "");
    show_line(s, 3, "");
    return;
  }
  if (from_start) s.pos = SearchPosition();
  show_line(s, 1, "Searching....");
  show_line(s, 2, "");
  show_line(s, 3, "");
  // Sends the message to the terminal before find_word runs, since the next wait for a key comes
  // only after the search.
  s.app.term.show(s.app.screen);
  WordHit hit = find_word(*s.app.data, s.code, word, &s.pos);
  if (hit.found) {
    show_hit(s, hit);
  } else {
    show_line(s, 1, "Word not found");
    show_line(s, 2, "");
  }
}

// Keys after the input: F3 and F4 search, F1 shows help, Esc closes (false); any other key
// goes back to the input.
bool run_key(WordWindow& s, Key key) {
  if (key.is(KeyCode::kEsc)) return false;
  if (key.is_fn(1)) HELPER(s.app, kSearchHelp);
  if (key.is_fn(3) || key.is_fn(4)) search(s, key.is_fn(3));
  return true;
}

}  // namespace

void ISEARCH1(App& app, int code) {
  if (word_search_title(code).empty()) return;
  Window w(app.screen, 9, 5, 13, 71, Frame::kDouble, kDialogAttr);
  draw_word_frame(w, code);
  Form form(w);
  form.add_field(4, 30, 30, FieldKind::kText, kDialogFieldAttr);
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(3), Key::fn(4)});
  WordWindow s{app, w, form, code, {}};
  for (;;) {
    FormEvent event = form.next_event(app.term, app.screen);
    if (event.kind == FormEvent::kEndKey && !run_key(s, event.key)) return;
  }
}

}  // namespace kledg
