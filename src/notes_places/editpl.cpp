#include "notes_places/editpl.h"

#include "notes_places/place_list.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kEditHelp = 29;

void draw_edit_list(Window& w) {
  w.put(2, 6, "SELECT PLACE NAME TO EDIT", kDialogTitleAttr);
  w.put(15, 4, "F1-Help Enter-Edit Esc-Abort");
}

// The edit box: Enter stores the typed name (blank too, but not the freed-record marker), Esc
// leaves it unchanged.
void rename_place(App& app, int n) {
  Window w(app.screen, 14, 38, 8, 37, Frame::kSingle, kDialogAttr);
  w.put(2, 12, "EDIT PLACE NAME", kDialogTitleAttr);
  w.put(6, 4, "F1-Help  Enter-Accept  Esc-Abort");
  Form form(w);
  form.add_field(4, 4, 32, FieldKind::kText, kDialogFieldAttr);
  form.set_value(0, app.data->pla.at(n).NAME.clip());
  form.set_current(0);
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  for (;;) {
    FormEvent event = form.next_event(app.term, app.screen);
    if (event.key.is(KeyCode::kEsc)) return;
    if (event.key.is_fn(1)) {
      HELPER(app, kEditHelp);
    } else if (event.key.is(KeyCode::kEnter)) {
      // The name of a freed record would free a place still in use.
      if (is_freed_place_name(form.value(0))) {
        message_box(app, kFreedPlaceNameMessage);
        form.set_current(0);
        continue;
      }
      PLA place;
      place.NAME = form.value(0);
      app.data->pla.put(n, place);
      return;
    }
  }
}

}  // namespace

void EDITPL(App& app) {
  PlaceList list(app, 4, 4);
  if (!list.restart()) {
    no_place_available(app);
    return;
  }
  Window w(app.screen, 8, 27, 17, 35, Frame::kDouble, kDialogAttr);
  draw_edit_list(w);
  for (;;) {
    int n = list.choose(w, kEditHelp);
    if (n == 0) return;
    rename_place(app, n);
    list.restart();
  }
}

}  // namespace kledg
