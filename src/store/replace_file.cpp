#include "store/replace_file.h"

#include <random>

namespace kledg {

namespace {

constexpr int kNameTries = 16;

}  // namespace

std::string replacement_prefix(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return path.substr(slash == std::string::npos ? 0 : slash + 1) + ".kledg-new-";
}

std::string replacement_path(const std::string& path) {
  // A name no one can guess ahead, so no link can be waiting under it.
  static std::random_device random;
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = dir_of(path) + "/" + replacement_prefix(path);
  if (path.find('/') == std::string::npos) name = replacement_prefix(path);
  for (int i = 0; i < 10; ++i) name += kDigits[random() % 36];
  return name;
}

Status create_temporary(FileSystem& fs, const std::string& path, std::string_view bytes,
                        std::string* temp) {
  Status s;
  for (int i = 0; i < kNameTries; ++i) {
    *temp = replacement_path(path);
    s = fs.create_new(*temp, bytes);
    // A name already taken (Invalid) is tried again under another; any other failure is the
    // answer.
    if (s.code() != Status::Code::kInvalid) break;
  }
  return s;
}

Status install_file(FileSystem& fs, const std::string& temp, const std::string& path) {
  Status s = fs.rename(temp, path);
  if (!s.ok()) return s;
  return fs.sync_dir(dir_of(path));
}

Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes) {
  if (fs.kind(path) == FileKind::kOther) return not_regular(path);
  std::string temp;
  Status s = create_temporary(fs, path, bytes, &temp);
  if (s.ok()) s = fs.sync(temp);
  if (!s.ok()) {
    // A name that was taken was never ours; a file we made and could not fill is removed.
    // The failure to report is the write's.
    if (s.code() != Status::Code::kInvalid) (void)fs.remove(temp);
    return s;
  }
  s = install_file(fs, temp, path);
  // A failed rename leaves the temporary file; a failed directory flush comes after it.
  if (!s.ok() && fs.exists(temp)) (void)fs.remove(temp);
  return s;
}

Status try_replacement(FileSystem& fs, const std::string& path) {
  if (fs.kind(path) == FileKind::kOther) return not_regular(path);
  std::string temp;
  Status s = create_temporary(fs, path, "", &temp);
  if (!s.ok()) return s;
  return fs.remove(temp);
}

void remove_leftovers(FileSystem& fs, const std::string& path) {
  for (const std::string& left : fs.names_starting(dir_of(path), replacement_prefix(path))) {
    // A leftover that cannot go now is tried again at the next replacement.
    if (fs.kind(left) != FileKind::kOther) (void)fs.remove(left);
  }
}

}  // namespace kledg
