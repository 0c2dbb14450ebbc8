#include "store/replace_file.h"

namespace kledg {

std::string replacement_path(const std::string& path) {
  return path + ".kledg-new";
}

Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes) {
  if (fs.kind(path) == FileKind::kOther) return not_regular(path);
  const std::string temp = replacement_path(path);
  Status s = fs.write_file(temp, bytes);
  if (s.ok()) s = fs.sync(temp);
  if (s.ok()) s = fs.rename(temp, path);
  if (!s.ok()) {
    fs.remove(temp);
    return s;
  }
  return fs.sync_dir(dir_of(path));
}

}  // namespace kledg
