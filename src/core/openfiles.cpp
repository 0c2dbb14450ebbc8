/*
 * Settles the data directory, then opens its data set or keeps the open one.
 */
#include "core/openfiles.h"

#include "store/startup.h"

namespace kledg {

// Both successful paths end in commit() because opening a first data set leaves configuration
// changes unsaved.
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

}  // namespace kledg
