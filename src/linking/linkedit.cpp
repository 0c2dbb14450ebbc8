#include "linking/linkedit.h"

#include <algorithm>
#include <string>

#include "linking/linkedit_dialogs.h"
#include "linking/marriage_links.h"
#include "linking/namesearch.h"
#include "linking/row_text.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "store/numbering.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kEditorAttr = attr(kYellow, kCyan);
constexpr uint8_t kBarAttr = kDialogFieldAttr;
constexpr int kHelpTopic = 9;

// Editor rows: 1 father, 2 mother, 3-12 the ten child rows of the page.
constexpr int kFatherRow = 1;
constexpr int kMotherRow = 2;
constexpr int kFirstChildRow = 3;
constexpr int kPageRows = 10;
constexpr int kSecondPage = 10;  // page offset of children 11-20

constexpr int kRinCol = 14;
constexpr int kNameCol = 22;
constexpr int kNameWidth = 32;

struct Editor {
  App& app;
  Window& window;
  int mrin = 0;
  int offset = 0;  // 0 shows children 1-10, kSecondPage children 11-20
  int row = kFatherRow;
  bool created = false;  // mrin is a marriage this editor appended
};

// What an editor row holds.
struct RowContent {
  enum Kind { kIndividual, kAddLink, kEmpty };
  Kind kind = kEmpty;
  int rin = 0;
};

MAR shown_marriage(const Editor& e) {
  return e.app.data->mar.at(e.mrin);
}

bool is_child_row(int row) {
  return row >= kFirstChildRow;
}

// The child slot (0-19) of a child row.
int child_index(const Editor& e, int row) {
  return e.offset + row - kFirstChildRow;
}

// Children of the page down to the first free slot, which is the add row; nothing after it.
RowContent row_content(const Editor& e, const MAR& m, int row) {
  if (!is_child_row(row)) {
    int rin = row == kFatherRow ? m.HUSBAND : m.WIFE;
    return {rin != 0 ? RowContent::kIndividual : RowContent::kAddLink, rin};
  }
  for (int r = kFirstChildRow; r <= row; ++r) {
    int rin = m.CHILD[child_index(e, r)];
    if (rin == 0) return {r == row ? RowContent::kAddLink : RowContent::kEmpty, 0};
  }
  return {RowContent::kIndividual, m.CHILD[child_index(e, row)]};
}

// The last row the bar may reach: the add row, or the last child of a full page.
int last_row(const Editor& e, const MAR& m) {
  int row = kMotherRow;
  while (row < kFirstChildRow + kPageRows - 1 &&
         row_content(e, m, row + 1).kind != RowContent::kEmpty) {
    ++row;
  }
  return row;
}

const char* add_text(int row) {
  if (row == kFatherRow) return "----Add-Link-to-Father----";
  if (row == kMotherRow) return "----Add-Link-to-Mother----";
  return "----Add-Link-to-Child-----";
}

// A deleted or unreadable individual in a link shows its RIN without a name.
std::string name_of(App& app, int rin) {
  IND person;
  if (!app.data->ind.get(rin, &person) || is_deleted(person)) return "";
  return display_name(person.NAME);
}

int window_row(int row) {
  return row + 3;
}

void draw_frame(Editor& e) {
  Window& w = e.window;
  w.put(2, 9, "LINKAGE EDITOR", kDialogTitleAttr);
  w.put(2, 29, "Marriage Record:");
  w.put(4, 6, "Father:");
  w.put(5, 6, "Mother:");
  for (int row = kFirstChildRow; row < kFirstChildRow + kPageRows; ++row) {
    w.put(window_row(row), 4, "Child");
    w.put(window_row(row), 12, ":");
  }
  w.put(17, 5, "F1-Help   F3-Edit-New-MRIN  [Del]-Unlink");
}

void show_row(Editor& e, const MAR& m, int row) {
  RowContent content = row_content(e, m, row);
  std::string rin(5, ' ');
  std::string name;
  if (content.kind == RowContent::kIndividual) {
    rin = right_number(content.rin, 5);
    name = name_of(e.app, content.rin);
  } else if (content.kind == RowContent::kAddLink) {
    name = add_text(row);
  }
  const int r = window_row(row);
  if (is_child_row(row)) e.window.put(r, 10, right_number(child_index(e, row) + 1, 2));
  e.window.put(r, kRinCol, rin);
  e.window.put(r, kNameCol, fitted(name, kNameWidth), row == e.row ? kBarAttr : kEditorAttr);
}

void show(Editor& e) {
  const MAR m = shown_marriage(e);
  e.row = std::min(e.row, last_row(e, m));
  e.window.put(2, 46, right_number(e.mrin, 5));
  for (int row = kFatherRow; row < kFirstChildRow + kPageRows; ++row) show_row(e, m, row);
}

