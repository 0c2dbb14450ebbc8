#include "config/user_flags.h"

#include <array>
#include <string>

#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 42;
constexpr int kHeight = 12;
constexpr int kWidth = 52;
constexpr int kFirstRow = 5;
constexpr int kCaptionCol = 10;
constexpr int kDescriptionCol = 19;

// The caption and description fields of flag i (0-3).
std::array<Str<4>*, 4> captions(DR& dr) {
  return {&dr.F13, &dr.F15, &dr.F17, &dr.F19};
}
std::array<Str<30>*, 4> descriptions(DR& dr) {
  return {&dr.F14, &dr.F16, &dr.F18, &dr.F20};
}

void draw_frame(Window& w) {
  w.title(2, "SET USER FLAGS", kDialogTitleAttr);
  w.separator(3);
  w.put(4, 4, "Flag  Caption  Description");
  for (int i = 0; i < 4; ++i) w.put(kFirstRow + i, 5, std::to_string(i + 1));
  w.separator(9);
  w.title(10, "F1-Help                  Esc-Quit");
}

// Fields 2i and 2i+1 are flag i's caption and description, so Tab goes along each row.
Form flags_form(const Window& w, DR& dr) {
  Form form(w);
  for (int i = 0; i < 4; ++i) {
    int c = form.add_field(kFirstRow + i, kCaptionCol, 4, FieldKind::kText, kDialogFieldAttr);
    form.set_value(c, captions(dr)[i]->clip());
    int d = form.add_field(kFirstRow + i, kDescriptionCol, 30, FieldKind::kText, kDialogFieldAttr);
    form.set_value(d, descriptions(dr)[i]->clip());
  }
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  return form;
}

// The captions and descriptions as the form shows them, saved when they changed.
void store_flags(App& app, const Form& form) {
  DR shown = app.config.dr;
  for (int i = 0; i < 4; ++i) {
    *captions(shown)[i] = form.value(2 * i);
    *descriptions(shown)[i] = form.value(2 * i + 1);
  }
  if (shown == app.config.dr) return;
  app.config.dr = shown;
  app.config.save();
}

}  // namespace

void set_user_flags(App& app) {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  DR& dr = app.config.dr;
  Form form = flags_form(w, dr);
  // Saved at every wait too, so a crash loses no more than the last key.
  form.set_record_editor([&app, &form] { store_flags(app, form); });
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind != FormEvent::kEndKey) continue;
    if (e.key.is_fn(1)) {
      HELPER(app, kHelpTopic);
      continue;
    }
    store_flags(app, form);
    return;
  }
}

}  // namespace kledg
