#include "linking/chtree.h"

#include <string>

#include "core/family.h"
#include "linking/family_tree.h"
#include "linking/multmar.h"
#include "linking/namesearch.h"
#include "linking/row_text.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr uint8_t kTreeAttr = attr(kBlack, kCyan);
constexpr int kHelpTopic = 35;
constexpr int kTextWidth = 36;

// Line-drawing characters of code page 437.
constexpr char kHorizontal = '\xC4';
constexpr char kVertical = '\xB3';
constexpr char kTopCorner = '\xDA';
constexpr char kBottomCorner = '\xC0';

// Arrows of code page 437 for the legend.
constexpr uint8_t kUpArrow = 0x18;
constexpr uint8_t kDownArrow = 0x19;
constexpr uint8_t kLeftArrow = 0x1B;

struct Place {
  int row = 0;
  int col = 0;
};

// Window places of the texts of positions 1-15.
constexpr Place kPlaces[kTreeSize + 1] = {
    {0, 0},  {11, 5}, {7, 15}, {15, 15}, {5, 25},  {9, 25},  {13, 25}, {17, 25},
    {4, 35}, {6, 35}, {8, 35}, {10, 35}, {12, 35}, {14, 35}, {16, 35}, {18, 35},
};

struct Chooser {
  App& app;
  Window& window;
  FamilyTree tree;
  int current = 1;
};

// The bracket joining a child's text to its parents' texts: a corner line up to the father
// and down to the mother, the two joined by a vertical line.
void draw_bracket(Window& w, int top, int bottom, int col, int dashes) {
  const std::string line(dashes, kHorizontal);
  w.put(top, col, std::string(1, kTopCorner) + line);
  w.put(bottom, col, std::string(1, kBottomCorner) + line);
  for (int r = top + 1; r < bottom; ++r) w.put(r, col, std::string(1, kVertical));
}

void draw_frame(Window& w) {
  w.put(2, 29, "FAMILY TREE", kDialogTitleAttr);
  w.put(11, 3, std::string(2, kHorizontal));
  draw_bracket(w, 7, 15, 11, 3);
  for (int top : {5, 13}) draw_bracket(w, top, top + 4, 22, 2);
  for (int top : {4, 8, 12, 16}) draw_bracket(w, top, top + 2, 32, 2);
  w.put(20, 4, "F1-Help");
  w.put_char(20, 13, kLeftArrow, w.attr());
  w.put(20, 14, "Child");
  w.put_char(20, 21, kUpArrow, w.attr());
  w.put(20, 22, "Father");
  w.put_char(20, 30, kDownArrow, w.attr());
  w.put(20, 31, "Mother  Enter-Select           Esc-Abort");
}

// The texts go over the vertical lines that run behind them.
void show_tree(Chooser& c) {
  for (int p = 1; p <= kTreeSize; ++p) {
    const uint8_t a = p == c.current ? reverse_attr(kTreeAttr) : kTreeAttr;
    c.window.put(kPlaces[p].row, kPlaces[p].col, fitted(c.tree.text[p], kTextWidth), a);
  }
}

void rebuild(Chooser& c, int root) {
  c.tree = build_family_tree(*c.app.data, root);
}

// Past the fourth generation the tree is drawn again from the grandparent's child on that
// side, where the old position p stands at p - 4 (father's side) or p - 8 (mother's side).
void shift(Chooser& c, int side) {
  const int p = c.current;
  const bool fathers_side = p < 12;
  const int moved = fathers_side ? p - 4 : p - 8;
  rebuild(c, c.tree.rin[fathers_side ? 2 : 3]);
  const int target = 2 * moved + side;
  c.current = c.tree.rin[target] != 0 ? target : moved;
}

// Up (side 0, the father) or Down (side 1, the mother); an unknown parent inside the tree
// keeps the highlight where it is.
void go_to_parent(Chooser& c, int side) {
  if (c.current >= kFirstFourthGeneration) {
    shift(c, side);
    return;
  }
  const int target = 2 * c.current + side;
  if (c.tree.rin[target] != 0) c.current = target;
}

// Left at the root: one of the root's marriages, then one of its children, becomes the root.
void go_to_child(Chooser& c) {
  App& app = c.app;
  const int root = c.tree.rin[1];
  IND person;
  if (root == 0 || !app.data->ind.get(root, &person)) return;
  int slot = 1;
  if (person.MRIN[1] != 0) {
    slot = MULTMAR(app, root, kMultMarNoAddRow);
    if (slot == 0) return;
  }
  app.clear_family();
  LOADFAMILY(app, root, slot);
  const int position = CHCHILD(app);
  const int child = position != 0 ? app.family[position].rin : 0;
  rebuild(c, child != 0 ? child : root);
  c.current = 1;
}

}  // namespace

int CHTREE(App& app, int rin) {
  Window w(app.screen, 2, 4, 22, 72, Frame::kDouble, kTreeAttr);
  draw_frame(w);
  Chooser c{app, w};
  rebuild(c, rin);
  for (;;) {
    show_tree(c);
    app.screen.hide_cursor();
    Key key = app.term.read_key(app.screen);
    switch (key.code) {
      case KeyCode::kEsc:
        return 0;
      case KeyCode::kEnter:
        return c.tree.rin[c.current];
      case KeyCode::kF1:
        HELPER(app, kHelpTopic);
        break;
      case KeyCode::kUp:
        go_to_parent(c, 0);
        break;
      case KeyCode::kDown:
        go_to_parent(c, 1);
        break;
      case KeyCode::kLeft:
        if (c.current > 1) {
          c.current /= 2;
        } else {
          go_to_child(c);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace kledg
