#pragma once
// The printer definitions the configuration works on. They are the current directory's
// PRINTERS.DAT (app.config.printers). While the current directory has none, the installed copy
// is shown instead; it is never written: the first change copies all of it into the current
// directory's table, so the next commit writes the whole table there.

#include <optional>
#include <string>

#include "core/app.h"
#include "store/records.h"
#include "store/status.h"
#include "store/table.h"

namespace kledg {

class PrinterBook {
 public:
  explicit PrinterBook(App& app) : app_(app) {}

  // Reads the installed copy at path when the current directory has no printer file of its
  // own (an empty path, or a current directory that has one, changes nothing). A damaged copy
  // is refused with its message and the list starts empty.
  Status use_installed(const std::string& path);

  // The printers to show and to prepare the codes from.
  const Table<PRT>& shown() const { return installed_ ? *installed_ : app_.config.printers; }
  // The table to change, with the same records in the same key order as shown().
  Table<PRT>& for_change();

 private:
  App& app_;
  std::optional<Table<PRT>> installed_;
};

// The installed PRINTERS.DAT (../share/kledg/ beside the program) when the current directory
// has none; empty otherwise.
std::string installed_printers_path(App& app);

}  // namespace kledg
