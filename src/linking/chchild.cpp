/*
 * Lets the user pick a child from the family group table, ten to a page, and returns the child's
 * table position rather than its RIN, or 0 when none is chosen. The table must already hold the
 * wanted family, since nothing is loaded here. Drawing, paging and bar movement share one
 * ChildList, whose view gives the top position and the bar's offset from it.
 */
#include <algorithm>
#include <string>

#include "linking/namesearch.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/list_view.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr uint8_t kMessageAttr = attr(kWhite, kRed);
constexpr int kHelpTopic = 32;
constexpr int kRows = 10;
constexpr int kFirstRow = 4;  // window row of list row 1
constexpr int kNameWidth = 26;
// 5 + 10 = 15. Positions end at 24, so two pages hold all the children.
constexpr int kSecondPage = kFirstChildPos + kRows;  // position of child 11

struct ChildList {
  App& app;
  Window& window;
  ListView view{kRows, kFirstChildPos, 0};  // first: the table position on the top row
};

void draw_frame(Window& w) {
  w.put(2, 11, "CHOOSE CHILD", kDialogTitleAttr);
  w.put(15, 4, "F1-Help          PgDn-More");
  w.put(16, 4, "Enter-Select     Esc-Abort");
}

void no_children(App& app) {
  Window box(app.screen, 11, 32, 4, 26, Frame::kSingle, kMessageAttr);
  box.title(2, "No Children Available");
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

bool has_child(const App& app, int position) {
  // The bound is tested first, so a position past the last child is never looked up in the table.
  return position <= kLastChildPos && app.family[position].rin != 0;
}

// The rows of the page that hold a child (children are packed from the top).
int rows_used(const ChildList& l) {
  int n = 0;
  while (n < kRows && has_child(l.app, l.view.first + n)) ++n;
  return n;
}

void show_rows(ChildList& l) {
  for (int r = 0; r < kRows; ++r) {
    std::string name;
    if (has_child(l.app, l.view.first + r)) name = l.app.family[l.view.first + r].name.clip();
    // Pads or cuts to the full width, so a shorter name or an empty row wipes out what the
    // previous page left there.
    name.resize(kNameWidth, ' ');
    l.window.put(kFirstRow + r, 4, name, r == l.view.bar ? kBarAttr : l.window.attr());
  }
}

void turn_page(ChildList& l, int first) {
  l.view.first = first;
  // The new page may have fewer children than the old bar row.
  l.view.bar = 0;
}

}  // namespace

int CHCHILD(App& app) {
  Window w(app.screen, 6, 30, 18, 31, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  if (app.family[kFirstChildPos].rin == 0) {
    no_children(app);
    return 0;
  }
  ChildList l{app, w};
  for (;;) {
    show_rows(l);
    app.screen.hide_cursor();
    Key key = app.term.read_key(app.screen);
    switch (key.code) {
      case KeyCode::kEsc:
        return 0;
      case KeyCode::kEnter:
        // With the bar on the third row (bar = 2) of the second page this is 15 + 2 = 17.
        return l.view.first + l.view.bar;
      case KeyCode::kF1:
        HELPER(app, kHelpTopic);
        break;
      case KeyCode::kPgDn:
        if (l.view.first == kFirstChildPos && has_child(app, kSecondPage))
          turn_page(l, kSecondPage);
        break;
      case KeyCode::kPgUp:
        if (l.view.first == kSecondPage) turn_page(l, kFirstChildPos);
        break;
      default:
        l.view.move_bar(key, rows_used(l));
        break;
    }
  }
}

}  // namespace kledg
