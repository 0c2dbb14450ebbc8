#pragma once
// kledg import FILE and kledg export FILE: the GEDCOM import and export of the Utilities menu
// without screens, on the data set of the configured data directory. The data directory is
// locked while they run; the import commits once, at its end, so a failure leaves the data set
// as it was.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "store/config.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/lock.h"
#include "store/overlay_file_system.h"

namespace kledg {

// Each returns the exit status: 0 on success, 1 with a one-line message on err otherwise (2 for
// wrong arguments). cwd is the current directory, absolute; progress draws a progress bar on
// err (for a terminal). A relative file name is in files_dir (where the command was typed),
// or in cwd when that is empty.
int run_import(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, bool progress,
               const std::string& files_dir = "");
int run_export(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, bool progress,
               const std::string& files_dir = "");

// The data set of the configured data directory, opened and locked as the program opens it.
struct OpenDataSet {
  explicit OpenDataSet(FileSystem& fs, const std::string& cwd) : config(fs, cwd) {}
  Config config;
  DirLock lock;
  std::unique_ptr<OverlayFileSystem> view;  // for reading only: where changes stay
  std::unique_ptr<DataSet> data;
};

// Finds the data directory, locks it, then opens its data set, rolling back an unfinished
// save. With write false the lock is shared and the data set is opened through a view that
// keeps every change in memory: nothing is written, and it must not be committed.
Status open_data_set(FileSystem& fs, OpenDataSet* open, bool write = true);

}  // namespace kledg
