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

// The directory itself is locked first: its name cannot be removed from under the lock the
// way kledg.lck can, so a second program is kept out even when kledg.lck is deleted.
Status lock_dir(const std::string& dir, int how, int* held) {
  const std::string path = dir.empty() ? "." : dir;
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Status::IoError("cannot use " + path + ": " + std::strerror(errno));
  return lock_fd(fd, how, path, held);
}

// Opens kledg.lck, never through a link and never waiting on it (a FIFO must not hang the
// program); *fd is -1 when a directory that cannot be written has none and cannot get one.
Status open_lock_file(const std::string& path, int flags, int* fd) {
  *fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (*fd < 0 && errno == ENOENT) {
    *fd =
        ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // Another program made it in the meantime: it is opened as it is.
    if (*fd < 0 && errno == EEXIST)
      *fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  if (*fd >= 0) return Status::Ok();
  if (errno == EACCES || errno == EROFS) return Status::Ok();
  if (errno == ELOOP) return Status::Invalid(path + " is not a regular file");
  return Status::IoError("cannot use " + path + ": " + std::strerror(errno));
}

}  // namespace

Status DirLock::take(const std::string& dir, bool shared) {
  const int how = shared ? LOCK_SH : LOCK_EX;
  int dir_fd = -1;
  Status s = lock_dir(dir, how, &dir_fd);
  if (!s.ok()) return s;
  const std::string path = dir + kLockName;
  int fd = -1;
  s = open_lock_file(path, shared ? O_RDONLY : O_RDWR, &fd);
  // A lock file that is there but cannot be written (read-only media) is locked all the same.
  if (s.ok() && fd < 0 && !shared) s = open_lock_file(path, O_RDONLY, &fd);
  int held = -1;
  if (s.ok() && fd >= 0) s = lock_fd(fd, how, path, &held);
  if (!s.ok()) {
    ::close(dir_fd);
    return s;
  }
  release();
  dir_fd_ = dir_fd;
  fd_ = held;
  return Status::Ok();
}

Status DirLock::acquire_shared(const std::string& dir) {
  return take(dir, true);
}

Status DirLock::acquire(const std::string& dir) {
  return take(dir, false);
}

void DirLock::release() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (dir_fd_ >= 0) {
    ::close(dir_fd_);
    dir_fd_ = -1;
  }
}

}  // namespace kledg
