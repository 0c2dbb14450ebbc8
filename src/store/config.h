#pragma once
// The configuration files of the program's current directory: oft.cfg (record 1 is the
// configuration) and PRINTERS.DAT (the printer definitions).

#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/records.h"
#include "store/status.h"
#include "store/table.h"

namespace kledg {

class Config {
 public:
  // cwd is the program's current directory, absolute, without a trailing "/".
  Config(FileSystem& fs, std::string cwd);

  // Reads oft.cfg, creating it (with the current directory as the data directory) when it is
  // missing, and PRINTERS.DAT when there is one. A damaged file is refused with a message.
  Status load();
  // Stores the configuration record; it reaches the disk at the next commit.
  void save();
  // Writes oft.cfg and PRINTERS.DAT when they changed, each replaced as a whole in one step
  // (they are not in the data directory, so the data set's journal does not cover them).
  Status commit();

  const std::string& cwd() const { return cwd_; }
  DR dr;  // record 1 of oft.cfg, as last read or saved
  Table<PRT> printers;

 private:
  FileSystem& fs_;
  std::string cwd_;
  Table<DR> dr_table_;
};

// The data directory stored when it is the configuration's own directory: relative, so a copy
// of the directory opens the copy.
inline constexpr const char* kOwnDataDir = "./";

// The data directory as it is stored: kOwnDataDir for cwd itself; an absolute path ending with
// "/" when it fits in the 30-character field, otherwise the same directory relative to cwd, so
// it is never cut; empty when neither form fits.
std::string stored_dir(const std::string& absolute_dir, const std::string& cwd);
// The directory a stored data directory names, absolute and ending with "/".
std::string resolve_dir(const std::string& stored, const std::string& cwd);
// True when path is a directory the program can enter; otherwise *why says what failed.
bool can_enter(const std::string& path, std::string* why);

}  // namespace kledg
