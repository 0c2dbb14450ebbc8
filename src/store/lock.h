#pragma once
// One program at a time writes to a data directory: an exclusive lock on kledg.lck in it, held
// for as long as this object lives. Programs that only read take a shared lock, so they may run
// together but never beside a writer.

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
    other.fd_ = -1;
  }

  // Takes the lock of dir (which ends with "/"); Locked with kInUseMessage when another program
  // holds it, IoError when the lock file cannot be made. Releases any lock held before.
  Status acquire(const std::string& dir);
  // Takes a shared lock of dir, for reading only; Locked with kInUseMessage while a writer
  // holds the lock. In a directory where the lock file cannot be made (read-only media) no
  // writer can be at work either, so that is not an error: nothing is held then.
  Status acquire_shared(const std::string& dir);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace kledg
