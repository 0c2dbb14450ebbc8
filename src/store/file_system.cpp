/*
 * Carries out file operations for a store in three ways: through POSIX calls, in maps held in
 * memory, and as a wrapper that makes chosen calls fail. A durable save takes several calls:
 * write, then sync for the contents, then sync_dir for the name. The in-memory version models
 * these steps apart by giving each file a node number and keeping two name tables, live and on
 * disk, plus the last flushed contents of each node. Its changing methods must therefore record a
 * name's old state before they touch the contents. The wrapper counts changing calls in one place
 * and passes reads straight through.
 */
#include "store/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace kledg {

namespace {

// Writes of at least this many bytes start writeback early. That only gets the transfer going;
// sync is still what waits for it and reports its failure.
constexpr size_t kStartWritebackBytes = 64 * 1024;

// Reads errno, so it must be called before another system call can change it. In a return
// statement the text is built before a local Fd closes, so that close cannot disturb the message.
Status errno_status(const std::string& what, const std::string& path) {
  return Status::IoError(what + " " + path + ": " + std::strerror(errno));
}

// Owns a file descriptor for the length of one call.
class Fd {
 public:
  // Takes over the descriptor, including the -1 of a failed open, which ok() reports and the
  // destructor leaves alone.
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and by the second time the number may belong to
  // another open file.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// pwrite may take fewer bytes than asked, so the loop goes on from where it stopped: of 100 bytes
// for offset 500, if 60 are taken, the next call writes 40 at 560. Empty bytes make no call and
// give Ok.
Status write_all(int fd, uint64_t offset, std::string_view bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      // Interrupted before anything was written: done has not moved, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      return errno_status("cannot write", path);
    }
    done += static_cast<size_t>(n);
  }
  // A large write is started on its way to the disk now, so the flush that follows waits on
  // it together with the other files of the commit instead of one file after another.
  if (bytes.size() >= kStartWritebackBytes) {
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(bytes.size()),
                      SYNC_FILE_RANGE_WRITE);
  }
  return Status::Ok();
}

}  // namespace

Status not_regular(const std::string& path) {
  return Status::Invalid(path + " is not a regular file");
}

Status too_large(const std::string& path) {
  return Status::Corruption(path + " is too large");
}

// Works on the text alone: "a/b" gives "a", "/x" gives "/", "x" gives ".". MemFileSystem compares
// the result with a directory as a plain string, so "data/" does not match "data".
std::string dir_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Reads the whole file first and measures it afterwards; a file of exactly max_size bytes passes.
// The contents are cleared on refusal so that an oversized file is not used by mistake.
Status FileSystem::read_file_at_most(const std::string& path, uint64_t max_size,
                                     std::string* contents) {
  Status s = read_file(path, contents);
  if (s.ok() && contents->size() > max_size) {
    contents->clear();
    return too_large(path);
  }
  return s;
}

// Looks and then writes in two steps. RealFileSystem overrides this because another program could
// take the name between them.
Status FileSystem::create_new(const std::string& path, std::string_view bytes) {
  if (kind(path) != FileKind::kMissing) return Status::Invalid(path + " exists already");
  return write_file(path, bytes);
}

bool FileSystem::can_write_dir(const std::string&) {
  return true;
}

// Serves file systems with nothing to map, and the real one when mmap fails. A failed read hands
// over an empty string, not whatever had been read.
Status FileSystem::map_file(const std::string& path, MappedFile* file) {
  std::string contents;
  Status s = read_file(path, &contents);
  file->hold(s.ok() ? std::move(contents) : std::string());
  return s;
}

Status RealFileSystem::read_file(const std::string& path, std::string* contents) {
  return read_file_at_most(path, 0, contents);
}

