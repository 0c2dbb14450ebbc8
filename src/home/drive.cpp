#include "home/drive.h"

#include "screen/form.h"
#include "screen/window.h"
#include "store/config.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kEntryRow = 5;
constexpr int kMessageRow = 6;

// A message longer than its 30 places (a reason after a path) is shown whole in a box.
void show_message(App& app, Window& w, const std::string& text) {
  if (text.size() > 30) {
    message_box(app, text);
    return;
  }
  std::string shown = text;
  // The blanks cover the rest of a longer message shown before.
  shown.resize(30, ' ');
  w.put(kMessageRow, 4, shown, kDialogMessageAttr);
  app.term.show(app.screen);
}

// The entry as the directory to store: blank is the current directory; it ends with "/".
std::string entry_dir(App& app, const std::string& entry) {
  std::string e = rtrim_blanks(entry).empty() ? std::string() : std::string(rtrim_blanks(entry));
  if (e.empty()) {
    std::string stored = stored_dir(app.config.cwd() + "/", app.config.cwd());
    return stored.empty() ? "./" : stored;
  }
  // The end slash lets a file name be appended directly.
  if (e.back() != '/') e += '/';
  return e;
}

// F9: checks and opens the directory; true when it is now the data directory.
bool save_directory(App& app, Window& w, const std::string& entry) {
  std::string stored = entry_dir(app, entry);
  if (stored.size() > 30) {
    show_message(app, w, "Path too long for 30 characters");
    return false;
  }
  std::string dir = resolve_dir(stored, app.config.cwd());
  // This directory is stored as itself, not by its path, so a copy of it opens the copy.
  if (dir == resolve_dir("", app.config.cwd())) stored = kOwnDataDir;
  std::string why;
  if (!can_enter(dir, &why)) {
    show_message(app, w, why);
    return false;
  }
  if (!app.fs.exists(dir + kIndFile)) show_message(app, w, "Creating new data files...");
  bool created = false;
  Status s = app.open_data_set(dir, &created);
  if (!s.ok()) {
    show_message(app, w, s.message());
    return false;
  }
  app.config.dr.F1 = stored;
  app.config.save();
  show_message(app, w, "Changing Subdirectory...");
  show_message(app, w, "Done - Press any key...");
  app.key_rin = 1;
  app.marriage = 1;
  app.term.read_key(app.screen);
  return true;
}

constexpr int kDriveHelp = 6;

}  // namespace

int DRIVE(App& app, const std::string& /*command*/) {
  Position at = Window::centred(10, 35);
  Window w(app.screen, at.row, at.col, 10, 35, Frame::kDouble, kDialogAttr);
  w.title(2, "SELECT DRIVE AND DIRECTORY", kDialogTitleAttr);
  w.title(3, "For Data Files", kDialogTitleAttr);
  w.title(8, "F1-Help  F9-Save  Esc-Abort");
  Form form(w);
  form.add_field(kEntryRow, 4, 30, FieldKind::kText, kDialogFieldAttr);
  form.set_value(0, app.config.dr.F1.clip());
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(9)});
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    // Events other than the three ending keys are passed over, and the form goes on.
    if (e.kind != FormEvent::kEndKey) continue;
    if (e.key.is(KeyCode::kEsc)) return 0;
    if (e.key.is_fn(1)) HELPER(app, kDriveHelp);
    if (e.key.is_fn(9) && save_directory(app, w, form.value(0))) return 1;
  }
}

}  // namespace kledg
