/*
 * Draws the children of the family group table, has edit_order collect a new order for them, and
 * hands that order to save_child_order with the RINs as displayed. One count, n, taken from
 * shown_children before the window opens, governs both the rows drawn and the rows edited.
 */
#include "linking/arrchild.h"

#include <optional>
#include <vector>

#include "linking/order_editor.h"
#include "linking/order_save.h"
#include "linking/row_text.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 10;
constexpr int kFirstRow = 3;

// The RINs of the children on display, up to the first empty position.
std::vector<int> shown_children(const App& app) {
  std::vector<int> rins;
  for (int p = kFirstChildPos; p <= kLastChildPos && app.family[p].rin != 0; ++p) {
    rins.push_back(app.family[p].rin);
  }
  return rins;
}

void draw(const App& app, Window& w, int n) {
  w.put(2, 13, "Enter Child Order:", kDialogTitleAttr);
  // Child i stands at table position 5 + i and on window row 3 + i, so the third child (i = 2) is
  // position 7 on row 5.
  for (int i = 0; i < n; ++i) {
    const FamilyMember& child = app.family[kFirstChildPos + i];
    w.put(kFirstRow + i, 7, right_number(child.rin, 5));
    w.put(kFirstRow + i, 13, fitted(child.name.clip(), 20));
    w.put(kFirstRow + i, 34, child.birth.view());
  }
  w.put(23, 4, "F1-Help F9-Save                 Esc-Abort");
}

}  // namespace

void ARRCHILD(App& app, int mrin) {
  std::vector<int> rins = shown_children(app);
  const int n = static_cast<int>(rins.size());
  Window w(app.screen, 1, 31, 25, 46, Frame::kDouble, kDialogAttr);
  draw(app, w, n);
  OrderEditorLayout layout;
  layout.first_row = kFirstRow;
  layout.input_col = 4;
  layout.help_topic = kHelpTopic;
  layout.error_text = "entered child numbers.";
  layout.error_at = Position{10, 27};
  layout.error_width = 30;
  std::optional<std::vector<int>> order = edit_order(app, w, n, layout);
  // Without an order from the editor nothing is saved.
  if (order && mrin != 0) save_child_order(*app.data, mrin, rins, *order);
}

}  // namespace kledg
