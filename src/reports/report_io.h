#pragma once
// Plain POSIX file access for report files, the temporary file and printer destinations. Report
// files are written directly, not through the data set's journal: a report is replaced as a
// whole (written under another name, then renamed), so it needs no journal. Every failure is
// a Status whose message names the file ("rinrpt1.rpt: No space left on device").

#include <cstdint>
#include <string>
#include <string_view>

#include "store/status.h"

namespace kledg {

// The last part of a path, as messages name a file.
std::string file_name_of(const std::string& path);
// An I/O error for a path from an errno value.
Status io_error(const std::string& path, int error_number);

// A file written from its start through a buffer. The first failure is kept: later writes do
// nothing and return it.
class OutFile {
 public:
  OutFile() = default;
  ~OutFile();
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;

  // Creates the file, or empties it when it exists. Messages name the file by shown_as when
  // given (a file written under a passing name is named as it will be called).
  Status create(const std::string& path, const std::string& shown_as = "");
  // Sends every block written out on to the disk at once, without waiting for it, so that a
  // file written to be synced has little left to wait for at sync().
  void write_behind() { write_behind_ = true; }
  Status write(std::string_view bytes);
  // Writes text blank-padded to width (text no longer than width), then end.
  Status write_padded(std::string_view text, size_t width, char end);
  // Writes bytes at an offset (after what is buffered).
  Status write_at(uint64_t offset, std::string_view bytes);
  // Writes out the buffer and flushes the file to the disk.
  Status sync();
  // Writes out the buffer and closes; also reports a failure met before.
  Status close();
  const Status& status() const { return status_; }
  const std::string& path() const { return path_; }

 private:
  Status flush();
  Status fail(int error_number);
  void start_writeback(uint64_t offset, size_t n);

  int fd_ = -1;
  std::string path_;
  std::string shown_as_;
  std::string buffer_;
  Status status_;
  bool write_behind_ = false;
  uint64_t written_ = 0;  // bytes written out at the file's position
};

// A file read at offsets.
class InFile {
 public:
  InFile() = default;
  ~InFile();
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;

  // Opens a regular file for reading; anything else (a FIFO, a directory) is refused.
  Status open(const std::string& path);
  // The file's length in bytes now.
  uint64_t size() const;
  // Reads up to n bytes at offset; fewer (or none) at the end of the file.
  Status read_at(uint64_t offset, size_t n, std::string* out) const;
  // Reads the whole file.
  Status read_all(std::string* out) const;
  bool is_open() const { return fd_ >= 0; }
  void close();

 private:
  int fd_ = -1;
  std::string path_;
};

// Renames from over to and flushes the directory, so the new name survives a crash (the
// store's install_file, as every file replaced whole).
Status replace_file(const std::string& from, const std::string& to);
// Removes a file; a missing file is not an error.
Status remove_file(const std::string& path);

}  // namespace kledg
