/*
 * Switches between an owned copy and a mapping, unmapping the old one first.
 */
#include "store/mapped_file.h"

#include <sys/mman.h>

#include <utility>

namespace kledg {

void MappedFile::hold(std::string bytes) {
  unmap();
  held_ = std::move(bytes);
}

void MappedFile::map(const char* data, size_t size) {
  unmap();
  held_.clear();
  mapped_ = data;
  size_ = size;
}

void MappedFile::unmap() {
  if (mapped_ != nullptr) ::munmap(const_cast<char*>(mapped_), size_);
  // Null makes bytes() read held_ and a repeated unmap do nothing.
  mapped_ = nullptr;
  size_ = 0;
}

}  // namespace kledg
