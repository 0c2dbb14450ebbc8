#include "store/replace_file.h"

namespace kledg {

std::string replacement_path(const std::string& path) {
  return path + ".kledg-new";
}

Status install_file(FileSystem& fs, const std::string& temp, const std::string& path) {
  Status s = fs.rename(temp, path);
  if (!s.ok()) return s;
  return fs.sync_dir(dir_of(path));
}

Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes) {
  if (fs.kind(path) == FileKind::kOther) return not_regular(path);
  const std::string temp = replacement_path(path);
  Status s = fs.write_file(temp, bytes);
  if (s.ok()) s = fs.sync(temp);
  if (!s.ok()) {
    // The failure to report is the write's; a temporary file left behind is replaced next time.
    (void)fs.remove(temp);
    return s;
  }
  s = install_file(fs, temp, path);
  // A failed rename leaves the temporary file; a failed directory flush comes after it.
  if (!s.ok() && fs.exists(temp)) (void)fs.remove(temp);
  return s;
}

}  // namespace kledg
