#pragma once
// One record file in memory: the container of a data file (16-byte header, then records of one
// status byte and a fixed length each), with the changes since the last commit tracked so the
// journal can write them atomically.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

// A file holds at most this many records: record numbers are 16-bit fields.
constexpr int kMaxRecords = 32767;
constexpr int kHeaderSize = 16;

class RecordFile {
 public:
  // max_records: the most records the file may hold (its record numbers' width).
  RecordFile(std::string path, int record_length, int max_records = kMaxRecords);

  const std::string& path() const { return path_; }
  int record_length() const { return length_; }
  int max_records() const { return max_; }

  // Reads the file into memory. NotFound when it does not exist; Corruption (naming the file)
  // when its header is wrong or its size is not a whole number of records.
  Status load(FileSystem& fs);
  // Starts as an empty file that does not exist on disk yet. The next commit creates it, or,
  // with create = false, the first commit after a record is added.
  void start_new(bool create = true);

  int count() const { return count_; }
  // True iff 1 <= n <= count and record n is not removed.
  bool live(int n) const;
  // The bytes of record n. REQUIRES: 1 <= n <= count.
  std::string_view bytes(int n) const;
  // Appends a record; returns its number, or 0 when the file is full (nothing changes).
  int append(std::string_view record);
  // Makes room for this many more records, so a long run of appends does not copy the file's
  // image as it grows.
  void reserve(int more);
  // Rewrites record n (and makes it live). REQUIRES: 1 <= n <= count.
  void put(int n, std::string_view record);
  // Marks record n removed. REQUIRES: 1 <= n <= count.
  void remove(int n);
  // Removes every record.
  void empty();
  // Drops the records after the first `count`. REQUIRES: 0 <= count <= count().
  void truncate(int count);
  // Takes the last record away, so the file is one record shorter after the next commit (a
  // record that was added and is left with nothing in it). Nothing happens when it is empty.
  void drop_last();

  // True when something changed since the last commit or load.
  bool dirty() const { return dirty_; }
  // The record count on disk at the last commit; -1 when the file is not on disk yet.
  int committed_count() const { return committed_count_; }
  // The former status byte and bytes of every record that was on disk and has changed.
  const std::map<int, std::string>& former_records() const { return former_; }
  // Writes the header (when new), every changed record and the new length; flush() then puts
  // them on the disk. Kept apart so a commit can write every file before it waits on any.
  Status write_changes(FileSystem& fs) const;
  Status flush(FileSystem& fs) const { return fs.sync(path_); }
  // Forgets the tracked changes once they are on disk.
  void mark_committed();
  // For a small file kept outside any journal: writes it anew as a whole, replacing the old
  // one in one step (replace_file), and marks it committed. Does nothing when it is not dirty.
  Status replace_whole(FileSystem& fs);

  // The file image for a brand-new file of this record length.
  static std::string header(int record_length);

 private:
  size_t offset(int n) const { return kHeaderSize + static_cast<size_t>(n - 1) * (length_ + 1); }
  void remember(int n);
  // Writes records first..last as they are in memory.
  Status write_run(FileSystem& fs, int first, int last) const;

  std::string path_;
  int length_;
  int max_ = kMaxRecords;
  std::string image_;  // header and records, exactly as on disk after the next commit
  int count_ = 0;
  int committed_count_ = -1;
  bool dirty_ = false;
  std::map<int, std::string> former_;
  std::set<int> changed_;  // changed records up to the committed count
};

}  // namespace kledg
