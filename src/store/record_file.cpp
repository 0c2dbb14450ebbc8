#include "store/record_file.h"

#include <algorithm>
#include <cstring>

#include "store/replace_file.h"

namespace kledg {

namespace {
constexpr char kMagic[4] = {'K', 'L', 'D', 'G'};
constexpr int kFormatVersion = 1;

int read_u16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8);
}
}  // namespace

RecordFile::RecordFile(std::string path, int record_length, int max_records)
    : path_(std::move(path)), length_(record_length), max_(max_records) {
  image_ = header(length_);
}

std::string RecordFile::header(int record_length) {
  std::string h(kHeaderSize, '\0');
  std::memcpy(h.data(), kMagic, 4);
  h[4] = static_cast<char>(kFormatVersion & 0xFF);
  h[5] = static_cast<char>(kFormatVersion >> 8);
  h[6] = static_cast<char>(record_length & 0xFF);
  h[7] = static_cast<char>(record_length >> 8);
  return h;
}

Status RecordFile::load(FileSystem& fs) {
  std::string contents;
  // A file longer than the most records it may hold is refused before it is read.
  Status s = fs.read_file_at_most(path_, offset(max_ + 1), &contents);
  if (s.code() == Status::Code::kCorruption) {
    return Status::Corruption(path_ + " holds more than " + std::to_string(max_) + " records");
  }
  if (!s.ok()) return s;
  if (contents.size() < kHeaderSize || std::memcmp(contents.data(), kMagic, 4) != 0 ||
      read_u16(contents, 4) != kFormatVersion || read_u16(contents, 6) != length_) {
    return Status::Corruption(path_ + " is not a data file of this program (wrong header)");
  }
  size_t body = contents.size() - kHeaderSize;
  if (body % (length_ + 1) != 0) {
    return Status::Corruption(path_ + " is damaged: its size is not a whole number of records");
  }
  size_t n = body / (length_ + 1);
  if (n > static_cast<size_t>(max_)) {
    return Status::Corruption(path_ + " holds more than " + std::to_string(max_) + " records");
  }
  for (size_t r = 1; r <= n; ++r) {
    unsigned char status = static_cast<unsigned char>(contents[offset(static_cast<int>(r))]);
    if (status > 1) {
      return Status::Corruption(path_ + " is damaged: record " + std::to_string(r) +
                                " has status byte " + std::to_string(status) + ", not 0 or 1");
    }
  }
  image_ = std::move(contents);
  count_ = static_cast<int>(n);
  committed_count_ = count_;
  dirty_ = false;
  former_.clear();
  changed_.clear();
  return Status::Ok();
}

void RecordFile::start_new(bool create) {
  image_ = header(length_);
  count_ = 0;
  committed_count_ = -1;
  dirty_ = create;
  former_.clear();
  changed_.clear();
}

bool RecordFile::live(int n) const {
  return n >= 1 && n <= count_ && image_[offset(n)] == 0;
}

std::string_view RecordFile::bytes(int n) const {
  return std::string_view(image_).substr(offset(n) + 1, length_);
}

void RecordFile::remember(int n) {
  dirty_ = true;
  // Records past the committed end are all written at the commit, so only those before it are
  // tracked one by one (an import appends tens of thousands).
  if (n > committed_count_) return;
  changed_.insert(n);
  if (former_.count(n) == 0) former_[n] = image_.substr(offset(n), length_ + 1);
}

int RecordFile::append(std::string_view record) {
  if (count_ >= max_) return 0;
  // Written straight onto the end: live status byte, the bytes, blanks to the record length.
  size_t len = std::min(record.size(), static_cast<size_t>(length_));
  image_.push_back('\0');
  image_.append(record.data(), len);
  if (len < static_cast<size_t>(length_)) image_.append(length_ - len, ' ');
  ++count_;
  remember(count_);
  return count_;
}

void RecordFile::reserve(int more) {
  int last = std::min(max_, count_ + std::max(more, 0));
  image_.reserve(offset(last + 1));
}

void RecordFile::put(int n, std::string_view record) {
  remember(n);
  size_t at = offset(n);
  image_[at] = 0;
  size_t len = std::min(record.size(), static_cast<size_t>(length_));
  std::memcpy(image_.data() + at + 1, record.data(), len);
  if (len < static_cast<size_t>(length_)) {
    std::memset(image_.data() + at + 1 + len, ' ', length_ - len);
  }
}

void RecordFile::remove(int n) {
  remember(n);
  image_[offset(n)] = 1;
}

void RecordFile::empty() {
  for (int n = 1; n <= count_; ++n) remember(n);
  count_ = 0;
  image_.resize(kHeaderSize);
  // Records beyond the new end need no rewrite; the length is cut at commit.
  changed_.clear();
  dirty_ = true;
}

void RecordFile::truncate(int count) {
  for (int n = count + 1; n <= count_; ++n) remember(n);
  count_ = count;
  image_.resize(offset(count + 1));
  dirty_ = true;
}

void RecordFile::drop_last() {
  if (count_ == 0) return;
  remember(count_);
  changed_.erase(count_);  // nothing to write: the length is cut at commit
  --count_;
  image_.resize(offset(count_ + 1));
}

Status RecordFile::write_changes(FileSystem& fs) const {
  Status s;
  if (committed_count_ < 0) {
    // A new file goes out whole, header and records, in one write.
    return fs.write_file(path_, image_);
  }
  // Contiguous runs of changed records go out in one write each, and the records past the
  // committed end in one more.
  auto it = changed_.begin();
  while (it != changed_.end()) {
    int first = *it;
    int last = first;
    ++it;
    while (it != changed_.end() && *it == last + 1) last = *it++;
    if (first > count_) break;
    s = write_run(fs, first, std::min(last, count_));
    if (!s.ok()) return s;
  }
  if (count_ > std::max(committed_count_, 0)) {
    s = write_run(fs, std::max(committed_count_, 0) + 1, count_);
    if (!s.ok()) return s;
  }
  if (count_ < committed_count_) return fs.truncate(path_, image_.size());
  return Status::Ok();
}

Status RecordFile::write_run(FileSystem& fs, int first, int last) const {
  size_t from = offset(first);
  size_t to = offset(last) + length_ + 1;
  return fs.write_at(path_, from, std::string_view(image_).substr(from, to - from));
}

Status RecordFile::replace_whole(FileSystem& fs) {
  if (!dirty_) return Status::Ok();
  Status s = replace_file(fs, path_, image_);
  if (s.ok()) mark_committed();
  return s;
}

void RecordFile::mark_committed() {
  committed_count_ = count_;
  dirty_ = false;
  former_.clear();
  changed_.clear();
}

}  // namespace kledg
