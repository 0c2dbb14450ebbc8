/*
 * Carries out the home screen's moves and edits by changing app.key_rin, app.marriage and the view
 * in HomeState. The moves to a relative take the RIN from app.family, which must still describe
 * the present key individual, and then put the bar and the child page back to the start.
 * edit_at_bar opens the editor with a callback that links a new individual into the family.
 */
#include "home/family_links.h"
#include "home/home_screen.h"
#include "individual/edit_rin.h"
#include "linking/namesearch.h"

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
  // The MRIN is read before key_rin changes, so the same marriage stays shown: held in slot 2 by
  // the old key individual and slot 1 by the spouse, it turns app.marriage from 2 to 1.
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
  int pos = app.position >= kFirstChildPos ? app.position : CHCHILD(app);
  if (pos == 0) return;
  app.key_rin = app.family[pos].rin;
  app.marriage = 1;
  reset_view(state);
}

void jump_to(App& app, HomeState& state, int rin) {
  app.key_rin = rin;
  app.marriage = 1;
  reset_view(state);
}

void edit_at_bar(App& app, HomeState& state) {
  int p = app.position;
  LineKind kind = line_kind(app, state, state.line);
  if (kind == LineKind::kBlank) return;
  std::string sex = " ";
  if (p == kSpousePos) sex = app.family[kKeyPos].sex == "M" ? "F" : "M";
  NewIndividualLink link = nullptr;
  // The key individual has nobody to be linked to, so that position passes no callback.
  if (p != kKeyPos) link = [&app, p](int rin) { return link_new_individual(app, p, rin); };
  int rin = EDIT_RIN(app, app.family[p].rin, "Edit Individual", sex, link);
  if (rin == 0) return;
  app.family[p].rin = rin;
  if (app.new_individual && p == kKeyPos) app.key_rin = rin;
}

void page_down(HomeState& state) {
  if (state.page_start == 1) state.page_start = 11;
}

void page_up(HomeState& state) {
  if (state.page_start == 11) state.page_start = 1;
}

}  // namespace kledg
