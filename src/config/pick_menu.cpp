/*
 * Draws a titled list sized to its contents and moves a bar over it until Enter or Esc. It only
 * returns the index; storing the choice is left to the caller, which must treat -1 as no change.
 */
#include "config/pick_menu.h"

#include <algorithm>

#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr int kFirstRow = 4;  // window row of the first choice

// Inside the frame: the widest line with a blank on each side.
int inner_width(const std::string& title, const std::vector<std::string>& choices) {
  size_t w = title.size();
  for (const std::string& c : choices) w = std::max(w, c.size());
  return static_cast<int>(w) + 2;
}

void draw_choices(Window& w, const std::vector<std::string>& choices, int inner, int bar) {
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
    std::string text = " " + choices[i];
    text.resize(inner, ' ');
    w.put(kFirstRow + i, 3, text, i == bar ? kBarAttr : w.attr());
  }
}

}  // namespace

int pick_menu(App& app, Position at, const std::string& title,
              const std::vector<std::string>& choices, int bar) {
  const int inner = inner_width(title, choices);
  const int last = static_cast<int>(choices.size()) - 1;
  // Eight choices give last = 7 and a height of 13: choices on rows 4 to 11 below the title and
  // separator, with two rows left beneath.
  Window w(app.screen, at.row, at.col, last + 6, inner + 3, Frame::kDouble, kDialogAttr);
  w.title(2, title, kDialogTitleAttr);
  w.separator(3);
  // A caller may pass -1 for a value not in the list, and the bar starts on the first choice. The
  // list must not be empty, as clamp needs 0 <= last.
  bar = std::clamp(bar, 0, last);
  for (;;) {
    draw_choices(w, choices, inner, bar);
    app.screen.hide_cursor();
    Key key = app.term.read_key(app.screen);
    if (key.is(KeyCode::kEnter)) return bar;
    if (key.is(KeyCode::kEsc)) return -1;
    if (key.is(KeyCode::kUp)) bar = std::max(bar - 1, 0);
    if (key.is(KeyCode::kDown)) bar = std::min(bar + 1, last);
    if (key.is(KeyCode::kHome)) bar = 0;
    if (key.is(KeyCode::kEnd)) bar = last;
  }
}

}  // namespace kledg
