/*
 * Lets the user renumber one individual's marriages. ORDERMAR copies the used marriage slots,
 * draws a row for each and has edit_order collect a number per row. The list mrins ties the steps
 * together: its index is the row on screen and the place in the returned order.
 */
#include "linking/ordermar.h"

#include <optional>
#include <vector>

#include "linking/order_editor.h"
#include "linking/order_save.h"
#include "linking/row_text.h"
#include "linking/slot_lists.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 11;
// Used by draw and by the layout, so each input stands beside its marriage; eight marriages fill
// rows 6 to 13, above the key line on row 15.
constexpr int kFirstRow = 6;
constexpr int kHeight = 17;
constexpr int kWidth = 50;
constexpr int kErrorWidth = 29;

void draw(App& app, Window& w, int rin, const IND& person, const std::vector<int>& mrins) {
  w.put(2, 8, "Enter proper order of marriages for", kDialogTitleAttr);
  w.put(3, 8, fitted(display_name(person.NAME), 34));
  w.put(5, 8, "MRIN  RIN    Name");
  for (size_t i = 0; i < mrins.size(); ++i) {
    const int r = kFirstRow + static_cast<int>(i);
    SpouseRow spouse = spouse_row(*app.data, rin, mrins[i]);
    w.put(r, 7, right_number(mrins[i], 5));
    w.put(r, 13, right_number(spouse.rin, 5));
    w.put(r, 19, fitted(spouse.name, 30));
  }
  w.put(15, 12, "F1-Help  F9-Save  Esc-Abort");
}

}  // namespace

void ORDERMAR(App& app, int rin) {
  IND person;
  if (rin <= 0 || !app.data->ind.get(rin, &person)) return;
  std::vector<int> mrins(person.MRIN.begin(), person.MRIN.begin() + used_marriage_slots(person));
  Window w(app.screen, 6, 9, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw(app, w, rin, person, mrins);
  OrderEditorLayout layout;
  layout.first_row = kFirstRow;
  layout.input_col = 4;
  layout.help_topic = kHelpTopic;
  layout.error_text = "entered order numbers.";
  layout.error_at = Window::centred(5, kErrorWidth);
  layout.error_width = kErrorWidth;
  std::optional<std::vector<int>> order =
      edit_order(app, w, static_cast<int>(mrins.size()), layout);
  // Marriages 12, 7, 30 with the numbers 2, 3, 1 are saved as 30, 12, 7. After Esc order holds
  // nothing and no write takes place.
  if (order) save_marriage_order(*app.data, rin, mrins, *order);
}

}  // namespace kledg
