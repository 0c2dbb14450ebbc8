/*
 * Settles at start-up which directory holds the data: the configured one when it can be entered,
 * otherwise the configuration's own, with the outcome handed back to the configuration to save.
 */
#include "store/startup.h"

#include "store/records.h"

namespace kledg {

namespace {

std::string own_dir(const Config& config) {
  return resolve_dir("", config.cwd());
}

}  // namespace

std::string configured_dir(const Config& config) {
  std::string dir = resolve_dir(config.dr.F1.clip(), config.cwd());
  std::string why;
  // The reason in why is dropped; a refusal shows only as the fallback.
  return can_enter(dir, &why) ? dir : own_dir(config);
}

Status find_data_dir(Config& config, std::string* data_dir) {
  Status s = config.load();
  if (!s.ok()) return s;
  std::string dir = configured_dir(config);
  if (dir == own_dir(config) && config.dr.F1.clip() != kOwnDataDir) config.dr.F1 = kOwnDataDir;
  config.save();
  *data_dir = dir;
  return Status::Ok();
}

std::string other_data_dir_notice(FileSystem& fs, const Config& config, const std::string& dir) {
  std::string stored = config.dr.F1.clip();
  // A relative entry such as "./" gets no notice, because only a path starting with "/" passes.
  if (stored.empty() || stored[0] != '/' || dir == own_dir(config)) return "";
  if (!fs.exists(own_dir(config) + kIndFile)) return "";
  return "Opened " + dir + " (oft.cfg names it), not the data set here";
}

}  // namespace kledg
