#include "home/home_screen.h"

namespace kledg {

namespace {

// The index (1-8) at which an individual's marriages hold MRIN m; 0 when they do not.
int marriage_index(App& app, int rin, int m) {
  IND ind;
  if (m == 0 || !app.data->ind.get(rin, &ind)) return 0;
  for (int c = 0; c < 8; ++c) {
    if (ind.MRIN[c] == m) return c + 1;
  }
  return 0;
}

int shown_marriage(App& app) {
  IND key;
  if (app.marriage < 1 || app.marriage > 8 || !app.data->ind.get(app.key_rin, &key)) return 0;
  return key.MRIN[app.marriage - 1];
}

void reset_view(HomeState& state) {
  state.line = 1;
  state.page_start = 1;
}

}  // namespace

void change_to_spouse(App& app, HomeState& state) {
  int m = shown_marriage(app);
  int spouse = app.family[kSpousePos].rin;
  int c = marriage_index(app, spouse, m);
  app.key_rin = spouse;
  if (c != 0) app.marriage = c;
  reset_view(state);
}

void change_to_parent(App& app, HomeState& state, int parent_pos) {
  IND key;
  int m = app.data->ind.get(app.key_rin, &key) ? key.PAR_MRIN : 0;
  int parent = app.family[parent_pos].rin;
  int c = marriage_index(app, parent, m);
  app.key_rin = parent;
  app.marriage = c != 0 ? c : 1;
  reset_view(state);
}

void change_to_child(App& app, HomeState& state) {
  // Off a child line the choice of child comes from a list, which is not built yet.
  if (app.position < kFirstChildPos) return;
  app.key_rin = app.family[app.position].rin;
  app.marriage = 1;
  reset_view(state);
}

void page_down(HomeState& state) {
  if (state.page_start == 1) state.page_start = 11;
}

void page_up(HomeState& state) {
  if (state.page_start == 11) state.page_start = 1;
}

}  // namespace kledg
