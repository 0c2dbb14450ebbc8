/*
 * Draws the entry screen that a GEDCOM run works on and carries keys one way and messages the
 * other. Text is first put into the window on app_.screen; show() and message() then send that
 * screen to app_.term and share last_shown_, so a progress message right after a shown text is
 * held back.
 */
#include "gedcom/gedcom_screen.h"

#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kHeight = 13;  // with the shadow row
constexpr int kWidth = 60;   // with the shadow column
constexpr int kTextCol = 5;
constexpr int kEntryRow = 7;
constexpr int kEntryWidth = 40;
constexpr int kMessageRow = 9;
constexpr int kMessageCol = 15;
constexpr int kMessageWidth = 44;
constexpr std::chrono::milliseconds kShowEvery(40);

Position at() {
  return Window::centred(kHeight, kWidth);
}

}  // namespace

GedcomScreen::GedcomScreen(App& app, const char* title, const char* what, const char* legend)
    : app_(app),
      window_(app.screen, at().row, at().col, kHeight, kWidth, Frame::kDouble, kDialogAttr),
      form_(window_) {
  window_.title(2, title, kDialogTitleAttr);
  window_.put(4, kTextCol, "Enter Full Drive, Path and File Name");
  window_.put(5, kTextCol, std::string("of GEDCOM File to ") + what + ":");
  window_.put(kMessageRow, kTextCol, "Messages:");
  window_.title(11, legend);
  form_.add_field(kEntryRow, kTextCol + 1, kEntryWidth, FieldKind::kText, kDialogFieldAttr);
  form_.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(9)});
  put_message("");
}

Key GedcomScreen::next_key() {
  for (;;) {
    FormEvent e = form_.next_event(app_.term, app_.screen);
    if (e.kind == FormEvent::kEndKey) return e.key;
  }
}

void GedcomScreen::set_entry(const std::string& cp437) {
  // Field 0 is the one field the constructor adds.
  form_.set_value(0, cp437);
  form_.draw(app_.screen);
}

void GedcomScreen::put_message(const std::string& text) {
  // Cut and then padded to exactly 44 characters, so a short text also wipes the tail of a longer
  // one before it.
  std::string shown = text.substr(0, kMessageWidth);
  shown.resize(kMessageWidth, ' ');
  window_.put(kMessageRow, kMessageCol, shown, kDialogMessageAttr);
}

void GedcomScreen::show(const std::string& text) {
  put_message(text);
  app_.term.show(app_.screen);
  last_shown_ = std::chrono::steady_clock::now();
}

void GedcomScreen::message(const std::string& text) {
  put_message(text);
  auto now = std::chrono::steady_clock::now();
  // A skipped message does not move last_shown_: after a show at 0 ms, a message at 30 ms is only
  // put in the window and one at 50 ms is sent.
  if (now - last_shown_ < kShowEvery) return;
  app_.term.show(app_.screen);
  last_shown_ = now;
}

}  // namespace kledg
