#pragma once
// A whole file's bytes for reading: mapped from the disk where the file system can (a large
// file is then not copied into fresh memory page by page), else held as a copy.

#include <cstddef>
#include <string>
#include <string_view>

namespace kledg {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile() { unmap(); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view bytes() const {
    return mapped_ != nullptr ? std::string_view(mapped_, size_) : std::string_view(held_);
  }
  // These bytes instead of what was there.
  void hold(std::string bytes);
  // A mapping of size bytes at data, unmapped with this object or the next hold or map.
  void map(const char* data, size_t size);

 private:
  void unmap();

  const char* mapped_ = nullptr;
  size_t size_ = 0;
  std::string held_;
};

}  // namespace kledg