void report(App& app, LinkResult result) {
  std::string text = link_message(result);
  if (!text.empty()) message_box(app, text);
}

int search_purpose(int row) {
  if (row == kFatherRow) return kSearchFather;
  if (row == kMotherRow) return kSearchMother;
  return kSearchChild;
}

// Enter on the add row of the father, the mother or the children.
void add_link(Editor& e) {
  const MAR m = shown_marriage(e);
  if (row_content(e, m, e.row).kind != RowContent::kAddLink) return;
  int rin = ask_link_rin(e.app, search_purpose(e.row));
  if (rin == 0) return;
  DataSet& d = *e.app.data;
  if (e.row == kFatherRow) {
    report(e.app, link_parent(d, e.mrin, Parent::kFather, rin));
  } else if (e.row == kMotherRow) {
    report(e.app, link_parent(d, e.mrin, Parent::kMother, rin));
  } else {
    report(e.app, link_child(d, e.mrin, rin));
  }
}

// Del on a row with an individual: unlinked at once, without a question.
void remove_link(Editor& e) {
  const MAR m = shown_marriage(e);
  if (row_content(e, m, e.row).kind != RowContent::kIndividual) return;
  DataSet& d = *e.app.data;
  if (e.row == kFatherRow) {
    unlink_parent(d, e.mrin, Parent::kFather);
  } else if (e.row == kMotherRow) {
    unlink_parent(d, e.mrin, Parent::kMother);
  } else {
    unlink_child(d, e.mrin, child_index(e, e.row) + 1);
  }
}

// Runs the MRIN dialog until it gives a marriage: an existing one, or a new, empty one for 0
// or a number without a record (*created tells which). Returns 0 when the dialog is left with
// Esc.
int choose_marriage(App& app, bool* created) {
  *created = false;
  for (;;) {
    int typed = 0;
    if (!ask_mrin(app, &typed)) return 0;
    MAR existing;
    if (typed != 0 && app.data->mar.get(typed, &existing)) return typed;
    int mrin = new_marriage(app.data->mar);
    *created = mrin != 0;
    if (mrin != 0) return mrin;
    message_box(app, file_full_message(app.data->mar.path()));
  }
}

// A marriage this editor appended and that is left with no husband, wife or child holds
// nothing: it is not kept, so no empty marriage stays behind that nothing names.
bool left_empty(const Editor& e) {
  return e.created && e.app.data->mar.at(e.mrin) == MAR();
}

void drop_if_left_empty(Editor& e) {
  Table<MAR>& mar = e.app.data->mar;
  if (left_empty(e) && e.mrin == mar.count()) mar.drop_last();
  e.created = false;
}

void change_marriage(Editor& e) {
  bool created = false;
  int mrin = choose_marriage(e.app, &created);
  if (mrin == 0) return;
  if (created && left_empty(e) && e.mrin == mrin - 1) {
    // A new marriage asked for right after an empty new one: that one serves.
    e.app.data->mar.drop_last();
    mrin = e.mrin;
  } else {
    drop_if_left_empty(e);
  }
  e.created = created;
  e.mrin = mrin;
  e.offset = 0;
  e.row = kFatherRow;
}

// Acts on one key; false when the editor closes.
bool handle_key(Editor& e, Key key) {
  const MAR m = shown_marriage(e);
  switch (key.code) {
    case KeyCode::kEsc:
      return false;
    case KeyCode::kF1:
      HELPER(e.app, kHelpTopic);
      break;
    case KeyCode::kF3:
      change_marriage(e);
      break;
    case KeyCode::kEnter:
      add_link(e);
      break;
    case KeyCode::kDel:
      remove_link(e);
      break;
    case KeyCode::kUp:
      e.row = std::max(kFatherRow, e.row - 1);
      break;
    case KeyCode::kDown:
      e.row = std::min(last_row(e, m), e.row + 1);
      break;
    case KeyCode::kHome:
      e.row = kFatherRow;
      break;
    case KeyCode::kEnd:
      e.row = last_row(e, m);
      break;
    case KeyCode::kPgDn:
      e.offset = kSecondPage;
      break;
    case KeyCode::kPgUp:
      e.offset = 0;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

void LINKEDIT(App& app) {
  bool created = false;
  int mrin = choose_marriage(app, &created);
  if (mrin == 0) return;
  Position at = Window::centred(19, 55);
  Window w(app.screen, at.row, at.col, 19, 55, Frame::kDouble, kEditorAttr);
  Editor e{app, w, mrin};
  e.created = created;
  draw_frame(e);
  // Every link and unlink writes the marriage with the individual, so leaving (Esc) or
  // switching marriages (F3) has nothing left to write.
  do {
    show(e);
    app.screen.hide_cursor();
  } while (handle_key(e, app.term.read_key(app.screen)));
  drop_if_left_empty(e);
}

}  // namespace kledg
