#include "store/undo_log.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "store/kept.h"

namespace kledg {

namespace {

constexpr char kMagic[4] = {'K', 'L', 'U', 'N'};
// Version 2 gives the directory and each step a checksum of its own bytes, and a step's counts
// and record numbers 32 bits (kept.dat passes 65535 records).
constexpr int kVersion = 2;
constexpr int kDirBytes = kUndoDirRecords * kUndoRecordLength;
constexpr int kDirSumAt = kDirBytes - 4;
constexpr int kEntryBytes = 16;
constexpr int kEntriesAt = 16;
constexpr uint8_t kUndoable = 1;
constexpr uint8_t kRedoable = 2;
static_assert(kEntriesAt + kUndoMaxSteps * kEntryBytes <= kDirSumAt);

// Low byte first, whatever the host's byte order. Bits above the sixteenth are dropped, so counts
// and record numbers written this way must stay below 65536.
void put_u16(std::string* out, uint32_t v) {
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put_u32(std::string* out, uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

// Reads back what put_u16 and put_u32 wrote. Each read checks the remaining length first and
// returns false when the text is too short.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool u16(uint32_t* v) {
    // at_ never passes the end, so this subtraction cannot wrap. The casts below keep bytes above
    // 127 from being sign-extended.
    if (s_.size() - at_ < 2) return false;
    *v = static_cast<uint8_t>(s_[at_]) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s_[at_ + 1])) << 8);
    at_ += 2;
    return true;
  }
  bool u32(uint32_t* v) {
    uint32_t lo = 0, hi = 0;
    if (!u16(&lo) || !u16(&hi)) return false;
    *v = lo | (hi << 16);
    return true;
  }
  bool bytes(size_t n, std::string_view* out) {
    if (s_.size() - at_ < n) return false;
    *out = s_.substr(at_, n);
    at_ += n;
    return true;
  }
  bool done() const { return at_ == s_.size(); }

 private:
  std::string_view s_;
  size_t at_ = 0;
};

void hash_bytes(uint32_t* h, std::string_view bytes) {
  for (char c : bytes) {
    *h ^= static_cast<uint8_t>(c);
    *h *= 16777619u;
  }
}
uint32_t checksum(std::string_view bytes) {
  uint32_t h = 2166136261u;  // FNV-1a
  hash_bytes(&h, bytes);
  return h;
}

void hash_number(uint32_t* h, uint32_t v) {
  std::string s;
  put_u32(&s, v);
  hash_bytes(h, s);
}

// A record as the journal keeps it: its status byte, then its bytes.
std::string current_image(const RecordFile& f, int n) {
  // The status byte is 0 for a live record and 1 for a removed one.
  std::string image(1, f.live(n) ? '\0' : '\1');
  image += f.bytes(n);
  return image;
}

// The checksum of the records a step names, as the files hold them now.
uint32_t state_hash(const std::vector<RecordFile*>& files, const UndoStep& step) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const UndoFile& uf : step.files) {
    // An id decoded from disk can be any byte value, so it is checked before it indexes the list.
    if (uf.id < 0 || uf.id >= static_cast<int>(files.size())) return 0;
    const RecordFile& f = *files[uf.id];
    hash_number(&h, static_cast<uint32_t>(uf.id));
    hash_number(&h, static_cast<uint32_t>(f.count()));
    for (const UndoImage& im : uf.images) {
      // A saved record beyond the present end has no bytes to hash; the count hashed above already
      // reflects the shorter file.
      if (im.n <= f.count()) hash_bytes(&h, current_image(f, im.n));
    }
  }
  return h;
}

// Before-images by file id: former count and former records.
struct Before {
  int former_count = 0;
  std::map<int, std::string> images;  // status byte + bytes
};

std::map<int, Before> collect(const std::vector<RecordFile*>& files) {
  std::map<int, Before> out;
  for (size_t id = 0; id < files.size(); ++id) {
    const RecordFile& f = *files[id];
    if (!f.dirty()) continue;
    Before& b = out[static_cast<int>(id)];
    // A file made by this commit (one missing from an older data set) was as good as empty.
    b.former_count = std::max(0, f.committed_count());
    b.images = f.former_records();
  }
  return out;
}

