#pragma once
// The one seam between the record store and the operating system's files. The real version
// talks to the disk; the in-memory and fault-injecting versions let tests reach every error path.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "store/status.h"

namespace kledg {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads a whole file. NotFound when it does not exist.
  virtual Status read_file(const std::string& path, std::string* contents) = 0;
  virtual bool exists(const std::string& path) = 0;
  // Writes bytes at an offset, creating the file when missing.
  virtual Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) = 0;
  // Cuts or extends the file to size bytes.
  virtual Status truncate(const std::string& path, uint64_t size) = 0;
  // Creates or replaces the whole file.
  virtual Status write_file(const std::string& path, std::string_view bytes) = 0;
  // Flushes the file's contents to the disk.
  virtual Status sync(const std::string& path) = 0;
  // Flushes a directory, so created and removed names survive a crash.
  virtual Status sync_dir(const std::string& dir) = 0;
  // Removes the file; removing a missing file is not an error.
  virtual Status remove(const std::string& path) = 0;
};

// The real disk, through POSIX calls.
class RealFileSystem : public FileSystem {
 public:
  Status read_file(const std::string& path, std::string* contents) override;
  bool exists(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;
};

// Files held in memory, for tests. sync is a no-op.
class MemFileSystem : public FileSystem {
 public:
  Status read_file(const std::string& path, std::string* contents) override;
  bool exists(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;
  std::map<std::string, std::string>& files() { return files_; }

 private:
  std::map<std::string, std::string> files_;
};

// Passes calls to another file system and fails the Nth changing call (write, truncate,
// write_file, sync, sync_dir, remove), counting from 1; 0 never fails. A failed write may
// leave part of its bytes written, as a disk can. In crash mode every changing call from the
// Nth on fails, as if the machine had stopped there.
class FaultFileSystem : public FileSystem {
 public:
  explicit FaultFileSystem(FileSystem& base) : base_(base) {}
  void fail_at(int n, bool crash = false) {
    fail_at_ = n;
    crash_ = crash;
    calls_ = 0;
    failed_ = false;
  }
  int calls() const { return calls_; }
  bool failed() const { return failed_; }

  Status read_file(const std::string& path, std::string* contents) override;
  bool exists(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;

 private:
  bool hit();
  FileSystem& base_;
  int fail_at_ = 0;
  bool crash_ = false;
  int calls_ = 0;
  bool failed_ = false;
};

// The directory part of a path ("." when it has none).
std::string dir_of(const std::string& path);

}  // namespace kledg
