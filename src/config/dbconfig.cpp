/*
 * Runs the configuration window: a bar over five choices, each opening its own dialog, with
 * current values beside them. The loop redraws from app.config.dr before each key, so a value
 * changed in a dialog shows on return without being passed back. One PrinterBook lives as long as
 * the window, and both the printer list and the final code preparation read from it. Esc ends the
 * loop through leave, which rebuilds the prepared codes and saves them.
 */
#include "config/dbconfig.h"

#include <string>

#include "config/code_warning.h"
#include "config/country_menu.h"
#include "config/pedigree_line.h"
#include "config/port_menu.h"
#include "config/prepared_codes.h"
#include "config/printer_book.h"
#include "config/printer_list.h"
#include "config/user_flags.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr int kHelpTopic = 42;
constexpr int kHeight = 12;
constexpr int kWidth = 52;
constexpr int kFirstRow = 4;  // window row of the first choice
constexpr int kChoiceCol = 4;
constexpr int kChoiceWidth = 22;
constexpr int kValueCol = 27;
constexpr int kValueWidth = 20;
// Window rows 4 to 8, exactly between the separators on rows 3 and 9. Another choice needs a
// taller frame and its own case in choice_value and run_choice.
constexpr int kChoices = 5;

constexpr const char* kChoiceText[kChoices] = {"Printer", "Printer Port", "Printer Country Code",
                                               "Pedigree Line Codes", "Set User-Flags"};

std::string padded(std::string text, int width) {
  // Cuts as well as pads; the full width wipes the tail of a longer old value, as when "2-France"
  // replaces "7-United Kingdom".
  text.resize(width, ' ');
  return text;
}

void draw_frame(Window& w) {
  w.title(2, "PROGRAM CONFIGURATION", kDialogTitleAttr);
  w.separator(3);
  w.separator(9);
  w.put(10, 5, "F1-Help");
  w.put(10, 41, "Esc-Quit");
}

// The current value shown beside a choice; the user flags have none.
std::string choice_value(const DR& dr, int choice) {
  switch (choice) {
    case 0:
      return dr.F2.clip();
    case 1:
      return dr.F3.clip();
    case 2:
      return dr.F5.clip();
    case 3:
      return dr.F4.clip();
    default:
      return std::string();
  }
}

void draw_choices(Window& w, const DR& dr, int bar) {
  for (int i = 0; i < kChoices; ++i) {
    w.put(kFirstRow + i, kChoiceCol, padded(std::string(" ") + kChoiceText[i], kChoiceWidth),
          i == bar ? kBarAttr : w.attr());
    w.put(kFirstRow + i, kValueCol, padded(choice_value(dr, i), kValueWidth));
  }
}

// The small windows open beside their choice, over the value they change.
Position beside_choice(const Window& w, int choice) {
  // Choice 2 gives window row 6 and column 26, one left of its value, converted to screen
  // coordinates.
  return {w.screen_row(kFirstRow + choice), w.screen_col(kValueCol - 1)};
}

void run_choice(App& app, PrinterBook& book, const Window& w, int choice) {
  switch (choice) {
    case 0:
      select_printer(app, book);
      break;
    case 1:
      select_port(app, beside_choice(w, choice));
      break;
    case 2:
      select_country(app, beside_choice(w, choice));
      break;
    case 3:
      set_pedigree_line(app, beside_choice(w, choice));
      break;
    default:
      set_user_flags(app);
      break;
  }
}

// Leaving: the selected printer's typed codes become the ready-to-send codes of the
// configuration, so reports use a new printer, port or country from now on.
void leave(App& app, const PrinterBook& book) {
  // Must run before the save, since it writes into dr. It reads shown(), so leaving alone never
  // copies the installed printers into the current directory.
  std::vector<std::string> dropped = prepare_printer_codes(book.shown(), &app.config.dr);
  app.config.save();
  warn_codes_above_255(app, dropped);
}

}  // namespace

void DBCONFIG(App& app) {
  PrinterBook book(app);
  Status s = book.use_installed(installed_printers_path(app));
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  // Shown once the frame is drawn; after a failed load the window still opens, with an empty
  // printer list.
  if (!s.ok()) message_box(app, s.message());
  int bar = 0;
  for (;;) {
    draw_choices(w, app.config.dr, bar);
    app.screen.hide_cursor();
    Key key = app.term.read_key(app.screen);
    if (key.is(KeyCode::kEsc)) {
      leave(app, book);
      return;
    }
    if (key.is(KeyCode::kEnter)) {
      run_choice(app, book, w, bar);
    } else if (key.is(KeyCode::kF1)) {
      HELPER(app, kHelpTopic);
    } else if (key.is(KeyCode::kUp) && bar > 0) {
      --bar;
    } else if (key.is(KeyCode::kDown) && bar < kChoices - 1) {
      ++bar;
    } else if (key.is(KeyCode::kHome)) {
      bar = 0;
    } else if (key.is(KeyCode::kEnd)) {
      bar = kChoices - 1;
    }
  }
}

}  // namespace kledg
