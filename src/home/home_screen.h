#pragma once
// The home screen: one family group, a selection bar over its lines and the command loop.

#include "core/app.h"

namespace kledg {

// What the home screen keeps of its own between commands.
struct HomeState {
  int page_start = 1;  // 1 while children 1-10 are shown, 11 for children 11-20
  int line = 1;        // screen line 1-14 under the selection bar
  int prev_rin = 1;    // the family before the last command
  int prev_marriage = 1;
  bool exit = false;
};

// The command bar on row 6; a pull-down menu's name is drawn over its entry here.
constexpr int kCommandBarColumn = 3;
constexpr const char* kCommandBarText =
    "F1-Help  F2-File  F3-Edit  F4-Rearrange  F5-Print1  F6-Print2  F7-Utilities";

// The command loop; returns once the user confirms the exit.
void MAIN(App& app);

// Drawing, in the order the screen is built.
void draw_home_frame(App& app);
void draw_home_header(App& app);
// The bottom row: the keys that change the key individual.
void draw_home_key_line(App& app);
void draw_family(App& app, const HomeState& state);

// The table position shown on a screen line (1-14).
int line_position(const HomeState& state, int line);

// What a screen line (1-14) shows: an individual, an "Add" line, or nothing.
enum class LineKind { kPerson, kAdd, kBlank };
LineKind line_kind(const App& app, const HomeState& state, int line);

// Commands of the home screen.
void change_to_spouse(App& app, HomeState& state);
void change_to_parent(App& app, HomeState& state, int parent_pos);
void change_to_child(App& app, HomeState& state);
void edit_at_bar(App& app, HomeState& state);
void jump_to(App& app, HomeState& state, int rin);
void page_down(HomeState& state);
void page_up(HomeState& state);
// The exit window; true when the user answered Y.
bool confirm_exit(App& app);

}  // namespace kledg
