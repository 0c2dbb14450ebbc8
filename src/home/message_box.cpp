/*
 * Shows one line of text in a four-row frame, white on red or in the dialog colours, and blocks
 * until a key is read, which is then dropped.
 */
#include "home/message_box.h"

#include <algorithm>

#include "home/dialog_colours.h"
#include "screen/window.h"

namespace kledg {

namespace {

void box(App& app, const std::string& text, uint8_t box_attr) {
  std::string shown = text.substr(0, 70);
  // Never narrower than 20: 10 characters give 20, 40 give 45.
  int width = std::max(static_cast<int>(shown.size()) + 5, 20);
  Position at = Window::centred(4, width);
  Window w(app.screen, at.row, at.col, 4, width, Frame::kSingle, box_attr);
  w.put(2, 4, shown);
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

}  // namespace

void message_box(App& app, const std::string& text) {
  box(app, text, attr(kWhite, kRed));
}

void notice_box(App& app, const std::string& text) {
  box(app, text, kDialogAttr);
}

}  // namespace kledg
