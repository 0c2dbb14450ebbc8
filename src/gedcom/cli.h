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
  std::unique_ptr<DataSet> data;
};

// Rolls back an unfinished save, finds the data directory, locks it and opens its data set.
Status open_data_set(FileSystem& fs, OpenDataSet* open);

}  // namespace kledg
