/*
 * Looks for a data file in the current directory first, then in the installation that the running
 * executable belongs to.
 */
#include "ui/data_files.h"

#include <filesystem>
#include <system_error>

namespace kledg {

std::string installed_dir(const char* under_prefix) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::string();
  // The first parent_path drops the executable's name, the second its directory: /usr/bin/kledg
  // gives /usr/share/kledg/.
  return (exe.parent_path().parent_path() / under_prefix).string() + "/";
}

std::string installed_data_dir() {
  return installed_dir("share/kledg");
}

std::string find_data_file(FileSystem& fs, const std::string& cwd, const char* name) {
  std::string local = cwd + "/" + name;
  if (fs.exists(local)) return local;
  std::string dir = installed_data_dir();
  if (dir.empty()) return std::string();
  std::string installed = dir + name;
  return fs.exists(installed) ? installed : std::string();
}

}  // namespace kledg
