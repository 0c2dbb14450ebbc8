#include "app/check_cli.h"

#include "store/check.h"
#include "store/check_orphans.h"
#include "store/check_text.h"
#include "store/config.h"
#include "store/data_set.h"
#include "store/lock.h"
#include "store/overlay_file_system.h"
#include "store/repair.h"
#include "store/startup.h"
#include "tools/date_check.h"

namespace kledg {

namespace {

void print(const std::vector<std::string>& lines, std::ostream& out) {
  for (const std::string& line : lines) out << line << "\n";
}

// What the checker found, then the warnings, which leave the exit status alone; 0 when the
// data set is sound.
int report(DataSet& data, std::ostream& out) {
  std::vector<std::string> problems = check_data_set(data);
  print(problems, out);
  std::vector<std::string> warnings;
  warn_unlinked(data, &warnings);
  warn_control_text(data, &warnings);
  print(warnings, out);
  return problems.empty() ? 0 : 1;
}

}  // namespace

std::string configured_data_dir(FileSystem& fs, const std::string& cwd) {
  Config config(fs, cwd);
  if (!config.load().ok()) return cwd + "/";
  return configured_dir(config);
}

void tell_other_data_dir(FileSystem& fs, const std::string& cwd, std::ostream& err) {
  Config config(fs, cwd);
  if (!config.load().ok()) return;
  std::string notice = other_data_dir_notice(fs, config, configured_dir(config));
  if (!notice.empty()) err << "kledg: " << notice << "\n";
}

int run_check(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
              std::ostream& out, std::ostream& err) {
  bool repair = false;
  bool dates = false;
  for (const std::string& a : args) {
    if (a == "--repair") {
      repair = true;
    } else if (a == "--dates") {
      dates = true;
    } else {
      err << "kledg: check: unknown argument '" << a << "'\n";
      return 2;
    }
  }
  std::string dir = configured_data_dir(fs, cwd);
  // Checking only reads: beside other readers, never beside a writer, and an unfinished save
  // is rolled back in memory only. A repair writes, so it takes the lock to itself.
  DirLock lock;
  Status s = repair ? lock.acquire(dir) : lock.acquire_shared(dir);
  if (!s.ok()) {
    err << "kledg: " << s.message() << "\n";
    return 1;
  }
  OverlayFileSystem view(fs);
  DataSet data(repair ? fs : view, dir);
  bool created = false;
  s = data.open(&created);
  if (!s.ok()) {
    err << "kledg: " << s.message() << "\n";
    return 1;
  }
  if (created) {
    err << "kledg: there is no data set in " << dir << "\n";
    return 1;
  }
  if (dates && !repair) return print_impossible_dates(data, out);
  if (!repair) return report(data, out);
  std::vector<std::string> changes = repair_data_set(data);
  for (const std::string& c : changes) out << "repaired: " << c << "\n";
  if (!changes.empty()) {
    s = data.commit();
    if (!s.ok()) {
      err << "kledg: Could not save: " << s.message() << "\n";
      return 1;
    }
  }
  return report(data, out);
}

}  // namespace kledg
