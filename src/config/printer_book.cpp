#include "config/printer_book.h"

#include "store/tables.h"
#include "ui/data_files.h"

namespace kledg {

namespace {

// True when the current directory's table is on disk or has been given records.
bool has_own_file(const Table<PRT>& printers) {
  return printers.file().committed_count() >= 0 || printers.file().dirty() || printers.count() > 0;
}

}  // namespace

Status PrinterBook::use_installed(const std::string& path) {
  installed_.reset();
  if (path.empty() || has_own_file(app_.config.printers)) return Status::Ok();
  Table<PRT> installed = make_prt_table(path);
  Status s = installed.load(app_.fs);
  if (!s.ok()) return s;
  installed_.emplace(std::move(installed));
  return Status::Ok();
}

Table<PRT>& PrinterBook::for_change() {
  Table<PRT>& own = app_.config.printers;
  if (!installed_) return own;
  // Added in record order, equal names keep their order, so key ordinals stay the same.
  for (int n = 1; n <= installed_->count(); ++n) {
    if (installed_->live(n)) own.add(installed_->at(n));
  }
  installed_.reset();
  return own;
}

std::string installed_printers_path(App& app) {
  std::string path = find_data_file(app.fs, app.config.cwd(), kPrintersFile);
  return path == app.config.cwd() + "/" + kPrintersFile ? std::string() : path;
}

}  // namespace kledg