// max_size 0 reads without a limit.
Status RealFileSystem::read_file_at_most(const std::string& path, uint64_t max_size,
                                         std::string* contents) {
  // Opened without waiting, so a FIFO in a file's place is refused instead of blocking.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.ok()) {
    // A missing file gets its own status, so a caller can tell it from one that is there but
    // cannot be opened.
    if (errno == ENOENT) return Status::NotFound(path + " does not exist");
    return errno_status("cannot open", path);
  }
  // Cleared only once the file is open: a failed open leaves the caller's string as it was.
  contents->clear();
  struct stat st;
  // Asks about the open descriptor, not the path, so the checks hold for the very file being read
  // even if the name is given to another meanwhile.
  if (::fstat(fd.get(), &st) != 0) return errno_status("cannot read", path);
  if (!S_ISREG(st.st_mode)) return not_regular(path);
  if (max_size != 0 && static_cast<uint64_t>(st.st_size) > max_size) return too_large(path);
  // The size only saves reallocations; the loop reads until read returns 0, whatever fstat said.
  if (st.st_size > 0) contents->reserve(st.st_size);
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Bytes read before the error stay in contents, so they mean nothing unless the status is
      // Ok.
      return errno_status("cannot read", path);
    }
    if (n == 0) break;
    contents->append(buf, static_cast<size_t>(n));
    // A file growing while it is read is still held to the limit.
    if (max_size != 0 && contents->size() > max_size) return too_large(path);
  }
  return Status::Ok();
}

Status RealFileSystem::map_file(const std::string& path, MappedFile* file) {
  // Done first, so each early return below leaves file with an empty string and not with what it
  // held before.
  file->hold(std::string());
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.ok()) {
    if (errno == ENOENT) return Status::NotFound(path + " does not exist");
    return errno_status("cannot open", path);
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return errno_status("cannot read", path);
  if (!S_ISREG(st.st_mode)) return not_regular(path);
  // mmap refuses a length of zero, so an empty file keeps the empty string held above.
  if (st.st_size == 0) return Status::Ok();
  const size_t size = static_cast<size_t>(st.st_size);
  // The mapping outlives the descriptor, so Fd may close it on return.
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
  // Where a file cannot be mapped (some file systems), it is read.
  if (at == MAP_FAILED) return FileSystem::map_file(path, file);
  ::madvise(at, size, MADV_SEQUENTIAL);
  file->map(static_cast<const char*>(at), size);
  return Status::Ok();
}

// access follows links: a link that leads nowhere does not exist here, while kind calls it kOther.
bool RealFileSystem::exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

FileKind RealFileSystem::kind(const std::string& path) {
  struct stat st;
  // lstat looks at the name itself, which is what lets a link be told from its target.
  if (::lstat(path.c_str(), &st) != 0) return FileKind::kMissing;
  if (S_ISLNK(st.st_mode)) {
    // This second look follows the link and fails when the link leads nowhere.
    if (::stat(path.c_str(), &st) != 0) return FileKind::kOther;
    return S_ISREG(st.st_mode) ? FileKind::kLink : FileKind::kOther;
  }
  return S_ISREG(st.st_mode) ? FileKind::kRegular : FileKind::kOther;
}

// Without O_TRUNC the bytes outside the written range stay, and a gap past the old end reads as
// zeros. O_NOFOLLOW guards only the last part of the path; links among its directories are still
// followed.
Status RealFileSystem::write_at(const std::string& path, uint64_t offset, std::string_view bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.ok()) return errno_status("cannot open", path);
  return write_all(fd.get(), offset, bytes, path);
}

Status RealFileSystem::truncate(const std::string& path, uint64_t size) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  // When the open fails, ftruncate is skipped, so errno still tells why the open failed. Without
  // O_CREAT a missing file is an error.
  if (!fd.ok() || ::ftruncate(fd.get(), static_cast<off_t>(size)) != 0)
    return errno_status("cannot resize", path);
  return Status::Ok();
}

// The old contents are gone as soon as the open succeeds, so an error after that leaves a
// shortened new file.
Status RealFileSystem::write_file(const std::string& path, std::string_view bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.ok()) return errno_status("cannot create", path);
  return write_all(fd.get(), 0, bytes, path);
}

