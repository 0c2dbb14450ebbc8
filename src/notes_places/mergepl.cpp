#include "notes_places/mergepl.h"

#include <cstdio>
#include <string>

#include "notes_places/place_list.h"
#include "notes_places/place_merge.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kMergeHelp = 31;
constexpr int kMessageRow = 11;
constexpr int kProgressRow = 12;
// A real terminal is shown the progress line this often, not at every record.
constexpr int kProgressStep = 512;

struct ChosenPlace {
  int number = 0;
  std::string name;
};

std::string number_text(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", n);
  return text;
}

// The list window: at 8, 20 for the primary place, at 8, 30 for the secondary (lower down,
// its 18 rows would run off the screen).
void draw_merge_list(Window& w, const char* title) {
  w.put(2, 11, "MERGE PLACE NAMES", kDialogTitleAttr);
  w.put(3, 6, "SELECT", kDialogTitleAttr);
  w.put(3, 13, title, kDialogTitleAttr);
  w.put(16, 5, "F1-Help Enter-Select Esc-Abort");
}

// The place chosen in the list from its first place; number 0 on Esc.
ChosenPlace choose_place(App& app, PlaceList& list, Window& w) {
  ChosenPlace chosen;
  if (!list.restart()) return chosen;
  chosen.number = list.choose(w, kMergeHelp);
  chosen.name = app.data->pla.at(chosen.number).NAME.str();
  return chosen;
}

void draw_confirmation(Window& w, const ChosenPlace& primary, const ChosenPlace& secondary) {
  w.put(4, 4, "(Secondary Place Name)");
  w.put(5, 4, number_text(secondary.number));
  w.put(5, 9, secondary.name);
  w.put(6, 9, "will be merged into");
  w.put(7, 4, "(Primary Place Name)");
  w.put(8, 4, number_text(primary.number));
  w.put(8, 9, primary.name);
  w.put(10, 5, "Merge the two Place Names (Y/N)?");
  w.put(14, 4, "F1-Help                      Esc-Quit");
}

// Y or y goes ahead; F1 shows help and asks again.
bool confirmed(App& app, Window& w) {
  for (;;) {
    std::string answer;
    Key key = ask_char(app.term, app.screen, w, 10, 38, kDialogFieldAttr, &answer);
    if (key.is_fn(1)) {
      HELPER(app, kMergeHelp);
      continue;
    }
    return !key.is(KeyCode::kEsc) && (answer == "Y" || answer == "y");
  }
}

void show_progress(App& app, Window& w, MergeFile file, int n) {
  int last = file == MergeFile::kIndividuals ? app.data->ind.count() : app.data->mar.count();
  if (n != 1 && n % kProgressStep != 0 && n != last) return;
  const char* label =
      file == MergeFile::kIndividuals ? "Fixing INDIVID.DAT: " : "Fixing MARRIAGE.DAT: ";
  w.fill_row(kProgressRow, w.attr());
  w.put(kProgressRow, 6, label + std::to_string(n));
  app.term.show(app.screen);
}

// The whole merge is one command: no key is waited for until it is done.
void merge(App& app, Window& w, const ChosenPlace& primary, const ChosenPlace& secondary) {
  w.put(kMessageRow, 6, "Please wait while merging...", kDialogMessageAttr);
  app.screen.hide_cursor();
  app.term.show(app.screen);
  merge_place_reporting(*app.data, secondary.number, primary.number,
                        [&](MergeFile file, int n) { show_progress(app, w, file, n); });
  w.fill_row(kProgressRow, w.attr());
  w.fill_row(kMessageRow, w.attr());
  w.put(kMessageRow, 6, "Place Names are now merged.", kDialogMessageAttr);
  app.term.read_key(app.screen);
}

void confirm_and_merge(App& app, const ChosenPlace& primary, const ChosenPlace& secondary) {
  Window w(app.screen, 6, 37, 16, 42, Frame::kDouble, kDialogAttr);
  draw_confirmation(w, primary, secondary);
  if (confirmed(app, w)) merge(app, w, primary, secondary);
}

}  // namespace

void MERGEPL(App& app) {
  PlaceList list(app, 5, 5);
  if (!list.restart()) {
    no_place_available(app);
    return;
  }
  for (;;) {
    Window first(app.screen, 8, 20, 18, 36, Frame::kDouble, kDialogAttr);
    draw_merge_list(first, "PRIMARY PLACE NAME");
    ChosenPlace primary = choose_place(app, list, first);
    if (primary.number == 0) return;
    // The primary list stays open under the secondary one.
    Window second(app.screen, 8, 30, 18, 36, Frame::kDouble, kDialogAttr);
    draw_merge_list(second, "SECONDARY PLACE NAME");
    ChosenPlace secondary = choose_place(app, list, second);
    if (secondary.number == 0) return;
    if (secondary.number != primary.number) confirm_and_merge(app, primary, secondary);
  }
}

}  // namespace kledg
