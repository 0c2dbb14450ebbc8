/*
 * Keeps file changes in memory on top of another file system, which this code reads but does not
 * write. The shared state is changed_, keyed by path: text there is the file's current contents,
 * an empty optional marks it as gone, and a path without an entry is answered by base_. A partial
 * change first copies the whole file in through own; later reads of that path then see the copy.
 */
#include "store/overlay_file_system.h"

namespace kledg {

Status OverlayFileSystem::own(const std::string& path, std::optional<std::string>** file) {
  auto it = changed_.find(path);
  if (it == changed_.end()) {
    std::string contents;
    Status s = base_.read_file(path, &contents);
    // A missing file is recorded as an empty optional, so write_at can create it while truncate
    // and rename refuse. Other errors leave no entry, and the next call asks base_ again.
    if (!s.ok() && !s.is_not_found()) return s;
    std::optional<std::string> copy;
    if (s.ok()) copy = std::move(contents);
    it = changed_.emplace(path, std::move(copy)).first;
  }
  *file = &it->second;
  return Status::Ok();
}

Status OverlayFileSystem::read_file(const std::string& path, std::string* contents) {
  auto it = changed_.find(path);
  if (it == changed_.end()) return base_.read_file(path, contents);
  if (!it->second) return Status::NotFound(path + " does not exist");
  *contents = *it->second;
  return Status::Ok();
}

Status OverlayFileSystem::read_file_at_most(const std::string& path, uint64_t max_size,
                                            std::string* contents) {
  if (changed_.count(path) == 0) return base_.read_file_at_most(path, max_size, contents);
  // Asking base_ here would give the file as it was before the change.
  return FileSystem::read_file_at_most(path, max_size, contents);
}

bool OverlayFileSystem::exists(const std::string& path) {
  auto it = changed_.find(path);
  return it == changed_.end() ? base_.exists(path) : it->second.has_value();
}

FileKind OverlayFileSystem::kind(const std::string& path) {
  auto it = changed_.find(path);
  if (it == changed_.end()) return base_.kind(path);
  return it->second ? FileKind::kRegular : FileKind::kMissing;
}

Status OverlayFileSystem::write_at(const std::string& path, uint64_t offset,
                                   std::string_view bytes) {
  std::optional<std::string>* f;
  Status s = own(path, &f);
  if (!s.ok()) return s;
  if (!*f) *f = std::string();
  std::string& text = **f;
  // Writing 1 byte at offset 4 of a 2-byte file makes it 5 bytes, with bytes 2 and 3 zero.
  if (text.size() < offset + bytes.size()) text.resize(offset + bytes.size(), '\0');
  text.replace(offset, bytes.size(), bytes);
  return Status::Ok();
}

Status OverlayFileSystem::truncate(const std::string& path, uint64_t size) {
  std::optional<std::string>* f;
  Status s = own(path, &f);
  if (!s.ok()) return s;
  if (!*f) return Status::IoError("cannot resize " + path + ": no such file");
  (*f)->resize(size, '\0');
  return Status::Ok();
}

Status OverlayFileSystem::write_file(const std::string& path, std::string_view bytes) {
  // The old contents are replaced whole, so base_ need not be read first.
  changed_[path] = std::string(bytes);
  return Status::Ok();
}

Status OverlayFileSystem::sync(const std::string&) {
  return Status::Ok();
}

Status OverlayFileSystem::sync_dir(const std::string&) {
  return Status::Ok();
}

Status OverlayFileSystem::remove(const std::string& path) {
  // The entry stays as a marker; erasing it would bring the base_ file back into view.
  changed_[path] = std::nullopt;
  return Status::Ok();
}

Status OverlayFileSystem::rename(const std::string& from, const std::string& to) {
  std::optional<std::string>* f;
  Status s = own(from, &f);
  if (!s.ok()) return s;
  if (!*f) return Status::IoError("cannot rename " + from + ": no such file");
  std::optional<std::string> moved = std::move(*f);
  // Emptied before the target is set, so renaming a file to itself keeps its contents.
  changed_[from] = std::nullopt;
  changed_[to] = std::move(moved);
  return Status::Ok();
}

std::vector<std::string> OverlayFileSystem::names_starting(const std::string& dir,
                                                           const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& path : base_.names_starting(dir, prefix)) {
    // Changed paths are left to the second loop, which drops removed files and keeps rewritten
    // ones from being listed twice.
    if (changed_.count(path) == 0) out.push_back(path);
  }
  for (const auto& [path, file] : changed_) {
    if (file && dir_of(path) == dir && name_begins(path, prefix)) out.push_back(path);
  }
  return out;
}

}  // namespace kledg
