/*
 * Asks for confirmation in a small window, then has delete_individual do the whole deletion. The
 * record is read first only to prove that rin exists; the name shown is the caller's.
 */
#include "linking/delindiv.h"

#include "linking/individual_delete.h"
#include "linking/row_text.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr uint8_t kWindowAttr = attr(kBlack, kCyan);
constexpr int kQuestionRow = 3;
constexpr int kAnswerCol = 36;

bool confirmed(App& app, Window& w) {
  std::string answer;
  ask_char(app.term, app.screen, w, kQuestionRow, kAnswerCol, kDialogFieldAttr, &answer);
  // Any other answer, an empty one included, counts as no.
  return answer == "Y" || answer == "y";
}

}  // namespace

void DELINDIV(App& app, int rin, const std::string& display_name) {
  IND person;
  if (rin <= 1 || !app.data->ind.get(rin, &person)) return;
  Window w(app.screen, 11, 17, 6, 45, Frame::kDouble, kWindowAttr);
  w.put(2, 5, right_number(rin, 5));
  w.put(2, 11, fitted(display_name, 32));
  w.put(kQuestionRow, 11, "Delete Individual (Y/N)?");
  if (!confirmed(app, w)) return;
  w.put(4, 4, fitted("Please wait while individual is deleted.", 40), kDialogMessageAttr);
  app.screen.hide_cursor();
  // No key is awaited before the deletion, so the message is sent to the terminal here.
  app.term.show(app.screen);
  delete_individual(*app.data, rin);
}

}  // namespace kledg
