/*
 * Repeats pick, confirm and delete until the place list returns 0 or can no longer restart. The
 * chosen record number goes from the list through confirm_delete to remove_place, which gets the
 * place, individual and marriage tables together. The confirmation box closes before anything is
 * deleted.
 */
#include "notes_places/delplace.h"

#include "home/dialog_colours.h"
#include "home/helper.h"
#include "notes_places/place_list.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/numbering.h"

namespace kledg {

namespace {

constexpr int kDeleteHelp = 30;

void draw_delete_list(Window& w) {
  w.put(2, 6, "SELECT PLACE NAME TO DELETE", kDialogTitleAttr);
  w.put(15, 5, "F1-Help Enter-Delete Esc-Abort");
}

// Shows the name and asks; F1 shows help and asks again.
bool confirm_delete(App& app, int n) {
  Window w(app.screen, 14, 38, 5, 37, Frame::kSingle, kDialogAttr);
  w.put(2, 4, app.data->pla.at(n).NAME.str());
  w.put(3, 7, "Delete this name (Y/N)?");
  for (;;) {
    std::string answer;
    Key key = ask_char(app.term, app.screen, w, 3, 31, kDialogFieldAttr, &answer);
    if (key.is_fn(1)) {
      HELPER(app, kDeleteHelp);
      continue;
    }
    // Esc is tested apart from the text, so it refuses whatever answer holds; an empty answer or N
    // refuses as well.
    return !key.is(KeyCode::kEsc) && (answer == "Y" || answer == "y");
  }
}

}  // namespace

void DELPLACE(App& app) {
  PlaceList list(app, 4, 5);
  if (!list.restart()) {
    no_place_available(app);
    return;
  }
  Window w(app.screen, 8, 26, 17, 36, Frame::kDouble, kDialogAttr);
  draw_delete_list(w);
  for (;;) {
    int n = list.choose(w, kDeleteHelp);
    if (n == 0) return;
    if (confirm_delete(app, n)) {
      remove_place(app.data->pla, app.data->ind, app.data->mar, n, &app.data->kept);
    }
    if (!list.restart()) {
      no_place_available(app);
      return;
    }
  }
}

}  // namespace kledg