// O_CREAT with O_EXCL makes the check and the creation one step in the kernel, and refuses even a
// link that leads nowhere. A write error after that leaves the new file in place.
Status RealFileSystem::create_new(const std::string& path, std::string_view bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.ok()) {
    if (errno == EEXIST) return Status::Invalid(path + " exists already");
    return errno_status("cannot create", path);
  }
  return write_all(fd.get(), 0, bytes, path);
}

// A fresh read-only descriptor will do, since fdatasync flushes the file's data whichever
// descriptor wrote it. The name of a new file needs sync_dir as well.
Status RealFileSystem::sync(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.ok()) return errno_status("cannot open", path);
  if (::fdatasync(fd.get()) != 0) return errno_status("cannot flush", path);
  return Status::Ok();
}

Status RealFileSystem::sync_dir(const std::string& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return errno_status("cannot open", dir);
  // Some file systems cannot flush a directory at all (they say EINVAL or ENOTSUP): their
  // names are as safe as they get there, and refusing every save would help no one.
  if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
    return errno_status("cannot flush", dir);
  return Status::Ok();
}

bool RealFileSystem::can_write_dir(const std::string& dir) {
  return ::access(dir.empty() ? "." : dir.c_str(), W_OK) == 0;
}

Status RealFileSystem::remove(const std::string& path) {
  // ENOENT counts as done, so a cleanup can be repeated. A link is itself removed, not its target.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno_status("cannot remove", path);
  return Status::Ok();
}

Status RealFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return errno_status("cannot rename " + from + " to", to);
  return Status::Ok();
}

// For "/d/ab-1" and "ab" the last slash is at 2, so the comparison starts at 3 and succeeds. A
// name shorter than the prefix does not match; an empty prefix matches any name.
bool name_begins(const std::string& path, const std::string& prefix) {
  size_t slash = path.find_last_of('/');
  size_t at = slash == std::string::npos ? 0 : slash + 1;
  return path.compare(at, prefix.size(), prefix) == 0;
}

// A directory that cannot be opened gives an empty list, the same as one with no match. The order
// is whatever readdir gives.
std::vector<std::string> RealFileSystem::names_starting(const std::string& dir,
                                                        const std::string& prefix) {
  std::vector<std::string> out;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return out;
  // Joins paths so that dir_of gives dir back: "." yields "x", not "./x", and "/" yields "/x", not
  // "//x".
  const std::string lead = dir == "." ? "" : dir == "/" ? "/" : dir + "/";
  while (const dirent* e = ::readdir(d)) {
    // Copied because the next readdir may overwrite the entry.
    std::string name = e->d_name;
    if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(lead + name);
  }
  ::closedir(d);
  return out;
}

std::vector<std::string> MemFileSystem::names_starting(const std::string& dir,
                                                       const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& [path, bytes] : files_) {
    if (dir_of(path) == dir && name_begins(path, prefix)) out.push_back(path);
  }
  return out;
}

std::vector<std::string> FaultFileSystem::names_starting(const std::string& dir,
                                                         const std::string& prefix) {
  return base_.names_starting(dir, prefix);
}

// Must run before files_ changes at path, since what it finds there becomes the contents on disk.
// Only the first call for a name does anything; a name with no file is still remembered, so that
// crash can remove what is later created there.
void MemFileSystem::track(const std::string& path) {
  if (!tracked_.insert(path).second) return;
  auto it = files_.find(path);
  if (it == files_.end()) return;
  int node = next_node_++;
  live_node_[path] = node;
  disk_node_[path] = node;
  synced_[node] = it->second;
}

int MemFileSystem::node_at(const std::string& path) {
  track(path);
  auto it = live_node_.find(path);
  if (it != live_node_.end()) return it->second;
  // A name without a live node is new or was removed. It gets a fresh number, so the disk table
  // can go on pointing at the old file until sync_dir.
  int node = next_node_++;
  live_node_[path] = node;
  synced_[node] = std::string();  // a new file is empty on the disk until it is flushed
  return node;
}

