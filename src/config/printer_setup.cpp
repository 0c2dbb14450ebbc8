#include "config/printer_setup.h"

#include "config/code_warning.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 43;
constexpr int kHeight = 17;
constexpr int kWidth = 68;
constexpr int kNameRow = 4;
constexpr int kCodeRow = 6;  // window row of the first code in each column
constexpr int kLeftLabel = 5;
constexpr int kRightLabel = 37;
constexpr int kLabelWidth = 9;  // "Reset  : "
constexpr int kLeftCodes = 7;   // codes 1-7 on the left, 8-15 on the right

constexpr const char* kCodeLabels[15] = {
    "Reset  :", "BoldOn :", "BoldOff:", "16 CPI :", "10 CPI :", "6 LPI  :", "8 LPI  :", "Denmark:",
    "France :", "Germany:", "Italy  :", "Spain  :", "Sweden :", "U.K.   :", "U.S.A. :"};

// Where code i (0-14) stands: row and label column.
int code_row(int i) {
  return kCodeRow + (i < kLeftCodes ? i : i - kLeftCodes);
}
int code_col(int i) {
  return i < kLeftCodes ? kLeftLabel : kRightLabel;
}

void draw_frame(Window& w) {
  w.title(2, "PRINTER SETUP", kDialogTitleAttr);
  w.separator(3);
  w.put(kNameRow, kLeftLabel, "Printer:");
  for (int i = 0; i < 15; ++i) w.put(code_row(i), code_col(i), kCodeLabels[i]);
  w.separator(14);
  w.title(15, "F1-Help            [Tab]-Next-Field             Esc-Quit");
}

// Field 0 is the name, fields 1-15 the codes: the left column, then the right one, so Tab
// goes down the left column first and wraps from U.S.A. to the name.
Form setup_form(const Window& w, const PRT& printer) {
  Form form(w);
  form.add_field(kNameRow, kLeftLabel + kLabelWidth, 25, FieldKind::kText, kDialogFieldAttr);
  form.set_value(0, printer.NAME.clip());
  for (int i = 0; i < 15; ++i) {
    int f = form.add_field(code_row(i), code_col(i) + kLabelWidth, 20, FieldKind::kText,
                           kDialogFieldAttr);
    form.set_value(f, printer.CODES[i].clip());
  }
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  form.set_record_editor();
  return form;
}

PRT form_printer(const Form& form) {
  PRT printer;
  printer.NAME = form.value(0);
  for (int i = 0; i < 15; ++i) printer.CODES[i] = form.value(i + 1);
  return printer;
}

}  // namespace

bool edit_printer(App& app, PRT* printer) {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  Form form = setup_form(w, *printer);
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind != FormEvent::kEndKey) continue;
    if (e.key.is_fn(1)) {
      HELPER(app, kHelpTopic);
      continue;
    }
    PRT edited = form_printer(form);
    warn_codes_above_255(app, codes_above_255(edited));
    bool changed = !(edited == *printer);
    *printer = edited;
    return changed;
  }
}

}  // namespace kledg
