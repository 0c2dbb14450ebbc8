#include "individual/place_name.h"

#include <algorithm>
#include <cstdio>

#include "screen/window.h"
#include "store/cp437_letters.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr uint8_t kPickerAttr = attr(kBlack, kCyan);
constexpr uint8_t kBarAttr = kDialogFieldAttr;
constexpr int kPageLines = 10;
constexpr int kFirstListRow = 4;
constexpr int kAlphabetic = 1;

// One page of the list. s is a key ordinal in the alphabetic mode and a record number in the
// numeric one; b is the lowest s may go.
struct PlaceList {
  App& app;
  int mode;
  int s = 1;
  int b = 1;
  int bar = 1;        // line 1-10 of the page
  std::string typed;  // the start of a name typed in the alphabetic list

  int entries() const {
    return mode == kAlphabetic ? app.data->pla.key_size(PLACE_KEY) : app.data->pla.count();
  }
  // The record shown on page line `line` (1-10); 0 past the last key entry.
  int record_on(int line) const {
    int i = s + line - 1;
    return mode == kAlphabetic ? app.data->pla.key_record(PLACE_KEY, i) : i;
  }
  // The lines of this page that hold an entry.
  int lines() const { return std::clamp(entries() - s + 1, 1, kPageLines); }
};

int ordinal_at_or_after(App& app, const std::string& name) {
  PLA probe;
  probe.NAME = name;
  return app.data->pla.key_lower_bound(PLACE_KEY, probe);
}

// Where the list starts; false when there is nothing to list. Freed records sort before every
// name, so starting after CHR(2) CHR(2) keeps them out of the alphabetic list.
bool start_list(PlaceList& l, const std::string& text) {
  if (l.mode != kAlphabetic) return l.app.data->pla.live(1);
  l.b = ordinal_at_or_after(l.app, "\x02\x02");
  l.s = std::max(l.b, ordinal_at_or_after(l.app, std::string(rtrim_blanks(text))));
  return l.s <= l.entries();
}

void no_place_available(App& app) {
  Window w(app.screen, 12, 47, 4, 28, Frame::kSingle, kDialogAttr);
  w.title(2, "No Place Name Available", kDialogMessageAttr);
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

void show_page(Window& w, PlaceList& l) {
  l.bar = std::min(l.bar, l.lines());
  for (int line = 1; line <= kPageLines; ++line) {
    int row = kFirstListRow + line - 1;
    w.fill_row(row, kPickerAttr);
    PLA place;
    int n = l.record_on(line);
    if (!l.app.data->pla.get(n, &place)) continue;
    char number[16];
    std::snprintf(number, sizeof number, "%4d", n);
    w.put(row, 4, number);
    w.put(row, 9,
          is_freed_place(place) ? std::string("---Deleted-Record---") : place.NAME.sub(1, 25));
  }
  w.set_attr(kFirstListRow + l.bar - 1, 3, 31, kBarAttr);
}

void page_down(PlaceList& l) {
  if (l.s + 9 < l.entries()) l.s += kPageLines;
}

void page_up(PlaceList& l) {
  if (l.b < l.s && l.s < l.b + kPageLines) {
    l.s = l.b;
  } else if (l.s > l.b + 9) {
    l.s -= kPageLines;
  }
}

// The name under the bar; blank for a freed or unreadable record.
std::string chosen_name(PlaceList& l) {
  PLA place;
  if (!l.app.data->pla.get(l.record_on(l.bar), &place) || is_freed_place(place)) return "";
  return place.NAME.clip();
}

// The characters that type a name: blank to "z" and the accented letters.
bool is_name_char(Key key) {
  if (key.code != KeyCode::kChar) return false;
  return (key.ch >= ' ' && key.ch <= 'z') || cp437_base_letter(key.ch) != 0;
}

// Shows the list from the first name at or after the typed text, as the name search does;
// with nothing typed, from the first name.
void jump_to_typed(PlaceList& l) {
  l.s = l.typed.empty() ? l.b : std::max(l.b, ordinal_at_or_after(l.app, l.typed));
  l.bar = 1;
}

// A character typed in the alphabetic list: the list jumps to the names that start so; one
// that no name at or after it follows is refused.
void type_char(PlaceList& l, uint8_t ch) {
  if (l.typed.size() >= 32) {
    l.app.term.beep();
    return;
  }
  l.typed.push_back(static_cast<char>(ch));
  if (ordinal_at_or_after(l.app, l.typed) > l.entries()) {
    l.typed.pop_back();
    l.app.term.beep();
    return;
  }
  jump_to_typed(l);
}

// The typed text over the lower divider, so the user sees what the list is placed by.
void show_typed(Window& w, const PlaceList& l) {
  w.separator(14);
  if (!l.typed.empty()) w.put(14, 4, " " + l.typed + " ", kBarAttr);
}

// Moves the bar or the page; false for a key that ends the list.
bool move(PlaceList& l, Key key) {
  if (l.mode == kAlphabetic && is_name_char(key)) {
    type_char(l, key.ch);
    return true;
  }
  if (l.mode == kAlphabetic && key.is(KeyCode::kBackspace) && !l.typed.empty()) {
    l.typed.pop_back();
    jump_to_typed(l);
    return true;
  }
  if (key.is(KeyCode::kPgDn) || key.is(KeyCode::kPgUp)) l.typed.clear();
  switch (key.code) {
    case KeyCode::kUp:
      l.bar = std::max(1, l.bar - 1);
      return true;
    case KeyCode::kDown:
      l.bar = std::min(l.lines(), l.bar + 1);
      return true;
    case KeyCode::kHome:
      l.bar = 1;
      return true;
    case KeyCode::kEnd:
      l.bar = l.lines();
      return true;
    case KeyCode::kPgDn:
      page_down(l);
      return true;
    case KeyCode::kPgUp:
      page_up(l);
      return true;
    case KeyCode::kEnter:
    case KeyCode::kEsc:
      return false;
    default:
      if (key.is_fn(1)) HELPER(l.app, 4);
      return true;
  }
}

}  // namespace

std::string PLACE_NAME(App& app, const std::string& text, int mode, int* picked) {
  if (picked != nullptr) *picked = 0;
  Window w(app.screen, 7, 45, 17, 35, Frame::kDouble, kPickerAttr);
  w.put(2, 10, "SELECT PLACE NAME");
  w.separator(3);
  w.separator(14);
  w.title(15, "F1-Help Enter-Accept Esc-Abort");
  app.screen.hide_cursor();
  PlaceList l{app, mode == kAlphabetic ? kAlphabetic : 2};
  if (!start_list(l, text)) {
    no_place_available(app);
    return "";
  }
  for (;;) {
    show_page(w, l);
    show_typed(w, l);
    Key key = app.term.read_key(app.screen);
    if (move(l, key)) continue;
    if (!key.is(KeyCode::kEnter)) return "";
    std::string name = chosen_name(l);
    if (picked != nullptr && !name.empty()) *picked = l.record_on(l.bar);
    return name;
  }
}

}  // namespace kledg
