/*
 * Opens the lock file on a fresh descriptor, tries flock on it without waiting, and gives up the
 * previously held descriptor only once the outcome is Ok, so a failed acquire leaves the earlier
 * lock in place.
 */
#include "store/lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kledg {

namespace {

// Owns fd from here: closes it on failure, hands it to *held on success.
Status lock_fd(int fd, int how, const std::string& path, int* held) {
  if (::flock(fd, how | LOCK_NB) != 0) {
    // Saved first because close may overwrite errno.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Status::Locked(kInUseMessage);
    return Status::IoError("cannot lock " + path + ": " + std::strerror(err));
  }
  *held = fd;
  return Status::Ok();
}

}  // namespace

Status DirLock::acquire_shared(const std::string& dir) {
  std::string path = dir + kLockName;
  // Never waits on the open: a FIFO in the lock file's place must not hang the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    if (errno == EACCES || errno == EROFS) {
      // An earlier lock is dropped here too, so held() is false although the result is Ok.
      release();
      return Status::Ok();
    }
    return Status::IoError("cannot use " + path + ": " + std::strerror(errno));
  }
  int held = -1;
  Status s = lock_fd(fd, LOCK_SH, path, &held);
  if (!s.ok()) return s;
  release();
  fd_ = held;
  return Status::Ok();
}

Status DirLock::acquire(const std::string& dir) {
  std::string path = dir + kLockName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return Status::IoError("cannot use " + path + ": " + std::strerror(errno));
  int held = -1;
  Status s = lock_fd(fd, LOCK_EX, path, &held);
  if (!s.ok()) return s;
  release();
  fd_ = held;
  return Status::Ok();
}

void DirLock::release() {
  if (fd_ >= 0) {
    ::close(fd_);
    // Makes a second release, such as the destructor's, do nothing.
    fd_ = -1;
  }
}

}  // namespace kledg
