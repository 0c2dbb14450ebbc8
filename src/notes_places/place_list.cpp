/*
 * Lets the user pick one place from a paged list and returns its record number. restart collects
 * the key ordinals of the places to list, and view_ holds which of them heads the page and which
 * line the bar is on. choose then draws the page, reads a key and hands it to move until Enter or
 * Esc. Names and record numbers are looked up by ordinal on every draw, so restart has to run
 * again once the key has changed.
 */
#include "notes_places/place_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "store/key_index.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kPageLines = 10;
constexpr int kNameWidth = 25;

std::string number_text(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", n);
  return text;
}

// Accented letters, digits and signs give 0 like the function keys, so they cause no jump.
char letter_of(Key key) {
  if (key.code != KeyCode::kChar) return 0;
  if (key.ch >= 'a' && key.ch <= 'z') return static_cast<char>(key.ch - 'a' + 'A');
  if (key.ch >= 'A' && key.ch <= 'Z') return static_cast<char>(key.ch);
  return 0;
}

}  // namespace

PlaceList::PlaceList(App& app, int first_row, int number_col)
    : app_(app), first_row_(first_row), number_col_(number_col) {}

bool PlaceList::restart() {
  // In this key a blank name sorts before the freed records, so the list is the whole key
  // without them rather than the entries after them.
  Table<PLA>& pla = app_.data->pla;
  ordinals_.clear();
  for (int ord = 1; ord <= pla.key_size(PLACE_KEY); ++ord) {
    PLA place;
    if (pla.get(pla.key_record(PLACE_KEY, ord), &place) && !is_freed_place(place)) {
      ordinals_.push_back(ord);
    }
  }
  view_ = ListView{kPageLines, 1, 0};
  return !ordinals_.empty();
}

// With 23 places and first at 21 this gives 23 - 21 + 1 = 3. An empty list works out as 0 and is
// raised to 1, so the bar always has a line to stand on.
int PlaceList::lines_on_page() const {
  return std::clamp(static_cast<int>(ordinals_.size()) - view_.first + 1, 1, kPageLines);
}

int PlaceList::record_on(int line) const {
  size_t i = static_cast<size_t>(view_.first - 1 + line);
  return i < ordinals_.size() ? app_.data->pla.key_record(PLACE_KEY, ordinals_[i]) : 0;
}

void PlaceList::show(Window& w) const {
  for (int line = 0; line < kPageLines; ++line) {
    int row = first_row_ + line;
    // Rows past the end are filled too, or a short last page would still show names of the page
    // before.
    w.fill_row(row, w.attr());
    int n = record_on(line);
    if (n == 0) continue;
    w.put(row, number_col_, number_text(n));
    w.put(row, number_col_ + 5, app_.data->pla.at(n).NAME.sub(1, kNameWidth));
  }
  w.set_attr(first_row_ + view_.bar, number_col_ - 1, w.inner_right() - number_col_ + 2,
             kDialogFieldAttr);
}

void PlaceList::jump_to_letter(char letter) {
  // This ordinal counts the whole key, freed records included, so it may be missing from
  // ordinals_. The second search takes the next listed one: with ordinals_ 1, 2, 5 and ord 3 it
  // finds 5, and first becomes 3.
  int ord = app_.data->pla.key_lower_bound_value(PLACE_KEY, text_key(std::string(1, letter)));
  auto at = std::lower_bound(ordinals_.begin(), ordinals_.end(), ord);
  // Past the last name the last place becomes the top line.
  view_.first = at == ordinals_.end() ? static_cast<int>(ordinals_.size())
                                      : static_cast<int>(at - ordinals_.begin()) + 1;
  view_.bar = 0;
}

bool PlaceList::move(Key key, int help_topic) {
  switch (key.code) {
    case KeyCode::kEnter:
    case KeyCode::kEsc:
      return false;
    case KeyCode::kPgDn:
      view_.page_down(static_cast<int>(ordinals_.size()));
      break;
    case KeyCode::kPgUp:
      view_.page_up();
      break;
    default:
      if (view_.move_bar(key, lines_on_page())) break;
      if (key.is_fn(1)) HELPER(app_, help_topic);
      if (char letter = letter_of(key); letter != 0) jump_to_letter(letter);
      break;
  }
  // A new page can be shorter than the old one, so the lines are counted afresh after the move.
  view_.keep_bar(lines_on_page());
  return true;
}

int PlaceList::choose(Window& w, int help_topic) {
  for (;;) {
    show(w);
    app_.screen.hide_cursor();
    Key key = app_.term.read_key(app_.screen);
    // Only Enter and Esc get past this line. Enter on an empty list gives 0, the same as Esc.
    if (move(key, help_topic)) continue;
    return key.is(KeyCode::kEnter) ? record_on(view_.bar) : 0;
  }
}

void no_place_available(App& app) {
  Window w(app.screen, 13, 37, 4, 28, Frame::kSingle, kDialogAttr);
  w.title(2, "No Place Name Available", kDialogMessageAttr);
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

}  // namespace kledg
