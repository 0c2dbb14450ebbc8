#include "linking/multmar.h"

#include <algorithm>
#include <string>

#include "linking/marriage.h"
#include "linking/multmar_delete.h"
#include "linking/row_text.h"
#include "linking/slot_lists.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/list_view.h"

namespace kledg {

namespace {

constexpr uint8_t kListAttr = attr(kBlack, kCyan);
constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr int kHelpTopic = 33;
constexpr int kSlots = 8;
constexpr int kFirstRow = 6;  // window row of slot 1
constexpr int kRowCol = 4;
constexpr int kRowWidth = 37;  // MRIN, spouse RIN and name: the width of the bar
constexpr int kNameWidth = 25;

struct MarriageList {
  App& app;
  Window& window;
  int rin = 0;
  int mode = kMultMarAddRow;
  IND person;
  int used = 0;                 // leading marriage slots in use
  ListView view{kSlots, 1, 0};  // bar: the slot under it, from 0
};

void draw_frame(Window& w) {
  w.put(2, 11, "MULTIPLE MARRIAGES FOR", kDialogTitleAttr);
  w.put(5, 5, "MRIN  RIN   Name");
  w.put(15, 4, "F1-Help Enter-Accept [Del] Esc-Abort");
}

// The text of slot s (from 0): a marriage, the add row, or blanks.
std::string slot_text(MarriageList& l, int s) {
  if (s < l.used) {
    int mrin = l.person.MRIN[s];
    SpouseRow spouse = spouse_row(*l.app.data, l.rin, mrin);
    return right_number(mrin, 5) + " " + right_number(spouse.rin, 5) + " " +
           fitted(spouse.name, kNameWidth);
  }
  if (s == l.used && l.mode == kMultMarAddRow) return fitted("", 12) + "--Add Marriage--";
  return "";
}

// Reads the individual again and shows its name and rows; the bar goes to slot 1. False when
// the individual cannot be read.
bool fill(MarriageList& l) {
  if (!l.app.data->ind.get(l.rin, &l.person)) return false;
  l.used = used_marriage_slots(l.person);
  l.view.bar = 0;
  l.window.put(3, 7, fitted(display_name(l.person.NAME), 32));
  return true;
}

void show_rows(MarriageList& l) {
  for (int s = 0; s < kSlots; ++s) {
    uint8_t a = s == l.view.bar ? kBarAttr : l.window.attr();
    l.window.put(kFirstRow + s, kRowCol, fitted(slot_text(l, s), kRowWidth), a);
  }
}

// The bar reaches every marriage and the first free slot.
int last_bar_slot(const MarriageList& l) {
  return std::min(l.used, kSlots - 1);
}

// Enter on the first free slot. The individual editor that asks for the spouse takes its
// caption from the family group row, which is the key individual's meanwhile.
void add_marriage(MarriageList& l) {
  const int position = l.app.position;
  l.app.position = kKeyPos;
  MARRIAGE(l.app, l.rin, l.view.bar + 1);
  l.app.position = position;
}

}  // namespace

int MULTMAR(App& app, int rin, int mode) {
  IND person;
  if (rin <= 0 || !app.data->ind.get(rin, &person)) return 0;
  Window w(app.screen, 7, 19, 17, 42, Frame::kDouble, kListAttr);
  draw_frame(w);
  MarriageList l{app, w, rin, mode};
  if (!fill(l)) return 0;
  for (;;) {
    show_rows(l);
    app.screen.hide_cursor();
    Key key = app.term.read_key(app.screen);
    switch (key.code) {
      case KeyCode::kEsc:
        return 0;
      case KeyCode::kF1:
        HELPER(app, kHelpTopic);
        break;
      case KeyCode::kEnter:
        if (l.view.bar < l.used) return l.view.bar + 1;
        add_marriage(l);
        if (!fill(l)) return 0;
        break;
      case KeyCode::kDel:
        if (l.view.bar >= l.used) break;
        delete_marriage_window(app, l.person.MRIN[l.view.bar]);
        if (!fill(l)) return 0;
        break;
      default:
        l.view.move_bar(key, last_bar_slot(l) + 1);
        break;
    }
  }
}

}  // namespace kledg
