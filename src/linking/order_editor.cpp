/*
 * Runs a column of number inputs until they form a valid order or the user gives up. edit_order
 * puts one input per row on the caller's window and loops on form events; F9 turns the inputs into
 * integers and tests them. Nothing is stored here: accepted numbers go back to the caller.
 */
#include "linking/order_editor.h"

#include <string>

#include "linking/order_save.h"
#include "screen/form.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kInputWidth = 2;

// The number in an input; a blank input counts as 0.
int order_number(const std::string& text) {
  int value = 0;
  // Expects digits only: "12" gives 1, then 1 * 10 + 2 = 12.
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

std::vector<int> numbers(const Form& form) {
  std::vector<int> out;
  for (int i = 0; i < form.size(); ++i) out.push_back(order_number(form.value(i)));
  return out;
}

void show_error(App& app, const OrderEditorLayout& layout) {
  Window box(app.screen, layout.error_at.row, layout.error_at.col, 5, layout.error_width,
             Frame::kSingle, kDialogAttr);
  box.title(2, "There is an error in the", kDialogMessageAttr);
  box.title(3, layout.error_text, kDialogMessageAttr);
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

void clear_numbers(Form& form) {
  for (int i = 0; i < form.size(); ++i) form.set_value(i, "0");
  form.set_current(0);
}

}  // namespace

std::optional<std::vector<int>> edit_order(App& app, Window& window, int n,
                                           const OrderEditorLayout& layout) {
  Form form(window);
  for (int i = 0; i < n; ++i) {
    form.add_field(layout.first_row + i, layout.input_col, kInputWidth, FieldKind::kNumber,
                   kDialogFieldAttr);
    // With three rows the inputs start as 1, 2, 3, already a permutation, so F9 without typing
    // returns the present order.
    form.set_value(i, std::to_string(i + 1));
  }
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(9)});
  form.set_current(0);
  for (;;) {
    FormEvent event = form.next_event(app.term, app.screen);
    if (event.kind != FormEvent::kEndKey) continue;
    if (event.key.is(KeyCode::kEsc)) return std::nullopt;
    if (event.key.is_fn(1)) {
      HELPER(app, layout.help_topic);
      continue;
    }
    // Esc and F1 are dealt with above, so F9 is the one ending key left.
    std::vector<int> order = numbers(form);
    if (is_order_permutation(order)) return order;
    show_error(app, layout);
    clear_numbers(form);
  }
}

}  // namespace kledg