// Rebuilds each tracked name from the disk table. With "old" flushed and "new" written but not
// synced, "old" comes back. A new file that was synced but whose directory was not is gone; with
// only the directory flushed, it is there but empty.
void MemFileSystem::crash(bool removals_on_disk) {
  for (const std::string& path : tracked_) {
    auto it = disk_node_.find(path);
    // On the disk table but no longer live: the name was removed, or renamed away, without a
    // sync_dir.
    if (removals_on_disk && it != disk_node_.end() && live_node_.count(path) == 0) {
      disk_node_.erase(it);
      it = disk_node_.end();
    }
    if (it == disk_node_.end()) {
      files_.erase(path);
    } else {
      files_[path] = synced_[it->second];
    }
  }
  // The program now sees what the disk has, so a test can carry on from here and crash again.
  live_node_ = disk_node_;
}

Status MemFileSystem::read_file(const std::string& path, std::string* contents) {
  if (others_.count(path) != 0) return not_regular(path);
  auto it = files_.find(path);
  if (it == files_.end()) return Status::NotFound(path + " does not exist");
  *contents = it->second;
  return Status::Ok();
}

bool MemFileSystem::exists(const std::string& path) {
  return files_.count(path) != 0 || others_.count(path) != 0;
}

// Links are not modelled, so kLink does not occur; a name added by add_other is kOther even if
// files_ holds it too.
FileKind MemFileSystem::kind(const std::string& path) {
  if (others_.count(path) != 0) return FileKind::kOther;
  return files_.count(path) != 0 ? FileKind::kRegular : FileKind::kMissing;
}

Status MemFileSystem::write_at(const std::string& path, uint64_t offset, std::string_view bytes) {
  // Has to come before files_[path], which creates a missing entry: tracking after that would take
  // the new file for one already on the disk.
  node_at(path);
  std::string& f = files_[path];
  // Grows the file when the write ends past it: "abc" with 2 bytes at offset 5 becomes 7 long,
  // with zeros at 3 and 4. A write inside the file does not shorten it.
  if (f.size() < offset + bytes.size()) f.resize(offset + bytes.size(), '\0');
  f.replace(offset, bytes.size(), bytes);
  return Status::Ok();
}

Status MemFileSystem::truncate(const std::string& path, uint64_t size) {
  auto it = files_.find(path);
  if (it == files_.end()) return Status::IoError("cannot resize " + path + ": no such file");
  // Called for its tracking: the contents before the resize are what a crash must bring back.
  node_at(path);
  it->second.resize(size, '\0');
  return Status::Ok();
}

// An existing file keeps its node, so its last synced contents remain on the disk until the next
// sync.
Status MemFileSystem::write_file(const std::string& path, std::string_view bytes) {
  node_at(path);
  files_[path] = std::string(bytes);
  return Status::Ok();
}

// Records contents only. For a new file the disk table has no entry yet, so without sync_dir a
// crash still loses it.
Status MemFileSystem::sync(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return Status::IoError("cannot open " + path + ": no such file");
  synced_[node_at(path)] = it->second;
  return Status::Ok();
}

// Copies the live names of this one directory to the disk table, not those of its subdirectories.
// A name brings its node, whose contents on disk are still those of its last sync.
Status MemFileSystem::sync_dir(const std::string& dir) {
  for (const std::string& path : tracked_) {
    if (dir_of(path) != dir) continue;
    auto it = live_node_.find(path);
    if (it == live_node_.end()) {
      disk_node_.erase(path);
    } else {
      disk_node_[path] = it->second;
    }
  }
  return Status::Ok();
}

Status MemFileSystem::remove(const std::string& path) {
  // Tracked before the erase, so a file removed without a directory flush can come back in crash.
  track(path);
  files_.erase(path);
  live_node_.erase(path);
  return Status::Ok();
}

Status MemFileSystem::rename(const std::string& from, const std::string& to) {
  auto it = files_.find(from);
  if (it == files_.end()) return Status::IoError("cannot rename " + from + ": no such file");
  // The node moves with the name and takes its synced contents along: if from was new and not
  // synced, to is empty after sync_dir and a crash.
  int node = node_at(from);
  // Records the old file at to before it is replaced; until sync_dir, a crash brings that one
  // back.
  track(to);
  files_[to] = std::move(it->second);
  files_.erase(from);
  live_node_.erase(from);
  live_node_[to] = node;
  return Status::Ok();
}

