/*
 * Runs the import screen, one key per pass, until Esc returns. F9 reads the whole file into
 * memory, imports it into the data set, commits, writes the log and then reports, in that order.
 */
#include "gedcom/gedcomin.h"

#include "gedcom/gedcom_screen.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/import.h"
#include "store/numbering.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 38;
constexpr size_t kBoxWidth = 70;  // the most a message box shows

void import_entered(App& app, GedcomScreen& screen) {
  std::string name = gedcom_file_name(screen.entry());
  screen.set_entry(name);
  std::string bytes;
  // A file that cannot be read ends here, before the data set or its log is touched.
  if (!read_gedcom_file(app.fs, path_in(app.config.cwd(), name), &bytes).ok()) {
    screen.show("Error in path or file name...");
    return;
  }
  screen.show("Importing GEDCOM file...");
  ImportResult result = import_gedcom(app.fs, bytes, name, *app.data, screen);
  // Saved at once, so the log written next can say what is on disk.
  Status saved = app.commit();
  // The true says the import stays in memory when the commit failed: pending writes are kept, and
  // the log says they go out with the next commit that succeeds.
  write_import_log(app.fs, *app.data, saved, &result, true);
  if (!saved.ok()) {
    message_box(app, "Could not save: " + saved.message());
    return;
  }
  if (result.full_files.empty()) {
    screen.show(import_final_message(result));
    return;
  }
  const ImportCounts& c = result.counts;
  screen.show("Imported: " + std::to_string(c.individuals) +
              (c.individuals == 1 ? " individual, " : " individuals, ") +
              std::to_string(c.families) + (c.families == 1 ? " family" : " families"));
  for (const std::string& file : result.full_files) message_box(app, file_full_message(file));
  std::string left = "Not held: " + not_held_text(result.not_held) + " (see import.log)";
  // The fixed words take 27 characters, so a list of up to 43 is shown; a longer one gives way to
  // the pointer to the log.
  message_box(app, left.size() <= kBoxWidth ? left : "Not everything was held: see import.log");
}

}  // namespace

void GEDCOMIN(App& app) {
  GedcomScreen screen(app, "GEDCOM Import Utility", "import", "F1-Help  F9-Import  Esc-Quit");
  for (;;) {
    Key key = screen.next_key();
    if (key.is(KeyCode::kEsc)) return;
    if (key.is_fn(1)) HELPER(app, kHelpTopic);
    if (key.is_fn(9)) import_entered(app, screen);
  }
}

}  // namespace kledg