// Puts the status byte back in front of the bytes, so that images from a stored step compare
// directly with those of collect and current_image.
std::map<int, Before> from_step(const UndoStep& step) {
  std::map<int, Before> out;
  for (const UndoFile& uf : step.files) {
    Before& b = out[uf.id];
    b.former_count = uf.former_count;
    for (const UndoImage& im : uf.images)
      b.images[im.n] = std::string(1, im.removed ? '\1' : '\0') + im.bytes;
  }
  return out;
}

// The later commit's before-images join an earlier step's: a record the earlier step already
// holds keeps its older image, and records the earlier step appended had no former state.
void join(std::map<int, Before>* older, const std::map<int, Before>& newer) {
  for (const auto& [id, nb] : newer) {
    auto it = older->find(id);
    // The earlier step did not change this file, so its state before the newer commit is also its
    // state before the whole command.
    if (it == older->end()) {
      (*older)[id] = nb;
      continue;
    }
    for (const auto& [n, image] : nb.images) {
      // emplace leaves an existing image alone. With a former count of 10, an image of record 12
      // is skipped and one of record 4 is added only if none is there.
      if (n <= it->second.former_count) it->second.images.emplace(n, image);
    }
  }
}

// The step as it stands against the files now: records that are back as they were are left out,
// and so is a file the step leaves as it found it.
UndoStep make_step(const std::vector<RecordFile*>& files, const std::map<int, Before>& before) {
  UndoStep step;
  for (const auto& [id, b] : before) {
    const RecordFile& f = *files[id];
    UndoFile uf;
    uf.id = id;
    uf.former_count = b.former_count;
    uf.after_count = f.count();
    for (const auto& [n, image] : b.images) {
      // A record past the present end has been cut off, so its image is kept without a comparison.
      if (n <= f.count() && current_image(f, n) == image) continue;
      uf.images.push_back({n, image[0] != '\0', image.substr(1)});
    }
    if (uf.images.empty() && uf.former_count == uf.after_count) continue;
    step.files.push_back(std::move(uf));
  }
  // Computed over the finished list, because matches later walks that same list to compare.
  step.hash = state_hash(files, step);
  return step;
}

std::string encode_step(const std::vector<RecordFile*>& files, const UndoStep& step) {
  std::string out;
  out.push_back(static_cast<char>(step.files.size()));
  for (const UndoFile& uf : step.files) {
    out.push_back(static_cast<char>(uf.id));
    put_u16(&out, static_cast<uint32_t>(files[uf.id]->record_length()));
    put_u32(&out, static_cast<uint32_t>(uf.former_count));
    put_u32(&out, static_cast<uint32_t>(uf.after_count));
    put_u32(&out, static_cast<uint32_t>(uf.images.size()));
    for (const UndoImage& im : uf.images) {
      put_u32(&out, static_cast<uint32_t>(im.n));
      out.push_back(im.removed ? '\1' : '\0');
      out += im.bytes;
    }
  }
  return out;
}

bool decode_step(std::string_view bytes, UndoStep* step) {
  Reader r(bytes);
  std::string_view count;
  if (!r.bytes(1, &count)) return false;
  step->files.clear();
  for (int i = 0; i < static_cast<uint8_t>(count[0]); ++i) {
    UndoFile uf;
    std::string_view id;
    uint32_t length, former, after, images;
    if (!r.bytes(1, &id) || !r.u16(&length) || !r.u32(&former) || !r.u32(&after) || !r.u32(&images))
      return false;
    uf.id = static_cast<uint8_t>(id[0]);
    uf.former_count = static_cast<int>(former);
    uf.after_count = static_cast<int>(after);
    for (uint32_t k = 0; k < images; ++k) {
      uint32_t n;
      std::string_view image;
      if (!r.u32(&n) || !r.bytes(length + 1, &image) || n < 1) return false;
      uf.images.push_back({static_cast<int>(n), image[0] != '\0', std::string(image.substr(1))});
    }
    step->files.push_back(std::move(uf));
  }
  return r.done();
}

}  // namespace

UndoLog::UndoLog(FileSystem& fs, std::string path, int ring_records)
    : fs_(fs), file_(std::move(path), kUndoRecordLength), ring_(std::max(1, ring_records)) {}

// Clearing command_has_step_ makes the command's first commit start a step of its own instead of
// joining the previous command's.
void UndoLog::open_command() {
  command_open_ = true;
  command_has_step_ = false;
}

