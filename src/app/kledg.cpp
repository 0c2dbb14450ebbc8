#include "app/kledg.h"

#include "core/openfiles.h"
#include "home/home_screen.h"

namespace kledg {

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
