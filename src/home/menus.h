#pragma once
// The six pull-down menus of the home screen's command bar, the Tools menu and the database
// search menu.

#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "screen/keys.h"

namespace kledg {

// What a choice tells the menus besides running: the command string MENUS returns (see
// there) and whether the menus close after it.
struct MenuCommand {
  std::string text = "00000";
  bool leave = false;
};

// One line of a menu: a choice (with an optional key hint), a separator or a group heading. A
// choice carries the manual section F1 shows for it and the procedure it runs: run, or
// run_command for the few choices that change what MENUS returns.
struct MenuLine {
  enum Kind { kChoice, kSeparator, kHeading };
  Kind kind;
  const char* text;
  const char* hint;
  int help = 1;  // the main screen's section where a choice has none of its own
  void (*run)(App&) = nullptr;
  void (*run_command)(App&, MenuCommand*) = nullptr;
};

struct Menu {
  const char* name;  // shown on the menu's first row, as in the command bar
  int column;        // screen column of the window; 0 centred, -1 at the screen's right edge
  std::vector<MenuLine> lines;
};

// The menus in command-bar order: File, Edit, Rearrange, Print1, Print2, Utilities.
const std::vector<Menu>& home_menus();
// The "DATABASE SEARCH" menu.
const Menu& search_menu();
// The Tools menu (F8, Alt-T): features of their own, one table row each (tools_menu.cpp).
const Menu& tools_menu();
// The Tools menu's index for menu_for_key, after the six of the command bar.
constexpr int kToolsMenu = 6;

// Index of the menu a key opens: 0-5 for F2-F7, Alt-F, Alt-E, Alt-R, Alt-P, Alt-U, kToolsMenu
// for F8 and Alt-T; -1 for none.
int menu_for_key(Key key);

// Runs the menus from the one the key opens; returns the five-character command string:
// character 1 "1" asks to exit, character 2 "1" when the data directory changed, character 3
// "1" after User Information or Drive & Directory. After every choice that leaves the menus
// open, redraw_behind (when given) draws the home screen again, so what shows behind the menu
// is what the command left.
std::string MENUS(App& app, Key key, const std::function<void()>& redraw_behind = {});

// The "DATABASE SEARCH" menu; Esc closes it.
void MSEARCH(App& app);

// Draws a menu window and runs its bar until Enter (returns the line index) or another key
// that ends it (returned in *key, result -1). *bar is the line under the bar, kept between calls.
int run_menu_window(App& app, const Menu& menu, int* bar, Key* key);

}  // namespace kledg
