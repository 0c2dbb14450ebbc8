#include "app/keytest.h"

#include <deque>

#include "screen/window.h"

namespace kledg {

void run_keytest(Terminal& term) {
  constexpr uint8_t kBody = attr(kLightGrey, kBlue);
  Screen screen;
  std::deque<std::string> seen;
  for (;;) {
    screen.clear(kBody);
    draw_box(screen, 1, 1, 25, 80, Frame::kDouble, kBody);
    screen.put(2, 3, "KEY TEST - press keys to see their names; Ctrl-X ends", attr(kYellow, kBlue));
    int row = 4;
    for (const std::string& name : seen) screen.put(row++, 5, name, kBody);
    Key key = term.read_key(screen);
    if (key.is_ctrl('X')) return;
    seen.push_back(key_name(key));
    if (seen.size() > 20) seen.pop_front();
  }
}

}  // namespace kledg