void UndoLog::close_command() {
  command_open_ = false;
  command_has_step_ = false;
}

void UndoLog::load() {
  if (loaded_) return;
  loaded_ = true;
  dir_ = Directory();
  // Something other than a file under the history's name (a FIFO would block the commit) is
  // left alone: there is no history then.
  disabled_ = fs_.kind(file_.path()) == FileKind::kOther;
  if (disabled_) return;
  if (fs_.kind(file_.path()) == FileKind::kMissing) {
    file_.start_new();
    return;
  }
  bool ok = file_.load(fs_).ok() && file_.count() >= kUndoDirRecords;
  std::string bytes;
  for (int n = 1; ok && n <= kUndoDirRecords; ++n) bytes += file_.bytes(n);
  Reader r(bytes);
  std::string_view magic;
  uint32_t version = 0, head = 0, entries = 0, ring = 0, sum = 0;
  ok = ok && r.bytes(4, &magic) && std::memcmp(magic.data(), kMagic, 4) == 0 && r.u16(&version) &&
       version == kVersion && r.u32(&head) && r.u16(&entries) && r.u32(&ring) &&
       static_cast<int>(ring) == ring_ && entries <= kUndoMaxSteps &&
       static_cast<int>(head) <= ring_ &&
       Reader(std::string_view(bytes).substr(kDirSumAt)).u32(&sum) &&
       sum == checksum(std::string_view(bytes).substr(0, kDirSumAt));
  if (!ok) {
    set_aside();
    return;
  }
  dir_.head = static_cast<int>(head);
  Reader er(std::string_view(bytes).substr(kEntriesAt));
  for (uint32_t i = 0; i < entries; ++i) {
    Entry e;
    uint32_t kind = 0, start = 0, records = 0, size = 0, hash = 0;
    std::string_view pad;
    if (!er.u16(&kind) || !er.u16(&start) || !er.u16(&records) || !er.bytes(2, &pad) ||
        !er.u32(&size) || !er.u32(&hash))
      break;
    e.kind = static_cast<uint8_t>(kind);
    e.start = static_cast<int>(start);
    e.records = static_cast<int>(records);
    e.bytes = size;
    e.hash = hash;
    bool sound = (e.kind == kUndoable || e.kind == kRedoable) && e.records >= 1 &&
                 e.start + e.records <= ring_ &&
                 kUndoDirRecords + e.start + e.records <= file_.count() &&
                 e.bytes <= static_cast<uint32_t>(e.records) * kUndoRecordLength;
    if (!sound) {
      dir_ = Directory();
      set_aside();
      return;
    }
    dir_.entries.push_back(e);
  }
}

void UndoLog::set_aside() {
  // The data files do not depend on the history: a damaged one is kept for a look under
  // another name, and the history starts anew.
  const std::string aside = file_.path() + ".damaged";  // kledg.und.damaged
  file_.start_new();
  if (fs_.kind(aside) != FileKind::kOther && fs_.rename(file_.path(), aside).ok()) {
    // Without the flush the rename may come undone in a power cut: the history then is set
    // aside again at the next start.
    (void)fs_.sync_dir(dir_of(aside));
    set_aside_ = true;
  }
}

void UndoLog::write_directory(const Directory& dir) {
  std::string bytes(kMagic, 4);
  put_u16(&bytes, kVersion);
  put_u32(&bytes, static_cast<uint32_t>(dir.head));
  put_u16(&bytes, static_cast<uint32_t>(dir.entries.size()));
  put_u32(&bytes, static_cast<uint32_t>(ring_));
  bytes.resize(kEntriesAt, '\0');
  for (const Entry& e : dir.entries) {
    put_u16(&bytes, e.kind);
    put_u16(&bytes, static_cast<uint32_t>(e.start));
    put_u16(&bytes, static_cast<uint32_t>(e.records));
    put_u16(&bytes, 0);
    put_u32(&bytes, e.bytes);
    put_u32(&bytes, e.hash);
  }
  bytes.resize(kDirSumAt, '\0');
  put_u32(&bytes, checksum(bytes));
  while (file_.count() < kUndoDirRecords) file_.append(std::string(kUndoRecordLength, '\0'));
  for (int n = 1; n <= kUndoDirRecords; ++n) {
    std::string_view rec =
        std::string_view(bytes).substr((n - 1) * kUndoRecordLength, kUndoRecordLength);
    if (file_.bytes(n) != rec) file_.put(n, rec);
  }
}

