#include "home/menus.h"

#include "ui/helper.h"
#include "tools/undo.h"

namespace kledg {

namespace {

// The menu of an index from menu_for_key.
const Menu& menu_at(int index) {
  // The index is not checked here; callers must pass 0 to 6, which the loop condition in MENUS
  // ensures by stopping at -1.
  return index == kToolsMenu ? tools_menu() : home_menus()[index];
}

// Left and Right go round the six menus of the command bar; the Tools menu, which has no
// entry there, stands after Utilities and before File.
int neighbour(int open, int step) {
  const int n = static_cast<int>(home_menus().size());
  if (open == kToolsMenu) return step > 0 ? 0 : n - 1;
  // Adding n keeps the dividend from going negative: Left from File is (0 - 1 + 6) % 6 = 5,
  // Utilities.
  return (open + step + n) % n;
}

// F1 in a menu: the help of the choice under the bar.
void show_choice_help(App& app, const Menu& menu, int bar) {
  if (bar < 0 || bar >= static_cast<int>(menu.lines.size())) return;
  HELPER(app, menu.lines[bar].help);
}

}  // namespace

std::string MENUS(App& app, Key key, const std::function<void()>& redraw_behind) {
  MenuCommand command;
  int open = menu_for_key(key);
  std::vector<int> bars(kToolsMenu + 1, -1);
  while (open >= 0) {
    Key ending;
    const Menu& menu = menu_at(open);
    int chosen = run_menu_window(app, menu, &bars[open], &ending);
    if (chosen >= 0) {
      const MenuLine& line = menu.lines[chosen];
      // Each choice is a step of the undo history of its own, though the menu stays open.
      next_step(app);
      if (line.run_command != nullptr) line.run_command(app, &command);
      if (line.run != nullptr) line.run(app);
      next_step(app);
      if (command.leave) break;
      if (redraw_behind) redraw_behind();
      continue;
    }
    if (ending.is(KeyCode::kF1)) {
      show_choice_help(app, menu, bars[open]);
    } else if (ending.is(KeyCode::kEsc)) {
      open = -1;
    } else if (ending.is(KeyCode::kRight)) {
      open = neighbour(open, 1);
    } else if (ending.is(KeyCode::kLeft)) {
      open = neighbour(open, -1);
    } else if (int other = menu_for_key(ending); other >= 0) {
      open = other;
    }
  }
  return command.text;
}

void MSEARCH(App& app) {
  int bar = -1;
  for (;;) {
    Key ending;
    int chosen = run_menu_window(app, search_menu(), &bar, &ending);
    if (chosen < 0) {
      if (ending.is(KeyCode::kEsc)) return;
      if (ending.is(KeyCode::kF1)) show_choice_help(app, search_menu(), bar);
      continue;
    }
    search_menu().lines[chosen].run(app);
  }
}

}  // namespace kledg
