#include "config/printer_list.h"

#include <algorithm>
#include <string>

#include "config/prepared_codes.h"
#include "config/printer_delete.h"
#include "config/printer_setup.h"
#include "screen/window.h"
#include "store/numbering.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/list_view.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr int kHelpTopic = 43;
constexpr int kRows = 10;
constexpr int kFirstRow = 4;  // window row of list row 0
constexpr int kNameCol = 6;
constexpr int kHeight = 18;
constexpr int kWidth = 34;

// The list as the user sees it: the page from key ordinal `first` and the bar on it.
struct PrinterList {
  App& app;
  PrinterBook& book;
  Window& window;
  ListView view{kRows, 1, 0};  // pages from 1, 11, 21, ...
};

void draw_frame(Window& w) {
  w.title(2, "SELECT PRINTER", kDialogTitleAttr);
  w.separator(3);
  w.separator(14);
  w.title(15, "F1-Help   F3-Edit   Esc-Quit");
  w.title(16, "[Ins]-Add       [Del]-Delete");
}

int printer_count(const PrinterList& l) {
  return l.book.shown().key_size(PRINTER_KEY);
}

// The number of rows of the page that show a printer.
int rows_filled(const PrinterList& l) {
  return std::clamp(printer_count(l) - l.view.first + 1, 0, kRows);
}

// The key ordinal of the highlighted printer; 0 when the bar is on no printer.
int bar_ordinal(const PrinterList& l) {
  return l.view.bar < rows_filled(l) ? l.view.first + l.view.bar : 0;
}

PRT printer_at(const PrinterList& l, int ordinal) {
  const Table<PRT>& t = l.book.shown();
  return t.at(t.key_record(PRINTER_KEY, ordinal));
}

void draw_rows(PrinterList& l) {
  for (int r = 0; r < kRows; ++r) {
    std::string text(25, ' ');
    if (r < rows_filled(l)) {
      text = printer_at(l, l.view.first + r).NAME.str();
    } else if (r == 0) {
      text.replace(0, 15, "--No-Printers--");
    }
    l.window.put(kFirstRow + r, kNameCol - 1, " " + text + " ",
                 r == l.view.bar ? kBarAttr : l.window.attr());
  }
}

// After a deletion: the page and the bar stay where they were as far as printers are left.
void keep_in_list(PrinterList& l) {
  while (l.view.first > kRows && rows_filled(l) == 0) l.view.first -= kRows;
  l.view.keep_bar(rows_filled(l));
}

void choose(PrinterList& l) {
  int ordinal = bar_ordinal(l);
  l.app.config.dr.F2 = ordinal ? printer_at(l, ordinal).NAME.sub(1, 20) : std::string();
  l.app.config.save();
}

void edit(PrinterList& l) {
  int ordinal = bar_ordinal(l);
  if (ordinal == 0) return;
  PRT printer = printer_at(l, ordinal);
  const bool chosen = names_printer(l.app.config.dr.F2.view(), printer);
  if (!edit_printer(l.app, &printer)) return;
  // The chosen printer keeps being the chosen one under its new name.
  if (chosen) {
    l.app.config.dr.F2 = printer.NAME.sub(1, 20);
    l.app.config.save();
  }
  Table<PRT>& t = l.book.for_change();
  int n = t.key_record(PRINTER_KEY, ordinal);
  t.put(n, printer);
  // A new name moves the printer in name order; the bar follows it.
  l.view.show_entry(t.key_ordinal(PRINTER_KEY, n));
}

// The new printer is named after the highlighted one: its first 10 characters and "z", so it
// sorts right after it.
void add(PrinterList& l) {
  int ordinal = bar_ordinal(l);
  std::string prefix = ordinal ? printer_at(l, ordinal).NAME.sub(1, 10) : std::string();
  if (rtrim_blanks(prefix).empty()) prefix.clear();
  PRT printer;
  printer.NAME = prefix + "z";
  Table<PRT>& t = l.book.for_change();
  int n = t.add(printer);
  if (n == 0) {
    message_box(l.app, file_full_message(kPrintersFile));
    return;
  }
  l.view.show_entry(t.key_ordinal(PRINTER_KEY, n));
}

void remove(PrinterList& l) {
  int ordinal = bar_ordinal(l);
  if (ordinal == 0) return;
  const PRT printer = printer_at(l, ordinal);
  if (!confirm_delete_printer(l.app, printer.NAME.sub(1, 20))) return;
  // With the chosen printer gone no printer is chosen, rather than whichever follows it.
  if (names_printer(l.app.config.dr.F2.view(), printer)) {
    l.app.config.dr.F2 = std::string();
    l.app.config.save();
  }
  Table<PRT>& t = l.book.for_change();
  t.remove(t.key_record(PRINTER_KEY, ordinal));
  keep_in_list(l);
}

void page_down(PrinterList& l) {
  l.view.page_down(printer_count(l));
  l.view.keep_bar(rows_filled(l));
}

// Acts on one key; true when the window closes.
bool handle_key(PrinterList& l, Key key) {
  switch (key.code) {
    case KeyCode::kEsc:
      return true;
    case KeyCode::kEnter:
      choose(l);
      return true;
    case KeyCode::kF1:
      HELPER(l.app, kHelpTopic);
      break;
    case KeyCode::kF3:
      edit(l);
      break;
    case KeyCode::kIns:
      add(l);
      break;
    case KeyCode::kDel:
      remove(l);
      break;
    case KeyCode::kPgDn:
      page_down(l);
      break;
    case KeyCode::kPgUp:
      l.view.page_up();
      break;
    default:
      l.view.move_bar(key, rows_filled(l));
      break;
  }
  return false;
}

}  // namespace

void select_printer(App& app, PrinterBook& book) {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  PrinterList l{app, book, w};
  for (;;) {
    draw_rows(l);
    app.screen.hide_cursor();
    if (handle_key(l, app.term.read_key(app.screen))) return;
  }
}

}  // namespace kledg
