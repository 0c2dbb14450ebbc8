/*
 * Asks in a small red window whether to leave; only Y or y confirms, and Esc refuses whatever was
 * typed.
 */
#include "home/home_screen.h"
#include "screen/form.h"
#include "screen/window.h"

namespace kledg {

bool confirm_exit(App& app) {
  Window w(app.screen, 10, 20, 4, 26, Frame::kSingle, attr(kWhite, kRed));
  w.put(2, 3, "Exit to DOS (Y/N)?:");
  std::string answer;
  Key key = ask_char(app.term, app.screen, w, 2, 23, attr(kWhite, kRed), &answer);
  return !key.is(KeyCode::kEsc) && (answer == "Y" || answer == "y");
}

}  // namespace kledg