bool UndoLog::push(Directory* dir, uint8_t kind, const std::string& step_bytes, uint32_t hash) {
  // The step carries the checksum of its own bytes ahead of them.
  std::string bytes;
  put_u32(&bytes, checksum(step_bytes));
  bytes += step_bytes;
  int records = std::max<int>(1, (bytes.size() + kUndoRecordLength - 1) / kUndoRecordLength);
  if (records > ring_) return false;
  while (dir->entries.size() >= static_cast<size_t>(kUndoMaxSteps))
    dir->entries.erase(dir->entries.begin());
  int start = dir->head + records > ring_ ? 0 : dir->head;
  // The oldest steps give way to the new one.
  auto overlaps = [&](const Entry& e) {
    return e.start < start + records && start < e.start + e.records;
  };
  while (std::any_of(dir->entries.begin(), dir->entries.end(), overlaps))
    dir->entries.erase(dir->entries.begin());
  while (file_.count() < kUndoDirRecords) file_.append(std::string(kUndoRecordLength, '\0'));
  for (int k = 0; k < records; ++k) {
    std::string rec = bytes.substr(static_cast<size_t>(k) * kUndoRecordLength, kUndoRecordLength);
    rec.resize(kUndoRecordLength, '\0');
    int n = kUndoDirRecords + 1 + start + k;
    while (file_.count() < n - 1) file_.append(std::string(kUndoRecordLength, '\0'));
    if (n <= file_.count()) {
      file_.put(n, rec);
    } else {
      file_.append(rec);
    }
  }
  Entry e;
  e.kind = kind;
  e.start = start;
  e.records = records;
  e.bytes = static_cast<uint32_t>(bytes.size());
  e.hash = hash;
  dir->entries.push_back(e);
  dir->head = start + records;
  return true;
}

// Both stacks share one list ordered by age, so the top of either is the last entry of its kind.
int UndoLog::pop_index(const Directory& dir, uint8_t kind) const {
  for (int i = static_cast<int>(dir.entries.size()) - 1; i >= 0; --i) {
    if (dir.entries[i].kind == kind) return i;
  }
  return -1;
}

bool UndoLog::read_step(const Entry& e, UndoStep* step) const {
  std::string bytes;
  for (int k = 0; k < e.records; ++k) bytes += file_.bytes(kUndoDirRecords + 1 + e.start + k);
  bytes.resize(e.bytes);
  uint32_t sum = 0;
  if (e.bytes < 4 || !Reader(bytes).u32(&sum) || sum != checksum(std::string_view(bytes).substr(4)))
    return false;
  if (!decode_step(std::string_view(bytes).substr(4), step)) return false;
  step->hash = e.hash;
  return true;
}

