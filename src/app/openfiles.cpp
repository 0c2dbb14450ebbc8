#include "app/openfiles.h"

#include "home/home_screen.h"
#include "store/journal.h"
#include "store/startup.h"

namespace kledg {

Status OPENFILES(App& app) {
  std::string dir;
  Status s = find_data_dir(app.config, &dir);
  if (!s.ok()) return s;
  if (app.data && dir == app.data_dir) return app.commit();
  bool created = false;
  s = app.open_data_set(dir, &created);
  if (!s.ok()) return s;
  return app.commit();
}

Status KLEDG(App& app) {
  // The configuration of the current directory may hold an unfinished commit of its own.
  Status s = roll_back_journal(app.fs, app.config.cwd() + "/" + kJournalName,
                               &app.journal_discarded);
  if (s.ok()) s = OPENFILES(app);
  if (!s.ok()) return s;
  MAIN(app);
  s = app.commit();
  if (!s.ok()) return Status::IoError("the last change could not be saved: " + s.message());
  return s;
}

}  // namespace kledg
