// Drawing a menu window and moving its bar.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "home/home_screen.h"
#include "home/menus.h"
#include "screen/window.h"

namespace kledg {

namespace {

constexpr uint8_t kMenuAttr = attr(kBlack, kCyan);
constexpr uint8_t kMenuBar = attr(kWhite, kBlack);
constexpr uint8_t kMenuName = attr(kWhite, kBlack);
constexpr uint8_t kMenuHeading = attr(kYellow, kCyan);

int text_width(const MenuLine& line) {
  int w = static_cast<int>(std::strlen(line.text));
  int h = static_cast<int>(std::strlen(line.hint));
  return h > 0 ? w + 2 + h : w;
}

// Width inside the frame: the widest line with a blank on each side.
int inner_width(const Menu& menu) {
  int w = static_cast<int>(std::strlen(menu.name));
  for (const MenuLine& line : menu.lines) w = std::max(w, text_width(line));
  return w + 2;
}

bool selectable(const Menu& menu, int i) {
  return i >= 0 && i < static_cast<int>(menu.lines.size()) &&
         menu.lines[i].kind == MenuLine::kChoice;
}

int first_choice(const Menu& menu, int from, int step) {
  for (int i = from; i >= 0 && i < static_cast<int>(menu.lines.size()); i += step) {
    if (selectable(menu, i)) return i;
  }
  return -1;
}

// The column of the blank before the menu's name in the command bar.
int name_column(const Menu& menu) {
  std::string_view bar = kCommandBarText;
  size_t at = bar.find(menu.name);
  if (at == std::string_view::npos) return menu.column + 1;
  return kCommandBarColumn + static_cast<int>(at) - 1;
}

// The menu's window: rows of lines start at first_row of the window.
struct MenuFrame {
  std::unique_ptr<Window> name;
  std::unique_ptr<Window> box;
  int first_row = 2;
  int width = 0;
};

MenuFrame open_frame(App& app, const Menu& menu) {
  MenuFrame f;
  int inner = inner_width(menu);
  f.width = inner + 3;  // shadow column and two frame sides
  int lines = static_cast<int>(menu.lines.size());
  if (menu.column <= 0) {
    // A menu of its own: its name inside the frame above a divider; centred, or (the Tools
    // menu, which has no entry in the command bar) hanging below the bar's right end.
    int height = lines + 5;
    Position at = Window::centred(height, f.width);
    Frame frame = Frame::kDouble;
    if (menu.column < 0) {
      at = {7, Screen::kCols + 1 - f.width};
      frame = Frame::kSingle;
    }
    f.box = std::make_unique<Window>(app.screen, at.row, at.col, height, f.width, frame, kMenuAttr);
    f.box->title(2, menu.name, kMenuHeading);
    f.box->separator(3);
    f.first_row = 4;
    return f;
  }
  // A pull-down: the name stands out over its entry in the command bar (the Utilities window
  // starts left of its entry to fit on the screen), the choices hang below it.
  int name_width = static_cast<int>(std::strlen(menu.name)) + 2;
  f.name = std::make_unique<Window>(app.screen, 6, name_column(menu), 1, name_width, Frame::kNone,
                                    kMenuName, false);
  f.name->put(1, 2, menu.name);
  f.box = std::make_unique<Window>(app.screen, 7, menu.column, lines + 3, f.width, Frame::kSingle,
                                   kMenuAttr);
  f.first_row = 2;
  return f;
}

void draw_line(MenuFrame& f, const Menu& menu, int i, bool bar) {
  const MenuLine& line = menu.lines[i];
  int r = f.first_row + i;
  int inner = f.width - 3;
  if (line.kind == MenuLine::kSeparator) {
    f.box->separator(r);
    return;
  }
  if (line.kind == MenuLine::kHeading) {
    f.box->separator(r);
    std::string text = std::string(" ") + line.text + " ";
    f.box->put(r, 3 + (inner - static_cast<int>(text.size())) / 2, text, kMenuHeading);
    return;
  }
  std::string text(inner, ' ');
  std::memcpy(text.data() + 1, line.text, std::strlen(line.text));
  size_t hint = std::strlen(line.hint);
  if (hint > 0) std::memcpy(text.data() + inner - 1 - hint, line.hint, hint);
  f.box->put(r, 3, text, bar ? kMenuBar : kMenuAttr);
}

}  // namespace

int run_menu_window(App& app, const Menu& menu, int* bar, Key* key) {
  MenuFrame f = open_frame(app, menu);
  if (!selectable(menu, *bar)) *bar = first_choice(menu, 0, 1);
  for (;;) {
    for (int i = 0; i < static_cast<int>(menu.lines.size()); ++i) draw_line(f, menu, i, i == *bar);
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    int next = -1;
    if (k.is(KeyCode::kUp)) {
      next = first_choice(menu, *bar - 1, -1);
    } else if (k.is(KeyCode::kDown)) {
      next = first_choice(menu, *bar + 1, 1);
    } else if (k.is(KeyCode::kHome)) {
      next = first_choice(menu, 0, 1);
    } else if (k.is(KeyCode::kEnd)) {
      next = first_choice(menu, static_cast<int>(menu.lines.size()) - 1, -1);
    } else if (k.is(KeyCode::kEnter)) {
      return *bar;
    } else if (k.is(KeyCode::kEsc) || k.fn_number() != 0 || k.is(KeyCode::kLeft) ||
               k.is(KeyCode::kRight) || k.is(KeyCode::kAlt) || k.is(KeyCode::kCtrl)) {
      *key = k;
      return -1;
    } else {
      continue;  // not a key a menu answers
    }
    if (next >= 0) *bar = next;
  }
}

}  // namespace kledg
