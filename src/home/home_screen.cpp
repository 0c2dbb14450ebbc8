#include "home/home_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/family.h"
#include "core/openfiles.h"
#include "home/family_links.h"
#include "home/menus.h"
#include "home/newrin.h"
#include "linking/chtree.h"
#include "linking/marriage.h"
#include "linking/multmar.h"
#include "linking/namesearch.h"
#include "screen/typed_notice.h"
#include "tools/undo.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

void refresh(App& app, const HomeState& state) {
  app.clear_family();
  LOADFAMILY(app, app.key_rin, app.marriage);
  draw_family(app, state);
}

// Moves the bar; true when the key was a bar movement.
bool move_bar(HomeState& state, Key key) {
  if (key.is(KeyCode::kUp)) {
    if (state.line > 1) --state.line;
    return true;
  }
  if (key.is(KeyCode::kDown)) {
    if (state.line < 14) ++state.line;
    return true;
  }
  return false;
}

bool is_letter(Key key, char upper) {
  return key.is_char(static_cast<uint8_t>(upper)) ||
         key.is_char(static_cast<uint8_t>(upper - 'A' + 'a'));
}

// Who the family group shows, in no order: a command that only reorders it (Children Order)
// leaves the bar where it was, one that shows another family (a new key individual, another
// data set, emptied files) does not.
std::vector<std::pair<int, std::string>> shown_family(const App& app) {
  std::vector<std::pair<int, std::string>> shown;
  for (int p = kKeyPos; p <= kLastChildPos; ++p) {
    shown.emplace_back(app.family[p].rin, app.family[p].name.clip());
  }
  std::sort(shown.begin(), shown.end());
  return shown;
}

// Loads and draws the family a menu command left; when it is another family, the bar goes
// back to the key individual and the page to children 1-10.
void redraw_after_menu(App& app, HomeState& state,
                       std::vector<std::pair<int, std::string>>* before) {
  app.clear_family();
  LOADFAMILY(app, app.key_rin, app.marriage);
  std::vector<std::pair<int, std::string>> now = shown_family(app);
  if (now != *before) {
    state.line = 1;
    state.page_start = 1;
    app.position = line_position(state, state.line);
    *before = std::move(now);
  }
  draw_home_header(app);
  draw_family(app, state);
}

// F2-F7 and their Alt aliases: the menus, then what their command string asks.
void run_menus(App& app, HomeState& state, Key key) {
  std::vector<std::pair<int, std::string>> before = shown_family(app);
  std::string command = MENUS(app, key, [&] { redraw_after_menu(app, state, &before); });
  draw_home_header(app);
  if (command[1] == '1') jump_to(app, state, 1);
  if (command[0] == '1') {
    state.exit = confirm_exit(app);
    return;
  }
  if (app.key_rin != 0) redraw_after_menu(app, state, &before);
}

// Runs the command for a key.
void run_command(App& app, HomeState& state, Key key) {
  if (key.is(KeyCode::kEnter)) {
    edit_at_bar(app, state);
  } else if (key.is(KeyCode::kIns)) {
    if (app.position >= kFirstChildPos) insert_child(app, app.position);
  } else if (key.is(KeyCode::kDel)) {
    delete_at_position(app);
  } else if (key.is_ctrl('M')) {
    edit_marriage_at_position(app);
  } else if (key.is_ctrl('N')) {
    edit_notes_at_position(app);
  } else if (key.is_ctrl('E') || key.is_alt('V')) {
    facts_at_position(app);
  } else if (key.is_fn(1)) {
    HELPER(app, 1);
  } else if (menu_for_key(key) >= 0) {
    run_menus(app, state, key);
  } else if (is_letter(key, 'O')) {
    app.marriage = MULTMAR(app, app.key_rin, kMultMarAddRow);
    state.line = 1;
    state.page_start = 1;
  } else if (is_letter(key, 'T')) {
    jump_to(app, state, CHTREE(app, app.key_rin));
  } else if (is_letter(key, 'R')) {
    jump_to(app, state, NEWRIN(app));
  } else if (is_letter(key, 'N')) {
    jump_to(app, state, NAMESEARCH(app, kSearchPlain));
  } else if (key.is(KeyCode::kPgDn)) {
    page_down(state);
  } else if (key.is(KeyCode::kPgUp)) {
    page_up(state);
  } else if (is_letter(key, 'S')) {
    change_to_spouse(app, state);
  } else if (is_letter(key, 'F')) {
    change_to_parent(app, state, kFatherPos);
  } else if (is_letter(key, 'M')) {
    change_to_parent(app, state, kMotherPos);
  } else if (is_letter(key, 'C')) {
    change_to_child(app, state);
  } else if (key.is_ctrl('X') || key.is_ctrl('C')) {
    state.exit = confirm_exit(app);
  } else if (key.is_ctrl('Z')) {
    UNDO(app);
  } else if (key.is_ctrl('Y')) {
    REDO(app);
  }
}

}  // namespace

void MAIN(App& app) {
  // The data set is open by now; what can fail is the commit of what start-up changed.
  if (Status s = OPENFILES(app); !s.ok()) app.show_failed_commit(s);
  HomeState state;
  app.key_rin = 1;
  app.marriage = 1;
  draw_home_frame(app);
  draw_home_header(app);
  if (app.journal_discarded) {
    app.journal_discarded = false;
    refresh(app, state);
    message_box(app, "A damaged, unfinished save was left out; the data is unchanged.");
  }
  if (!app.history_set_aside.empty()) {
    refresh(app, state);
    message_box(app, app.history_set_aside);
    app.history_set_aside.clear();
  }
  std::string notice = std::move(app.start_notice);
  app.start_notice.clear();
  // After a hang-up every window has closed as Esc closes it by the time the bar is back here.
  while (!state.exit && !app.term.hung_up()) {
    refresh(app, state);
    if (!notice.empty()) show_typed_notice(&app.screen, " " + notice);
    Key key = app.term.read_key(app.screen);
    if (!notice.empty()) {
      notice.clear();
      draw_home_key_line(app);
    }
    if (move_bar(state, key)) continue;
    state.prev_rin = app.key_rin;
    state.prev_marriage = app.marriage;
    app.position = line_position(state, state.line);
    as_one_step(app, [&] { run_command(app, state, key); });
    if (app.key_rin == 0) {
      app.key_rin = state.prev_rin;
      app.marriage = state.prev_marriage;
    }
    if (app.marriage == 0) app.marriage = state.prev_marriage;
    clamp_marriage(app);
  }
}

}  // namespace kledg
