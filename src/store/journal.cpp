#include "store/journal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Journal layout: magic, file count; per file: path length, path, former count (-1 when the
// file did not exist), record length, number of saved records, then each saved record's
// number and its former status byte and bytes; then a checksum of all that and a trailer.
std::string build_journal(const std::vector<RecordFile*>& files) {
  std::string j(kMagic, 4);
  put_u32(&j, static_cast<uint32_t>(files.size()));
  for (const RecordFile* f : files) {
    put_u32(&j, static_cast<uint32_t>(f->path().size()));
    j += f->path();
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

Status restore_file(FileSystem& fs, Reader& r, std::vector<std::string>* touched) {
  uint32_t path_len, former_count, length, saved;
  std::string_view path_bytes;
  if (!r.u32(&path_len) || !r.bytes(path_len, &path_bytes) || !r.u32(&former_count) ||
      !r.u32(&length) || !r.u32(&saved)) {
    return Status::Corruption("journal is damaged");
  }
  std::string path(path_bytes);
  touched->push_back(path);
  if (static_cast<int32_t>(former_count) < 0) return fs.remove(path);
  for (uint32_t i = 0; i < saved; ++i) {
    uint32_t n;
    std::string_view rec;
    if (!r.u32(&n) || !r.bytes(length + 1, &rec)) return Status::Corruption("journal is damaged");
    uint64_t at = kHeaderSize + static_cast<uint64_t>(n - 1) * (length + 1);
    Status s = fs.write_at(path, at, rec);
    if (!s.ok()) return s;
  }
  // The header is never changed for a file that existed; the length comes back as it was.
  if (!fs.exists(path)) {
    Status s = fs.write_file(path, RecordFile::header(static_cast<int>(length)));
    if (!s.ok()) return s;
  }
  Status s = fs.truncate(path, kHeaderSize + static_cast<uint64_t>(former_count) * (length + 1));
  if (!s.ok()) return s;
  return fs.sync(path);
}

}  // namespace

Status roll_back_journal(FileSystem& fs, const std::string& journal_path, bool* discarded) {
  if (discarded) *discarded = false;
  std::string j;
  Status s = fs.read_file(journal_path, &j);
  if (s.is_not_found()) return Status::Ok();
  if (!s.ok()) return s;
  if (!journal_complete(j)) {
    if (discarded) *discarded = true;
  } else {
    Reader r(std::string_view(j).substr(4, j.size() - 12));
    uint32_t files = 0;
    if (!r.u32(&files)) return Status::Corruption(journal_path + " is damaged");
    std::vector<std::string> touched;
    for (uint32_t i = 0; i < files; ++i) {
      s = restore_file(fs, r, &touched);
      if (!s.ok()) return s;
    }
    for (const std::string& p : touched) {
      s = fs.sync_dir(dir_of(p));
      if (!s.ok()) return s;
    }
  }
  s = fs.remove(journal_path);
  if (!s.ok()) return s;
  return fs.sync_dir(dir_of(journal_path));
}

Status commit_files(FileSystem& fs, const std::string& journal_path,
                    const std::vector<RecordFile*>& files, bool* rolled_back) {
  *rolled_back = true;
  std::vector<RecordFile*> dirty;
  for (RecordFile* f : files) {
    if (f->dirty()) dirty.push_back(f);
  }
  if (dirty.empty()) return Status::Ok();

  const std::string jdir = dir_of(journal_path);
  Status s = fs.write_file(journal_path, build_journal(dirty));
  if (s.ok()) s = fs.sync(journal_path);
  if (s.ok()) s = fs.sync_dir(jdir);
  if (!s.ok()) {
    // No data file was touched yet; a half-written journal is discarded on the next open.
    fs.remove(journal_path);
    return s;
  }
  // The names of new files must be on disk before the journal goes; one flush of each
  // directory they are in covers them all.
  std::vector<std::string> new_dirs;
  for (RecordFile* f : dirty) {
    s = f->write_changes(fs);
    if (!s.ok()) break;
    std::string dir = dir_of(f->path());
    if (f->committed_count() < 0 &&
        std::find(new_dirs.begin(), new_dirs.end(), dir) == new_dirs.end())
      new_dirs.push_back(dir);
  }
  // Every file is written before the first flush, so the disk takes them all at once.
  for (size_t i = 0; s.ok() && i < dirty.size(); ++i) s = dirty[i]->flush(fs);
  for (size_t i = 0; s.ok() && i < new_dirs.size(); ++i) s = fs.sync_dir(new_dirs[i]);
  if (s.ok()) s = fs.remove(journal_path);
  if (s.ok()) {
    // The commit is done once the journal is gone. Should the name come back after a crash
    // because this flush failed, rolling it back still gives a whole, earlier state.
    fs.sync_dir(jdir);
    for (RecordFile* f : dirty) f->mark_committed();
    return s;
  }
  // Put every file back as it was; if even that fails, the journal stays for the next open.
  *rolled_back = roll_back_journal(fs, journal_path).ok();
  return s;
}

}  // namespace kledg
