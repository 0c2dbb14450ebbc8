#include "store/journal.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "store/replace_file.h"

namespace kledg {

namespace {

constexpr char kMagic[4] = {'K', 'L', 'J', 'N'};
constexpr char kTrailer[4] = {'E', 'N', 'D', '!'};

void put_u32(std::string* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t checksum(std::string_view bytes) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : bytes) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

// The name a journal gives a file: its name within the journal's own directory.
std::string name_in_dir(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Journal layout: magic, file count; per file: name length, name (within the journal's
// directory), former count (-1 when the file did not exist), record length, number of saved
// records, then each saved record's number and its former status byte and bytes; then a
// checksum of all that and a trailer.
std::string build_journal(const std::vector<RecordFile*>& files) {
  std::string j(kMagic, 4);
  put_u32(&j, static_cast<uint32_t>(files.size()));
  for (const RecordFile* f : files) {
    std::string name = name_in_dir(f->path());
    put_u32(&j, static_cast<uint32_t>(name.size()));
    j += name;
    put_u32(&j, static_cast<uint32_t>(f->committed_count()));
    put_u32(&j, static_cast<uint32_t>(f->record_length()));
    put_u32(&j, static_cast<uint32_t>(f->former_records().size()));
    for (const auto& [n, bytes] : f->former_records()) {
      put_u32(&j, static_cast<uint32_t>(n));
      j += bytes;
    }
  }
  put_u32(&j, checksum(j));
  j.append(kTrailer, 4);
  return j;
}

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool u32(uint32_t* v) {
    if (s_.size() - at_ < 4) return false;
    *v = 0;
    for (int i = 0; i < 4; ++i)
      *v |= static_cast<uint32_t>(static_cast<uint8_t>(s_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool bytes(size_t n, std::string_view* out) {
    if (s_.size() - at_ < n) return false;
    *out = s_.substr(at_, n);
    at_ += n;
    return true;
  }

 private:
  std::string_view s_;
  size_t at_ = 0;
};

// A journal is whole when its trailer and checksum are right.
bool journal_complete(std::string_view j) {
  if (j.size() < 16 || std::memcmp(j.data(), kMagic, 4) != 0) return false;
  if (std::memcmp(j.data() + j.size() - 4, kTrailer, 4) != 0) return false;
  std::string_view body = j.substr(0, j.size() - 8);
  Reader r(j.substr(j.size() - 8, 4));
  uint32_t sum = 0;
  return r.u32(&sum) && sum == checksum(body);
}

// One file's part of a journal, read and checked before anything is written.
struct Entry {
  std::string path;
  int32_t former_count = -1;
  uint32_t length = 0;
  std::vector<std::pair<uint32_t, std::string_view>> records;
};

Status not_this_data_sets(const std::string& journal_path, const std::string& why) {
  return Status::Corruption(journal_path + " was not applied: " + why +
                            "; nothing was changed (move it away to open the data files)");
}

// Reads every entry and checks it against the files a journal of this directory may name:
// their names in the journal's own directory, with their record lengths. An entry naming any
// other file (an absolute path, another directory, a stranger) refuses the whole journal.
Status read_entries(std::string_view body, const std::string& journal_path,
                    const std::vector<RecordFile*>& own, std::vector<Entry>* entries) {
  Reader r(body);
  uint32_t files = 0;
  if (!r.u32(&files)) return Status::Corruption(journal_path + " is damaged");
  const std::string dir = dir_of(journal_path);
  for (uint32_t i = 0; i < files; ++i) {
    uint32_t name_len, former_count, length, saved;
    std::string_view name;
    if (!r.u32(&name_len) || !r.bytes(name_len, &name) || !r.u32(&former_count) ||
        !r.u32(&length) || !r.u32(&saved)) {
      return Status::Corruption(journal_path + " is damaged");
    }
    const RecordFile* file = nullptr;
    // A journal of an earlier version names the file by its whole path: that is accepted only
    // when it is exactly this directory's own file.
    for (const RecordFile* f : own) {
      if (dir_of(f->path()) == dir && (name_in_dir(f->path()) == name || f->path() == name)) {
        file = f;
      }
    }
    std::string shown(name.substr(0, 80));
    for (char& c : shown) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    }
    if (file == nullptr) {
      return not_this_data_sets(journal_path,
                                "it names \"" + shown + "\", not a file of this data set");
    }
    for (const Entry& e : *entries) {
      if (e.path == file->path()) {
        return not_this_data_sets(journal_path, "it names " + shown + " twice");
      }
    }
    Entry e;
    e.path = file->path();
    e.former_count = static_cast<int32_t>(former_count);
    e.length = length;
    if (static_cast<int>(length) != file->record_length() || e.former_count < -1 ||
        e.former_count > file->max_records() || (e.former_count < 0 && saved != 0)) {
      return not_this_data_sets(journal_path, "its entry for " + shown + " does not fit the file");
    }
    for (uint32_t k = 0; k < saved; ++k) {
      uint32_t n;
      std::string_view rec;
      if (!r.u32(&n) || !r.bytes(length + 1, &rec)) {
        return Status::Corruption(journal_path + " is damaged");
      }
      if (n < 1 || n > static_cast<uint32_t>(e.former_count)) {
        return not_this_data_sets(journal_path, "it names record " + std::to_string(n) + " of " +
                                                    shown + ", which the file never held");
      }
      e.records.emplace_back(n, rec);
    }
    entries->push_back(std::move(e));
  }
  return Status::Ok();
}

// Every file a journal names is looked at before any is written: a name that is a link or
// something other than a file, or a file that is not a data file of the entry's record length,
// refuses the whole journal, so nothing outside the data set is ever written or cut.
Status check_target(FileSystem& fs, const std::string& journal_path, const Entry& e) {
  const std::string name = e.path.substr(e.path.find_last_of('/') + 1);
  switch (fs.kind(e.path)) {
    case FileKind::kMissing:
      return Status::Ok();
    case FileKind::kLink:
      return not_this_data_sets(journal_path, name + " is a symbolic link, not a regular file");
    case FileKind::kOther:
      return not_this_data_sets(journal_path, name + " is not a regular file");
    case FileKind::kRegular:
      break;
  }
  std::string bytes;
  const uint64_t most = kHeaderSize + static_cast<uint64_t>(kMaxRecords + 1) * (e.length + 1);
  Status s = fs.read_file_at_most(e.path, most, &bytes);
  if (!s.ok()) return not_this_data_sets(journal_path, s.message());
  // A file the commit had only begun (shorter than its header) is made anew by the rollback.
  if (bytes.size() < kHeaderSize && e.former_count <= 0) return Status::Ok();
  if (bytes.compare(0, kHeaderSize, RecordFile::header(static_cast<int>(e.length))) != 0) {
    return not_this_data_sets(journal_path,
                              name + " is not a data file of this program (wrong header)");
  }
  return Status::Ok();
}

Status restore_file(FileSystem& fs, const Entry& e) {
  if (e.former_count < 0) return fs.remove(e.path);
  for (const auto& [n, rec] : e.records) {
    uint64_t at = kHeaderSize + static_cast<uint64_t>(n - 1) * (e.length + 1);
    Status s = fs.write_at(e.path, at, rec);
    if (!s.ok()) return s;
  }
  // The header is never changed for a file that existed; the length comes back as it was.
  if (!fs.exists(e.path)) {
    Status s = fs.write_file(e.path, RecordFile::header(static_cast<int>(e.length)));
    if (!s.ok()) return s;
  }
  Status s =
      fs.truncate(e.path, kHeaderSize + static_cast<uint64_t>(e.former_count) * (e.length + 1));
  if (!s.ok()) return s;
  return fs.sync(e.path);
}

Status remove_saved(FileSystem& fs, const std::vector<std::string>& whole_paths) {
  for (const std::string& path : whole_paths) {
    Status s = fs.remove(saved_name(path));
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

std::vector<std::string> paths_of(const std::vector<WholeFile>& whole) {
  std::vector<std::string> out;
  for (const WholeFile& w : whole) out.push_back(w.path);
  return out;
}

// Writes each whole file under its saved name and flushes it (its name is flushed with the
// directory before the journal goes).
Status write_saved(FileSystem& fs, const std::vector<WholeFile>& whole) {
  for (const WholeFile& w : whole) {
    const std::string saved = saved_name(w.path);
    // Whatever is under the name (a leftover, a link) is removed, never written through.
    Status s = fs.remove(saved);
    if (s.ok()) s = fs.create_new(saved, w.bytes);
    if (s.ok()) s = fs.sync(saved);
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

}  // namespace

std::string saved_name(const std::string& path) {
  return path + ".kledg-saved";
}

namespace {

// The saved copy is replaced into the name, then removed: should the power go at any moment,
// one of the two names still holds the whole file.
void install_saved(FileSystem& fs, const std::string& path, const std::string& bytes) {
  if (!replace_file(fs, path, bytes).ok()) return;
  // A failed removal or flush leaves the saved copy, which the next open puts in place again.
  if (fs.remove(saved_name(path)).ok()) (void)fs.sync_dir(dir_of(path));
}

}  // namespace

void install_saved_files(FileSystem& fs, const std::vector<std::string>& whole_paths) {
  for (const std::string& path : whole_paths) {
    std::string bytes;
    if (fs.kind(saved_name(path)) != FileKind::kRegular) continue;
    if (fs.read_file(saved_name(path), &bytes).ok()) install_saved(fs, path, bytes);
  }
}

Status roll_back_journal(FileSystem& fs, const std::string& journal_path,
                         const std::vector<RecordFile*>& own, bool* discarded,
                         const std::vector<std::string>& whole_paths) {
  if (discarded) *discarded = false;
  const FileKind kind = fs.kind(journal_path);
  if (kind == FileKind::kMissing) return Status::Ok();
  // A link is never followed: it could lead to anything, and the journal's name is written.
  if (kind != FileKind::kRegular) return not_regular(journal_path);
  std::string j;
  Status s = fs.read_file(journal_path, &j);
  if (s.is_not_found()) return Status::Ok();
  if (!s.ok()) return s;
  if (!journal_complete(j)) {
    if (discarded) *discarded = true;
    s = remove_saved(fs, whole_paths);
    if (!s.ok()) return s;
  } else {
    std::vector<Entry> entries;
    s = read_entries(std::string_view(j).substr(4, j.size() - 12), journal_path, own, &entries);
    if (!s.ok()) return s;
    for (const Entry& e : entries) {
      s = check_target(fs, journal_path, e);
      if (!s.ok()) return s;
    }
    // A whole file of this commit goes before any data file is put back: the commit did not
    // happen.
    s = remove_saved(fs, whole_paths);
    if (!s.ok()) return s;
    for (const Entry& e : entries) {
      s = restore_file(fs, e);
      if (!s.ok()) return s;
    }
    // Every file named is in the journal's directory: one flush covers removed names.
    if (!entries.empty() || !whole_paths.empty()) {
      s = fs.sync_dir(dir_of(journal_path));
      if (!s.ok()) return s;
    }
  }
  s = fs.remove(journal_path);
  if (!s.ok()) return s;
  return fs.sync_dir(dir_of(journal_path));
}

Status commit_files(FileSystem& fs, const std::string& journal_path,
                    const std::vector<RecordFile*>& files, bool* rolled_back,
                    const std::vector<WholeFile>& whole) {
  *rolled_back = true;
  std::vector<RecordFile*> dirty;
  for (RecordFile* f : files) {
    if (f->dirty()) dirty.push_back(f);
  }
  if (dirty.empty()) {
    // Nothing of the data set changes: a whole file is simply replaced.
    for (const WholeFile& w : whole) {
      Status s = replace_file(fs, w.path, w.bytes);
      if (!s.ok()) return s;
    }
    return Status::Ok();
  }

  // The journal names files within its own directory, so it can only ever act there.
  const std::string jdir = dir_of(journal_path);
  for (RecordFile* f : dirty) {
    if (dir_of(f->path()) != jdir) {
      return Status::Invalid(f->path() + " is not in the directory of " + journal_path);
    }
  }
  Status s = fs.write_file(journal_path, build_journal(dirty));
  if (s.ok()) s = fs.sync(journal_path);
  if (s.ok()) s = fs.sync_dir(jdir);
  if (s.ok()) s = write_saved(fs, whole);
  if (!s.ok()) {
    // No data file was touched yet; a half-written journal is discarded on the next open, so
    // failed removals and flushes here change nothing.
    if (!whole.empty() && remove_saved(fs, paths_of(whole)).ok()) (void)fs.sync_dir(jdir);
    (void)fs.remove(journal_path);
    return s;
  }
  // The names of new files must be on disk before the journal goes: one flush of the
  // directory covers them all.
  bool new_files = !whole.empty();
  for (RecordFile* f : dirty) {
    s = f->write_changes(fs);
    if (!s.ok()) break;
    if (f->committed_count() < 0) new_files = true;
  }
  // Every file is written before the first flush, so the disk takes them all at once.
  for (size_t i = 0; s.ok() && i < dirty.size(); ++i) s = dirty[i]->flush(fs);
  if (s.ok() && new_files) s = fs.sync_dir(jdir);
  if (s.ok()) s = fs.remove(journal_path);
  if (s.ok()) {
    // The commit is done once the journal is gone. Should the name come back after a crash
    // because this flush failed, rolling it back still gives a whole, earlier state.
    (void)fs.sync_dir(jdir);
    for (RecordFile* f : dirty) f->mark_committed();
    // Should this fail, the next open finds the file under its saved name and no journal.
    for (const WholeFile& w : whole) install_saved(fs, w.path, w.bytes);
    return s;
  }
  // Put every file back as it was; if even that fails, the journal stays for the next open.
  *rolled_back = roll_back_journal(fs, journal_path, files, nullptr, paths_of(whole)).ok();
  return s;
}

}  // namespace kledg
