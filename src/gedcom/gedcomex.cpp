#include "gedcom/gedcomex.h"

#include "gedcom/export.h"
#include "gedcom/gedcom_screen.h"
#include "gedcom/gedcom_text.h"
#include "home/helper.h"
#include "store/clock.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 39;

void export_entered(App& app, GedcomScreen& screen) {
  std::string name = gedcom_file_name(screen.entry());
  screen.set_entry(name);
  ExportResult result;
  Status s = export_gedcom(app.fs, *app.data, path_in(app.config.cwd(), name), name, now(), screen,
                           &result);
  screen.show(s.ok() ? "File successfully exported..." : "Error in path or file name...");
}

}  // namespace

void GEDCOMEX(App& app) {
  GedcomScreen screen(app, "GEDCOM Export Utility", "export", "F1-Help  F9-Export  Esc-Quit");
  for (;;) {
    Key key = screen.next_key();
    if (key.is(KeyCode::kEsc)) return;
    if (key.is_fn(1)) HELPER(app, kHelpTopic);
    if (key.is_fn(9)) export_entered(app, screen);
  }
}

}  // namespace kledg
