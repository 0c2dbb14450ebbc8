/*
 * Runs the export screen, one key per pass, until Esc returns. F9 turns the entry into a path,
 * hands the data set to one of two exporters and puts the outcome in the message line. The form F2
 * chooses is a local of GEDCOMEX, so it lasts from one export to the next but starts at 5.5
 * whenever the screen is opened.
 */
#include "gedcom/gedcomex.h"

#include "gedcom/export.h"
#include "gedcom/gedcom_screen.h"
#include "gedcom/gedcom_text.h"
#include "gedcom7/export7.h"
#include "store/clock.h"
#include "store/str.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 39;

void export_entered(App& app, GedcomScreen& screen, bool gedcom7) {
  std::string entered = screen.entry();
  // The name can switch to 7.0 but never back to 5.5; gedcom7 is a copy, so the F2 choice stays.
  gedcom7 = gedcom7 || is_gedcom7_file_name(std::string(rtrim_blanks(entered)));
  std::string name = gedcom_file_name(entered);
  screen.set_entry(name);
  ExportResult result;
  std::string path = path_in(app.config.cwd(), name);
  Status s = gedcom7 ? export_gedcom7(app.fs, *app.data, path, now(), screen, &result)
                     : export_gedcom(app.fs, *app.data, path, name, now(), screen, &result);
  screen.show(s.ok() ? "File successfully exported..." : "Error in path or file name...");
}

// F2 chooses the form of the file; the message line says which one the next export writes.
void toggle_version(GedcomScreen& screen, bool* gedcom7) {
  *gedcom7 = !*gedcom7;
  screen.show(*gedcom7 ? "Export as GEDCOM 7.0 (F2: 5.5)" : "Export as GEDCOM 5.5 (F2: 7.0)");
}

}  // namespace

void GEDCOMEX(App& app) {
  GedcomScreen screen(app, "GEDCOM Export Utility", "export", "F1-Help  F9-Export  Esc-Quit");
  screen.add_key(Key::fn(2));
  bool gedcom7 = false;
  for (;;) {
    Key key = screen.next_key();
    if (key.is(KeyCode::kEsc)) return;
    if (key.is_fn(1)) HELPER(app, kHelpTopic);
    if (key.is_fn(2)) toggle_version(screen, &gedcom7);
    if (key.is_fn(9)) export_entered(app, screen, gedcom7);
  }
}

}  // namespace kledg
