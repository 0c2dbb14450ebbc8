/*
 * Puts output through a megabyte buffer onto POSIX descriptors and reads input back at explicit
 * offsets, turning errno values into Status messages. In OutFile, create() resets the state, the
 * writes gather bytes in buffer_, and flush() hands them to write_all. The first error stays in
 * status_ and stops later writes, so a caller may write many lines and check once at sync() or
 * close(). InFile keeps no read position or sticky error; each read reports its own result.
 */
#include "reports/report_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/file_system.h"
#include "store/replace_file.h"

namespace kledg {

namespace {

// Reports run to tens of megabytes; the kernel writes them in noticeably less time in blocks of
// a megabyte than in blocks of 64 KB.
constexpr size_t kBufferSize = 1 << 20;

// Writes all bytes at the file's position or, with offset >= 0, at that offset.
int write_all(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    ssize_t n = offset >= 0 ? ::pwrite(fd, bytes.data(), bytes.size(), offset)
                            : ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A zero count with bytes left would repeat this loop forever, so it is treated as a full
    // disk.
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<size_t>(n));
    // pwrite leaves the file's position alone, so after a partial write the offset must be
    // advanced by hand.
    if (offset >= 0) offset += n;
  }
  return 0;
}

}  // namespace

std::string file_name_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Status io_error(const std::string& path, int error_number) {
  return Status::IoError(file_name_of(path) + ": " + std::strerror(error_number));
}

// Bytes still in buffer_ are dropped here; close() or sync() must come first to write them out.
OutFile::~OutFile() {
  if (fd_ >= 0) ::close(fd_);
}

Status OutFile::create(const std::string& path, const std::string& shown_as) {
  path_ = path;
  shown_as_ = shown_as.empty() ? path : shown_as;
  buffer_.clear();
  buffer_.reserve(kBufferSize);
  status_ = Status::Ok();
  // Reset for each file, so write_behind() takes effect only when called after create().
  write_behind_ = false;
  written_ = 0;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) return fail(errno);
  return status_;
}

Status OutFile::fail(int error_number) {
  if (status_.ok()) status_ = io_error(shown_as_, error_number);
  return status_;
}

Status OutFile::flush() {
  if (!status_.ok() || buffer_.empty()) return status_;
  int e = write_all(fd_, buffer_, -1);
  if (e == 0) {
    // Needs written_ before it grows: it is the offset where this block began.
    start_writeback(written_, buffer_.size());
    written_ += buffer_.size();
  }
  buffer_.clear();
  return e == 0 ? status_ : fail(e);
}

void OutFile::start_writeback(uint64_t offset, size_t n) {
#ifdef __linux__
  // Only a hint: a failure to write shows at sync().
  if (write_behind_) {
    ::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(n),
                      SYNC_FILE_RANGE_WRITE);
  }
#else
  (void)offset;
  (void)n;
#endif
}

Status OutFile::write(std::string_view bytes) {
  if (!status_.ok()) return status_;
  buffer_.append(bytes);
  return buffer_.size() >= kBufferSize ? flush() : status_;
}

Status OutFile::write_padded(std::string_view text, size_t width, char end) {
  if (!status_.ok()) return status_;
  buffer_.append(text);
  buffer_.append(width - text.size(), ' ');
  buffer_ += end;
  // With 141-byte records, the 7437th brings an empty buffer to 1048617 bytes, past the 1048576
  // limit, and the whole buffer goes out.
  return buffer_.size() >= kBufferSize ? flush() : status_;
}

Status OutFile::write_at(uint64_t offset, std::string_view bytes) {
  // Flushing first keeps older buffered bytes from later landing on top of these.
  if (!flush().ok()) return status_;
  int e = write_all(fd_, bytes, static_cast<off_t>(offset));
  return e == 0 ? status_ : fail(e);
}

Status OutFile::sync() {
  if (!flush().ok()) return status_;
  return ::fsync(fd_) == 0 ? status_ : fail(errno);
}

Status OutFile::close() {
  if (fd_ < 0) return status_;
  // flush() and fail() keep a failure in status_, which close returns.
  (void)flush();
  if (::close(fd_) != 0) (void)fail(errno);
  // Cleared even when closing failed, so the destructor does not close the same descriptor number
  // again.
  fd_ = -1;
  return status_;
}

InFile::~InFile() {
  close();
}

Status InFile::open(const std::string& path) {
  close();
  path_ = path;
  // Opened without waiting, so a FIFO in a report's place is refused instead of blocking.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return io_error(path, errno);
  struct stat st;
  // Checks the opened descriptor, not the path, so the answer holds for the very file that will be
  // read.
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    close();
    return Status::Invalid(file_name_of(path) + ": not a regular file");
  }
  return Status::Ok();
}

void InFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Status InFile::read_at(uint64_t offset, size_t n, std::string* out) const {
  out->resize(n);
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::pread(fd_, out->data() + got, n - got, static_cast<off_t>(offset + got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return io_error(path_, errno);
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  // Reaching the end early is still Ok; callers learn of a short read from the length of out.
  out->resize(got);
  return Status::Ok();
}

uint64_t InFile::size() const {
  struct stat st;
  // A failed fstat also gives 0, so 0 alone does not prove an empty file.
  return ::fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

Status InFile::read_all(std::string* out) const {
  struct stat st;
  if (::fstat(fd_, &st) != 0) return io_error(path_, errno);
  return read_at(0, static_cast<size_t>(st.st_size), out);
}

Status replace_file(const std::string& from, const std::string& to) {
  // The same last step as every file the program replaces whole.
  RealFileSystem fs;
  return install_file(fs, from, to);
}

Status remove_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return io_error(path, errno);
  return Status::Ok();
}

}  // namespace kledg
