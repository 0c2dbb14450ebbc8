/*
 * Asks a one-character question in a small centred window and returns the answer; the removal
 * itself is left to the caller.
 */
#include "config/printer_delete.h"

#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"

namespace kledg {

bool confirm_delete_printer(App& app, const std::string& name) {
  constexpr int kHeight = 4;
  constexpr int kWidth = 50;
  std::string shown = name.substr(0, 20);
  // Exactly 20 characters fill columns 19 to 38, clear of the prompt at 41.
  shown.resize(20, ' ');
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kSingle, kDialogAttr);
  w.put(2, 4, "Delete Printer", kDialogTitleAttr);
  w.put(2, 19, shown);
  w.put(2, 41, "[Y/N]:");
  std::string answer;
  ask_char(app.term, app.screen, w, 2, 48, kDialogFieldAttr, &answer);
  return answer == "Y" || answer == "y";
}

}  // namespace kledg
