/*
 * Loads the configuration, tests its directory, and saves the configuration whichever directory is
 * chosen.
 */
#include "store/startup.h"

namespace kledg {

Status find_data_dir(Config& config, std::string* data_dir) {
  Status s = config.load();
  // A failed load returns before anything is saved or *data_dir is set.
  if (!s.ok()) return s;
  std::string dir = resolve_dir(config.dr.F1.clip(), config.cwd());
  std::string why;
  if (!can_enter(dir, &why)) {
    dir = resolve_dir("", config.cwd());
    std::string stored = stored_dir(dir, config.cwd());
    config.dr.F1 = stored.empty() ? "./" : stored;
  }
  config.save();
  *data_dir = dir;
  return Status::Ok();
}

}  // namespace kledg
