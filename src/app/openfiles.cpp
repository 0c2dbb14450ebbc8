#include "app/openfiles.h"

#include "home/home_screen.h"
#include "store/startup.h"

namespace kledg {

Status OPENFILES(App& app) {
  std::string dir;
  Status s = find_data_dir(app.config, &dir);
  if (!s.ok()) return s;
  if (app.data && dir == app.data_dir) return app.commit();
  app.start_notice = other_data_dir_notice(app.fs, app.config, dir);
  bool created = false;
  s = app.open_data_set(dir, &created);
  if (!s.ok()) return s;
  return app.commit();
}

Status KLEDG(App& app) {
  // The data set is rolled back only once its lock is held (in open_data_set): another
  // program may be in the middle of a commit.
  Status s = OPENFILES(app);
  if (!s.ok()) return s;
  MAIN(app);
  s = app.commit();
  if (!s.ok()) return Status::IoError("the last change could not be saved: " + s.message());
  return s;
}

}  // namespace kledg
