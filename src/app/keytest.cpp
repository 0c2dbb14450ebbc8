#include "app/keytest.h"

#include <cstdio>
#include <deque>

#include "screen/cp437.h"
#include "screen/window.h"

namespace kledg {
namespace {

// How a letter outside code page 437 was taken: the screen cannot show it, so its number.
std::string typed_as(char32_t c) {
  char text[48];
  std::snprintf(text, sizeof text, "  (typed U+%04X, which code page 437 lacks)",
                static_cast<unsigned>(c));
  return text;
}

}  // namespace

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
    if (key.is_ctrl('X') || term.hung_up()) return;
    // A typed letter's name is UTF-8; the screen holds code page 437.
    std::string name;
    if (!utf8_to_cp437(key_name(key), &name)) name = "?";
    if (key.typed != 0) name += typed_as(key.typed);
    seen.push_back(name);
    if (seen.size() > 20) seen.pop_front();
  }
}

}  // namespace kledg
