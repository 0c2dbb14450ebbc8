/*
 * Asks for confirmation before a marriage record is deleted. The record is read once to fill the
 * window with both spouses and a child count, then a one-character question runs in a loop. F1
 * opens help and comes back to the question; any other ending either hands the marriage number to
 * delete_marriage or leaves the data alone.
 */
#include "linking/multmar_delete.h"

#include <string>

#include "linking/marriage_delete.h"
#include "linking/row_text.h"
#include "linking/slot_lists.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr uint8_t kWindowAttr = attr(kYellow, kCyan);
constexpr int kHelpTopic = 33;
constexpr int kAnswerRow = 12;
constexpr int kAnswerCol = 36;

// One spouse's line: a RIN of 0, or one that cannot be read, shows a blank name.
void show_spouse(App& app, Window& w, int r, const char* label, int rin) {
  IND person;
  std::string name;
  if (rin > 0 && app.data->ind.get(rin, &person)) name = display_name(person.NAME);
  w.put(r, 4, label);
  w.put(r, 10, right_number(rin, 5));
  w.put(r, 16, fitted(name, 25));
}

void draw(App& app, Window& w, int mrin, const MAR& marriage) {
  w.put(2, 11, "DELETE MARRIAGE #-");
  w.put(2, 29, std::to_string(mrin));
  w.put(4, 4, "Husband, wife and children will NOT");
  w.put(5, 4, "be deleted, only the marriage record.");
  w.put(7, 11, "RIN   Name");
  show_spouse(app, w, 8, "Husb", marriage.HUSBAND);
  show_spouse(app, w, 9, "Wife", marriage.WIFE);
  w.put(10, 17, right_number(used_child_slots(marriage), 2));
  w.put(10, 20, "Child(ren)");
  w.put(kAnswerRow, 8, "Delete this marriage [y/n]:");
  w.put(14, 4, "F1-Help                     Esc-Abort");
}

}  // namespace

bool delete_marriage_window(App& app, int mrin) {
  MAR marriage;
  // Read before the window opens, so a marriage that cannot be read shows nothing and counts as
  // not deleted.
  if (!app.data->mar.get(mrin, &marriage)) return false;
  Window w(app.screen, 7, 27, 16, 42, Frame::kDouble, kWindowAttr);
  draw(app, w, mrin, marriage);
  for (;;) {
    std::string answer;
    Key key = ask_char(app.term, app.screen, w, kAnswerRow, kAnswerCol, kDialogFieldAttr, &answer);
    if (key.is_fn(1)) {
      HELPER(app, kHelpTopic);
      continue;
    }
    // The text alone decides here, whichever key ended the input: an empty answer closes the
    // window without a change, just as n does.
    if (answer != "y" && answer != "Y") return false;
    return delete_marriage(*app.data, mrin);
  }
}

}  // namespace kledg
