// The address book's browse list: every entry in name order, with type-ahead, paging, adding,
// editing and removing.

#include <algorithm>
#include <array>
#include <string>

#include "config/address_book.h"
#include "linking/name_list.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/key_index.h"
#include "store/numbering.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/list_view.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr int kHelpTopic = 19;
constexpr int kRows = 10;
constexpr int kHeight = 21;
constexpr int kWidth = 56;
constexpr int kTypedRow = 5;
constexpr int kFirstRow = 7;  // window row of list row 0
constexpr int kTextCol = 11;  // the typed text and the names
constexpr int kTextWidth = 40;

struct AddressRow {
  int record = 0;
  Str<32> stored;  // ADD::NAME as stored
  std::string name;
};

// The list as the user sees it: the typed text, the place in the key the page is drawn from,
// the page and the bar on it.
struct AddressList {
  App& app;
  Window& window;
  std::string typed;
  std::array<AddressRow, kRows> rows;
  int size = 0;                // rows filled from the top
  ListView view{kRows, 1, 0};  // first: the ANAMEKEY ordinal of row 0
};

const Table<ADD>& book(const AddressList& l) {
  return l.app.data->add;
}

int entries(const AddressList& l) {
  return book(l).key_size(ANAMEKEY);
}

// Fills the rows from ordinal first on; a first past the end (after a removal) steps back.
void fill(AddressList& l) {
  const Table<ADD>& t = book(l);
  l.view.first = std::clamp(l.view.first, 1, std::max(entries(l), 1));
  l.size = 0;
  for (int o = l.view.first; o <= entries(l) && l.size < kRows; ++o) {
    AddressRow& row = l.rows[l.size++];
    row.record = t.key_record(ANAMEKEY, o);
    row.stored = t.at(row.record).NAME;
    row.name = display_name(row.stored);
  }
  l.view.keep_bar(l.size);
}

void draw_frame(Window& w) {
  w.title(2, "ADDRESS LIST", kDialogTitleAttr);
  w.put(4, kTextCol, "[Surname, Given]");
  w.put(kTypedRow, 5, "Name:");
  w.separator(6);
  w.separator(17);
  w.title(18, "[Enter]-Edit   [Ins]-Add   [Del]-Delete");
  w.title(19, "F1-Help   Esc-Quit");
}

std::string padded(std::string text, int width) {
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

void draw_rows(AddressList& l) {
  for (int r = 0; r < kRows; ++r) {
    std::string text;
    if (r < l.size) {
      text = l.rows[r].name;
    } else if (r == 0 && entries(l) == 0) {
      text = "--No-Addresses--";
    }
    const bool on_bar = r == l.view.bar && r < l.size;
    l.window.put(kFirstRow + r, kTextCol - 1, " " + padded(text, kTextWidth) + " ",
                 on_bar ? kBarAttr : l.window.attr());
  }
}

void draw_typed(AddressList& l) {
  l.window.put(kTypedRow, kTextCol, padded(l.typed, kTextWidth), kDialogFieldAttr);
  int at = std::min(static_cast<int>(l.typed.size()), kTextWidth - 1);
  l.window.set_cursor(kTypedRow, kTextCol + at);
}

// Draws from the typed text, or from the first entry when it is empty.
void draw_from_typed(AddressList& l) {
  l.view.first =
      l.typed.empty() ? 1 : book(l).key_lower_bound_value(ANAMEKEY, search_key_value(l.typed));
  l.view.bar = 0;
  fill(l);
}

// A character that leaves no entry at or after the text is refused, and the list goes back
// to the first entry; the text typed before it stays.
void type_char(AddressList& l, uint8_t ch) {
  if (static_cast<int>(l.typed.size()) >= kTextWidth) {
    l.app.term.beep();
    return;
  }
  l.typed.push_back(static_cast<char>(ch));
  if (book(l).key_lower_bound_value(ANAMEKEY, search_key_value(l.typed)) > entries(l)) {
    l.typed.pop_back();
    l.view.first = 1;
    l.view.bar = 0;
    fill(l);
    return;
  }
  draw_from_typed(l);
}

void backspace(AddressList& l) {
  if (l.typed.empty()) return;
  l.typed.pop_back();
  draw_from_typed(l);
}

// On to the entry after the last row, by place in the key order, so entries of the same name
// as the last row are shown too. Nothing happens when no entry lies past it.
void page_down(AddressList& l) {
  if (!l.view.page_down(entries(l))) return;
  l.typed.clear();
  l.view.bar = 0;
  fill(l);
}

// Back ten entries from the first row; to the first page when fewer precede it.
void page_up(AddressList& l) {
  l.typed.clear();
  l.view.bar = 0;
  l.view.page_up();
  fill(l);
}

int bar_record(const AddressList& l) {
  return l.view.bar < l.size ? l.rows[l.view.bar].record : 0;
}

void add_entry(AddressList& l) {
  int n = l.app.data->add.add(ADD());
  if (n == 0) {
    message_box(l.app, file_full_message(kAddFile));
    return;
  }
  ADDEDIT(l.app, n);
  fill(l);
}

// The entry's name and the question; only Y (or y) answers yes.
bool confirm_delete(App& app, const std::string& name) {
  constexpr int kBoxHeight = 5;
  constexpr int kBoxWidth = 48;
  Position at = Window::centred(kBoxHeight, kBoxWidth);
  Window w(app.screen, at.row, at.col, kBoxHeight, kBoxWidth, Frame::kSingle, kDialogAttr);
  w.title(2, name.substr(0, kTextWidth), kDialogTitleAttr);
  w.put(3, 10, "Delete this address [Y/N]:");
  std::string answer;
  ask_char(app.term, app.screen, w, 3, 37, kDialogFieldAttr, &answer);
  return answer == "Y" || answer == "y";
}

void delete_entry(AddressList& l) {
  int record = bar_record(l);
  if (record == 0 || !confirm_delete(l.app, l.rows[l.view.bar].name)) return;
  l.app.data->add.remove(record);
  fill(l);
}

bool is_typed_char(Key key) {
  return key.code == KeyCode::kChar && key.ch >= 32 && key.ch <= 250;
}

// Acts on one key; true when the window closes.
bool handle_key(AddressList& l, Key key) {
  switch (key.code) {
    case KeyCode::kEsc:
      return true;
    case KeyCode::kF1:
      HELPER(l.app, kHelpTopic);
      break;
    case KeyCode::kEnter:
      ADDEDIT(l.app, bar_record(l));
      fill(l);
      break;
    case KeyCode::kIns:
      add_entry(l);
      break;
    case KeyCode::kDel:
      delete_entry(l);
      break;
    case KeyCode::kBackspace:
      backspace(l);
      break;
    case KeyCode::kPgDn:
      page_down(l);
      break;
    case KeyCode::kPgUp:
      page_up(l);
      break;
    default:
      if (!l.view.move_bar(key, l.size) && is_typed_char(key)) type_char(l, key.ch);
      break;
  }
  return false;
}

}  // namespace

void ADDLIST(App& app) {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  AddressList l{app, w};
  fill(l);
  for (;;) {
    draw_rows(l);
    draw_typed(l);
    if (handle_key(l, app.term.read_key(app.screen))) return;
  }
}

}  // namespace kledg