// Each changing method calls this once, before the base, so the count matches the calls made. With
// fail_at(3), call 3 fails and call 4 goes through; in crash mode call 4 fails too. failed_ stays
// set until the next fail_at.
bool FaultFileSystem::hit() {
  ++calls_;
  if (fail_at_ != 0 && (calls_ == fail_at_ || (crash_ && calls_ > fail_at_))) {
    failed_ = true;
    return true;
  }
  return false;
}

// Reads are not counted, so adding one does not shift which call fails, and they still work in
// crash mode. map_file is not overridden, so it reads through here.
Status FaultFileSystem::read_file(const std::string& path, std::string* contents) {
  return base_.read_file(path, contents);
}

// Passed on so that the base's own limit check runs, not the one that reads everything first.
Status FaultFileSystem::read_file_at_most(const std::string& path, uint64_t max_size,
                                          std::string* contents) {
  return base_.read_file_at_most(path, max_size, contents);
}

bool FaultFileSystem::exists(const std::string& path) {
  return base_.exists(path);
}

FileKind FaultFileSystem::kind(const std::string& path) {
  return base_.kind(path);
}

// Only the Nth call is torn, 7 bytes leaving 3 written; later calls in crash mode write nothing.
Status FaultFileSystem::write_at(const std::string& path, uint64_t offset, std::string_view bytes) {
  if (hit()) {
    // A torn write: half the bytes reach the file; the injected failure is the result.
    if (calls_ == fail_at_) (void)base_.write_at(path, offset, bytes.substr(0, bytes.size() / 2));
    return Status::IoError("injected write failure on " + path);
  }
  return base_.write_at(path, offset, bytes);
}

Status FaultFileSystem::truncate(const std::string& path, uint64_t size) {
  if (hit()) return Status::IoError("injected resize failure on " + path);
  return base_.truncate(path, size);
}

// The torn half replaces the whole file, so none of the old contents remain in it.
Status FaultFileSystem::write_file(const std::string& path, std::string_view bytes) {
  if (hit()) {
    // The injected failure is the result; whether the torn half landed is the test's to see.
    if (calls_ == fail_at_) (void)base_.write_file(path, bytes.substr(0, bytes.size() / 2));
    return Status::IoError("injected write failure on " + path);
  }
  return base_.write_file(path, bytes);
}

// A taken name is still refused by the base, but the result here is the injected IoError and not
// Invalid.
Status FaultFileSystem::create_new(const std::string& path, std::string_view bytes) {
  if (hit()) {
    // The power goes halfway through the write: what reached the disk is of no account here.
    if (calls_ == fail_at_) (void)base_.create_new(path, bytes.substr(0, bytes.size() / 2));
    return Status::IoError("injected write failure on " + path);
  }
  return base_.create_new(path, bytes);
}

// The base is not told of a failed flush, so a MemFileSystem keeps its earlier synced contents and
// a crash loses the writes since.
Status FaultFileSystem::sync(const std::string& path) {
  if (hit()) return Status::IoError("injected flush failure on " + path);
  return base_.sync(path);
}

Status FaultFileSystem::sync_dir(const std::string& dir) {
  if (hit()) return Status::IoError("injected flush failure on " + dir);
  return base_.sync_dir(dir);
}

// Removing a missing file counts as a call too, though it changes nothing.
Status FaultFileSystem::remove(const std::string& path) {
  if (hit()) return Status::IoError("injected remove failure on " + path);
  return base_.remove(path);
}

// On an injected failure both names stay as they were: a rename is not torn as a write is.
Status FaultFileSystem::rename(const std::string& from, const std::string& to) {
  if (hit()) return Status::IoError("injected rename failure on " + to);
  return base_.rename(from, to);
}

}  // namespace kledg
