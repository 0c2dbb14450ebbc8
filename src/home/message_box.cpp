#include "home/message_box.h"

#include <algorithm>

#include "screen/window.h"

namespace kledg {

void message_box(App& app, const std::string& text) {
  constexpr uint8_t kBoxAttr = attr(kWhite, kRed);
  std::string shown = text.substr(0, 70);
  int width = std::max(static_cast<int>(shown.size()) + 5, 20);
  Position at = Window::centred(4, width);
  Window w(app.screen, at.row, at.col, 4, width, Frame::kSingle, kBoxAttr);
  w.put(2, 4, shown);
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

}  // namespace kledg
