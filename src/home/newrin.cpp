/*
 * Runs a one-field form in a loop and checks each number entered against the table of individuals.
 * A number outside the table just leaves the prompt open, while an erased individual is reported
 * first.
 */
#include "home/newrin.h"

#include <cstdlib>

#include "screen/form.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

void show_erased(App& app) {
  Position at = Window::centred(4, 30);
  Window w(app.screen, at.row, at.col, 4, 30, Frame::kSingle, attr(kWhite, kRed));
  w.title(2, "This RIN has been erased!");
  app.term.read_key(app.screen);
}

}  // namespace

int NEWRIN(App& app) {
  // The text the home screen may show at row 20, column 50 is cleared first.
  app.screen.put(20, 50, std::string(31, ' '), app.screen.at(20, 50).attr);
  Position at = Window::centred(4, 23);
  Window w(app.screen, at.row, at.col, 4, 23, Frame::kDouble, kDialogAttr);
  w.put(2, 5, "Enter RIN:");
  Form form(w);
  form.add_field(2, 16, 5, FieldKind::kNumber, kDialogFieldAttr);
  form.set_ending_keys({Key::of(KeyCode::kEsc)});
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind == FormEvent::kEndKey) return 0;
    if (!e.key.is(KeyCode::kEnter)) continue;
    // An empty field gives 0, which the lower bound turns down.
    int rin = std::atoi(form.value(0).c_str());
    IND ind;
    if (rin >= 1 && rin <= app.data->ind.count() && app.data->ind.get(rin, &ind)) {
      if (!is_deleted(ind)) return rin;
      show_erased(app);
      // Cleared for a fresh entry; a number that was out of range is not cleared here.
      form.set_value(0, "");
    }
  }
}

}  // namespace kledg
