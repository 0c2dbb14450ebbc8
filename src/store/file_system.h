#pragma once
// The one seam between the record store and the operating system's files. The real version
// talks to the disk; the in-memory and fault-injecting versions let tests reach every error path.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/mapped_file.h"
#include "store/status.h"

namespace kledg {

// What a name in a directory is: nothing, a regular file, a symbolic link to a regular file,
// or anything else (a directory, a FIFO, a device, a socket, a symbolic link that leads nowhere
// or to one of those).
enum class FileKind { kMissing, kRegular, kLink, kOther };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads a whole file. NotFound when it does not exist; Invalid, without waiting on it, when
  // it is not a regular file (a FIFO would block forever).
  virtual Status read_file(const std::string& path, std::string* contents) = 0;
  // The same, but Corruption (too_large) when the file holds more than max_size bytes; the
  // real file system finds that before reading any of it.
  virtual Status read_file_at_most(const std::string& path, uint64_t max_size,
                                   std::string* contents);
  // The whole file for reading, as read_file would read it (and failing as it fails); the real
  // file system maps it instead of copying it. The bytes must not change while they are read:
  // a file cut short by another program meanwhile stops the reading process (SIGBUS).
  virtual Status map_file(const std::string& path, MappedFile* file);
  virtual bool exists(const std::string& path) = 0;
  virtual FileKind kind(const std::string& path) = 0;
  // Writes bytes at an offset, creating the file when missing.
  virtual Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) = 0;
  // Cuts or extends the file to size bytes.
  virtual Status truncate(const std::string& path, uint64_t size) = 0;
  // Creates or replaces the whole file.
  virtual Status write_file(const std::string& path, std::string_view bytes) = 0;
  // Creates a file that must be new: Invalid, and nothing written, when the name is taken by
  // anything (a file, a link, a directory).
  virtual Status create_new(const std::string& path, std::string_view bytes);
  // Flushes the file's contents to the disk.
  virtual Status sync(const std::string& path) = 0;
  // Flushes a directory, so created and removed names survive a crash.
  virtual Status sync_dir(const std::string& dir) = 0;
  // Removes the file; removing a missing file is not an error.
  virtual Status remove(const std::string& path) = 0;
  // Gives the file from the name to, replacing what was there in one step. The new name
  // survives a crash once the directory is flushed.
  virtual Status rename(const std::string& from, const std::string& to) = 0;
  // False when nothing can be written in dir (read-only media): a data set there is opened to
  // be read only.
  virtual bool can_write_dir(const std::string& dir);
  // The paths of the names in dir (as dir_of gives it) that begin with prefix, for finding
  // what an interrupted replacement left behind.
  virtual std::vector<std::string> names_starting(const std::string& dir,
                                                  const std::string& prefix) = 0;
};

// The real disk, through POSIX calls. Nothing is ever written, resized or flushed through a
// symbolic link: a link in a written file's place is refused.
class RealFileSystem : public FileSystem {
 public:
  Status read_file(const std::string& path, std::string* contents) override;
  Status read_file_at_most(const std::string& path, uint64_t max_size,
                           std::string* contents) override;
  Status map_file(const std::string& path, MappedFile* file) override;
  bool exists(const std::string& path) override;
  FileKind kind(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status create_new(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;
  Status rename(const std::string& from, const std::string& to) override;
  bool can_write_dir(const std::string& dir) override;
  std::vector<std::string> names_starting(const std::string& dir,
                                          const std::string& prefix) override;
};

// Files held in memory, for tests. It also keeps what a disk would hold after a power loss:
// a file's contents as of its last sync, and each directory's names as of its last sync_dir
// (new, removed and renamed names alike). crash() turns the files into that, so a missing flush
// shows. Files put straight into files() count as already on the disk.
class MemFileSystem : public FileSystem {
 public:
  Status read_file(const std::string& path, std::string* contents) override;
  bool exists(const std::string& path) override;
  FileKind kind(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;
  Status rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> names_starting(const std::string& dir,
                                          const std::string& prefix) override;
  std::map<std::string, std::string>& files() { return files_; }
  // The power goes off: what was never flushed is lost. A removed name that was not flushed
  // may or may not be gone from the disk: removals_on_disk picks which, so a test can try
  // both.
  void crash(bool removals_on_disk = false);
  // Names that are not regular files (FIFOs, directories), for tests of files that are not
  // what they claim; reading one fails as the real file system's read does.
  void add_other(const std::string& path) { others_.insert(path); }
  // A directory on read-only media, for tests of a data set that can only be read.
  void make_read_only(const std::string& dir) { read_only_.insert(dir); }
  bool can_write_dir(const std::string& dir) override { return read_only_.count(dir) == 0; }

 private:
  // Starts following a name: what it holds now is taken to be on the disk already.
  void track(const std::string& path);
  // The node (file) at a name, made when the name has none.
  int node_at(const std::string& path);

  std::map<std::string, std::string> files_;
  std::set<std::string> others_;
  std::set<std::string> read_only_;
  std::set<std::string> tracked_;
  std::map<std::string, int> live_node_;  // name -> node, as the program sees it
  std::map<std::string, int> disk_node_;  // name -> node, as the directory on disk has it
  std::map<int, std::string> synced_;     // node -> its contents on the disk
  int next_node_ = 1;
};

// Passes calls to another file system and fails the Nth changing call (write, truncate,
// write_file, sync, sync_dir, remove, rename), counting from 1; 0 never fails. A failed write
// may leave part of its bytes written, as a disk can. In crash mode every changing call from
// the Nth on fails, as if the machine had stopped there (or the disk were full); a
// MemFileSystem underneath can then crash() to lose what was not flushed.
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
  Status read_file_at_most(const std::string& path, uint64_t max_size,
                           std::string* contents) override;
  bool exists(const std::string& path) override;
  FileKind kind(const std::string& path) override;
  Status write_at(const std::string& path, uint64_t offset, std::string_view bytes) override;
  Status truncate(const std::string& path, uint64_t size) override;
  Status write_file(const std::string& path, std::string_view bytes) override;
  Status create_new(const std::string& path, std::string_view bytes) override;
  Status sync(const std::string& path) override;
  Status sync_dir(const std::string& dir) override;
  Status remove(const std::string& path) override;
  Status rename(const std::string& from, const std::string& to) override;
  bool can_write_dir(const std::string& dir) override { return base_.can_write_dir(dir); }
  std::vector<std::string> names_starting(const std::string& dir,
                                          const std::string& prefix) override;

 private:
  bool hit();
  FileSystem& base_;
  int fail_at_ = 0;
  bool crash_ = false;
  int calls_ = 0;
  bool failed_ = false;
};

// The messages of a file that is not a regular file, and of one larger than a reader takes.
Status not_regular(const std::string& path);
Status too_large(const std::string& path);

// The directory part of a path ("." when it has none).
std::string dir_of(const std::string& path);
// Whether the last part of path (its name in its directory) begins with prefix.
bool name_begins(const std::string& path, const std::string& prefix);

}  // namespace kledg