void UndoLog::prepare(const std::vector<RecordFile*>& data_files,
                      std::vector<RecordFile*>* commit) {
  dropped_large_ = false;
  pending_command_step_ = false;
  bool any_dirty = false;
  for (const RecordFile* f : data_files) any_dirty = any_dirty || f->dirty();
  const bool any_new = !data_files.empty() && data_files[0]->committed_count() < 0;
  // Without a changed data file the history is not even loaded, and pending_set_ stays false.
  if (!any_dirty) return;
  load();
  if (disabled_) return;
  pending_ = dir_;
  if (any_new) {
    // A data set made anew (its individuals' file is new) has no earlier state to go back to.
    if (pending_.entries.empty() && file_.committed_count() < 0) return;
    // Steps left from a former data set do not describe the new files, so an empty directory is
    // committed with them.
    pending_ = Directory();
    write_directory(pending_);
    commit->push_back(&file_);
    pending_set_ = true;
    return;
  }
  std::map<int, Before> before = collect(data_files);
  // Joining needs an open command that has already stored a step, with that step still the newest
  // entry.
  const bool amend = mode_ == Mode::kChange && command_open_ && command_has_step_ &&
                     !pending_.entries.empty() && pending_.entries.back().kind == kUndoable;
  if (amend) {
    UndoStep older;
    if (read_step(pending_.entries.back(), &older)) {
      std::map<int, Before> joined = from_step(older);
      join(&joined, before);
      before = std::move(joined);
    }
    // The joined step replaces this entry. head does not move back, so push places the new copy
    // from the present head.
    pending_.entries.pop_back();
  }
  UndoStep step = make_step(data_files, before);
  // A plain change that altered nothing leaves no step. The other cases go on even with an empty
  // step, because an entry has to leave the directory.
  if (step.files.empty() && !amend && mode_ == Mode::kChange) return;
  uint8_t kind = kUndoable;
  if (mode_ == Mode::kChange) {
    // A redo step fits only the state its undo left, which this change has just altered.
    std::erase_if(pending_.entries, [](const Entry& e) { return e.kind == kRedoable; });
  } else {
    // An undo takes the newest undoable entry off and stores the records it replaced as a redoable
    // step; a redo does the reverse.
    uint8_t popped = mode_ == Mode::kUndo ? kUndoable : kRedoable;
    int i = pop_index(pending_, popped);
    if (i >= 0) pending_.entries.erase(pending_.entries.begin() + i);
    kind = mode_ == Mode::kUndo ? kRedoable : kUndoable;
  }
  if (!step.files.empty()) {
    if (push(&pending_, kind, encode_step(data_files, step), step.hash)) {
      // Only noted here; finish turns it into command_has_step_ once the commit has succeeded.
      pending_command_step_ = mode_ == Mode::kChange && command_open_;
    } else {
      // Steps before one that is not kept could no longer be undone exactly.
      pending_.entries.clear();
      dropped_large_ = true;
    }
  }
  write_directory(pending_);
  commit->push_back(&file_);
  pending_set_ = true;
}

void UndoLog::finish(bool committed) {
  if (!committed) {
    // The history stays as it was committed; the records written for the step stay in memory
    // and the next commit's step is written over them, like the data files' changes.
    pending_set_ = false;
    return;
  }
  if (pending_set_) dir_ = pending_;
  pending_set_ = false;
  // The newest step now comes from an undo or redo, so a later commit of the same command must not
  // join it. This test needs mode_ before it is reset below.
  if (mode_ != Mode::kChange) command_has_step_ = false;
  if (pending_command_step_) command_has_step_ = true;
  // Reached only on success, so a failed undo or redo that is tried again is still recorded as
  // one.
  mode_ = Mode::kChange;
}

int UndoLog::undo_count() {
  load();
  return static_cast<int>(std::count_if(dir_.entries.begin(), dir_.entries.end(),
                                        [](const Entry& e) { return e.kind == kUndoable; }));
}

int UndoLog::redo_count() {
  load();
  // load and push admit only the two kinds, so whatever is not undoable is redoable.
  return static_cast<int>(dir_.entries.size()) - undo_count();
}

bool UndoLog::top(bool redo, UndoStep* step) {
  load();
  damaged_step_ = false;
  if (disabled_) return false;
  int i = pop_index(dir_, redo ? kRedoable : kUndoable);
  if (i < 0) return false;
  damaged_step_ = !read_step(dir_.entries[i], step) || !fits(*step);
  return !damaged_step_;
}

bool UndoLog::fits(const UndoStep& step) {
  for (const UndoFile& uf : step.files) {
    if (uf.id < 0 || uf.id >= kUndoFileCount) return false;
    // kept.dat, the last file, holds more records than the seven.
    const int most = uf.id == kUndoFileCount - 1 ? kKeptMaxRecords : kMaxRecords;
    if (uf.former_count > most || uf.after_count > most) return false;
    for (const UndoImage& im : uf.images) {
      if (im.n > std::max(uf.former_count, uf.after_count)) return false;
    }
  }
  return true;
}

std::string UndoLog::problem() const {
  if (!damaged_step_) return "";
  return "The undo history is damaged at this step; nothing was changed";
}

std::string UndoLog::take_set_aside_message() {
  const bool told = set_aside_told_;
  set_aside_told_ = true;
  if (told || !set_aside_) return "";
  return "The undo history was damaged: it was set aside as kledg.und.damaged and starts anew.";
}

bool UndoLog::matches(const std::vector<RecordFile*>& data_files, const UndoStep& step) {
  // A changed file count or a changed saved record alters the checksum, which shows that the step
  // no longer fits the files.
  return state_hash(data_files, step) == step.hash;
}

}  // namespace kledg
