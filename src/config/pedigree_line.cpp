#include "config/pedigree_line.h"

#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"

namespace kledg {

void set_pedigree_line(App& app, Position at) {
  constexpr int kHeight = 4;
  constexpr int kWidth = 33;
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kSingle, kDialogAttr);
  w.put(2, 4, "Enter pedigree line codes:");
  Form form(w);
  form.add_field(2, 31, 1, FieldKind::kText, kDialogFieldAttr);
  form.set_value(0, app.config.dr.F4.view());
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind == FormEvent::kEndKey) return;  // Esc keeps the old character
    // Typing the character completes the one-character entry; Enter takes it.
    if (e.key.is(KeyCode::kEnter)) {
      app.config.dr.F4 = form.value(0);
      app.config.save();
      return;
    }
  }
}

}  // namespace kledg
