/*
 * Asks for confirmation in a dialog, then empties the open data set file by file and commits the
 * result once. DATAFILE owns the window and the one-letter answer, and lends the window to
 * empty_data_set for its progress messages. Nothing is emptied before a Y is given.
 */
#include "home/drive.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kEmptyFilesHelp = 7;

void progress(App& app, Window& w, const std::string& text) {
  // Padding to 44 characters wipes the rest of a longer earlier message; a text over 44 is cut
  // there.
  std::string shown = text;
  shown.resize(44, ' ');
  w.put(9, 4, shown);
  app.term.show(app.screen);
}

void empty_data_set(App& app, Window& w) {
  DataSet& d = *app.data;
  progress(app, w, "Emptying INDIVID.DAT");
  d.ind.empty();
  progress(app, w, "Emptying MARRIAGE.DAT");
  d.mar.empty();
  progress(app, w, "Emptying HISTORY.DAT");
  d.his.empty();
  progress(app, w, "Emptying PLACE.DAT");
  d.pla.empty();
  progress(app, w, "Emptying USERID.DAT");
  d.usr.empty();
  // The user file is not left empty: a blank record is added, since the home header reads record
  // 1.
  d.usr.add(USR());
  progress(app, w, "Emptying TIMELINE.DAT");
  d.tl.empty();
  progress(app, w, "Emptying ADDRESS.DAT");
  d.add.empty();
  // What GEDCOM imports kept beside the records goes with them.
  d.kept.empty();
}

}  // namespace

void DATAFILE(App& app) {
  Position at = Window::centred(13, 49);
  Window w(app.screen, at.row, at.col, 13, 49, Frame::kDouble, kDialogAttr);
  w.title(2, "CREATE EMPTY DATA FILES", kDialogTitleAttr);
  std::string dir = app.config.dr.F1.clip();
  w.put(4, 11, dir.empty() ? "--Default-Subdirectory--" : dir);
  w.title(6, "WARNING! This utility will erase all data in", kDialogMessageAttr);
  w.title(7, "the KINDRED LEDGER database.", kDialogMessageAttr);
  w.put(8, 4, "Do you want to Empty the data files (Y/N):");
  w.put(11, 4, "F1-Help                            Esc-Abort");
  Form form(w);
  form.add_field(8, 47, 1, FieldKind::kText, kDialogFieldAttr);
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  FormEvent e = form.next_event(app.term, app.screen);
  while (e.kind == FormEvent::kEndKey && e.key.is_fn(1)) {
    HELPER(app, kEmptyFilesHelp);
    e = form.next_event(app.term, app.screen);
  }
  std::string answer = form.value(0);
  // Esc wins even over a typed Y, and a blank answer counts as no.
  if (e.key.is(KeyCode::kEsc) || (answer != "Y" && answer != "y")) return;
  empty_data_set(app, w);
  // The emptied files reach the disk together, or not at all.
  Status s = app.commit();
  progress(app, w, s.ok() ? "Files are empty - Press a key to continue" : s.message());
  // The old numbers may name emptied records, so both return to 1 whether or not the commit
  // succeeded.
  app.key_rin = 1;
  app.marriage = 1;
  app.term.read_key(app.screen);
}

}  // namespace kledg
