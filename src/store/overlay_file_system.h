#pragma once
// A view of another file system that keeps every change in memory: what is read comes from the
// files underneath unless this view changed it. Commands that only read open the data set
// through it, so an unfinished commit is rolled back for them without a byte being written.

#include <map>
#include <optional>
#include <string>

#include "store/file_system.h"

namespace kledg {

class OverlayFileSystem : public FileSystem {
 public:
  explicit OverlayFileSystem(FileSystem& base) : base_(base) {}

  Status read_file(const std::string& path, std::string* contents) override;
  Status read_file_at_most(const std::string& path, uint64_t max_size,
                           std::string* contents) override;
  bool exists(const std::string& path) override;
  FileKind kind(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;
  Status rename(const std::string& from, const std::string& to) override;
  bool can_write_dir(const std::string& dir) override { return base_.can_write_dir(dir); }
  std::vector<std::string> names_starting(const std::string& dir,
                                          const std::string& prefix) override;

 private:
  // The view's own copy of a file, taken from underneath at its first change; nullopt when
  // the file is missing (or removed here).
  Status own(const std::string& path, std::optional<std::string>** file);

  FileSystem& base_;
  std::map<std::string, std::optional<std::string>> changed_;
};

}  // namespace kledg
