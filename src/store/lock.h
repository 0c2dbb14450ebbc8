#pragma once
// One program at a time writes to a data directory: an exclusive lock on the directory itself
// and on kledg.lck in it, held for as long as this object lives. Programs that only read take
// shared locks, so they may run together but never beside a writer. The directory's lock holds
// even when kledg.lck is deleted from under it; the lock file, never opened through a link,
// keeps out programs that know only it.

#include <string>

#include "store/status.h"

namespace kledg {

constexpr const char* kLockName = "kledg.lck";
constexpr const char* kInUseMessage = "data files are in use by another program";

class DirLock {
 public:
  DirLock() = default;
  ~DirLock() { release(); }
  DirLock(const DirLock&) = delete;
  DirLock& operator=(const DirLock&) = delete;
  // Hands the held lock over to another object.
  void take_from(DirLock& other) {
    release();
    fd_ = other.fd_;
    dir_fd_ = other.dir_fd_;
    other.fd_ = -1;
    other.dir_fd_ = -1;
  }

  // Takes the lock of dir (which ends with "/"); Locked with kInUseMessage when another program
  // holds it, Invalid when kledg.lck is not a regular file (a link), IoError when the lock
  // cannot be taken. Where the lock file cannot be made (read-only media) the directory's lock
  // alone is held. Releases any lock held before.
  Status acquire(const std::string& dir);
  // Takes a shared lock of dir, for reading only; Locked with kInUseMessage while a writer
  // holds the lock. In a directory where the lock file cannot be made (read-only media) the
  // directory's lock alone is held.
  Status acquire_shared(const std::string& dir);
  void release();
  bool held() const { return dir_fd_ >= 0; }

 private:
  Status take(const std::string& dir, bool shared);
  int fd_ = -1;
  int dir_fd_ = -1;
};

}  // namespace kledg
