#pragma once
// The common part of the two order editors: one two-digit order input per row, F9 to check and
// save, Esc to leave, and the error box of a failed check.

#include <optional>
#include <vector>

#include "core/app.h"
#include "screen/window.h"

namespace kledg {

// Where an editor's inputs stand and what it says when the numbers are wrong.
struct OrderEditorLayout {
  int first_row = 0;            // window row of entry 1
  int input_col = 0;            // window column of the order inputs
  int help_topic = 0;           // F1
  const char* error_text = "";  // second line of the error box
  Position error_at;            // screen position of the error box (5 rows high)
  int error_width = 0;          // its width, shadow included
};

// Runs the order inputs of the n rows the caller has drawn, prefilled with the row numbers 1
// to n; the cursor goes down the inputs and from the last back to the first. Returns the
// numbers of an F9 that passes is_order_permutation; nothing on Esc. A failed check shows the
// error box, waits for a key, sets every number to 0 and goes on.
std::optional<std::vector<int>> edit_order(App& app, Window& window, int n,
                                           const OrderEditorLayout& layout);

}  // namespace kledg
