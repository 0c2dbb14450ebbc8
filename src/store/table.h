#pragma once
// A typed record file: records of type T (IND, MAR, ...) over a RecordFile, with the file's keys
// kept in memory. T provides kLength, encode() and decode(), and for add_all encode(&buffer).
// Every operation reports failure through its result and error(); a failed get leaves the
// caller's buffer as it was.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "store/key_index.h"
#include "store/record_file.h"

namespace kledg {

template <class T>
class Table {
 public:
  // A key's value for a record (text_key or number_key of its key fields).
  using KeyFn = std::string (*)(const T&);

  explicit Table(std::string path, std::vector<KeyFn> key_fns = {}, int max_records = kMaxRecords)
      : file_(std::move(path), T::kLength, max_records),
        key_fns_(std::move(key_fns)),
        keys_(key_fns_.size()) {}

  RecordFile& file() { return file_; }
  const RecordFile& file() const { return file_; }
  const std::string& path() const { return file_.path(); }

  // Loads the file from disk and builds its keys.
  Status load(FileSystem& fs) {
    Status s = file_.load(fs);
    if (s.ok()) rebuild_keys();
    return s;
  }
  // An empty file, created on disk at the next commit (with create = false: once it has a
  // record).
  void start_new(bool create = true) {
    file_.start_new(create);
    rebuild_keys();
  }
  // The file as it was when `saved` was copied from file(), changes since then forgotten.
  void go_back_to(const RecordFile& saved) {
    file_ = saved;
    rebuild_keys();
    error_ = false;
  }

  int count() const { return file_.count(); }
  bool live(int n) const { return file_.live(n); }
  bool error() const { return error_; }

  // Reads record n; fails when n is 0, beyond the last record or removed.
  bool get(int n, T* rec) {
    error_ = !file_.live(n);
    if (!error_) *rec = T::decode(file_.bytes(n));
    return !error_;
  }
  // Record n, or a blank record when it cannot be read.
  T at(int n) const { return file_.live(n) ? T::decode(file_.bytes(n)) : T(); }

  // Appends; returns the new record number, or 0 when the file is full.
  int add(const T& rec) {
    int n = file_.append(rec.encode());
    error_ = n == 0;
    if (n != 0) index(rec, n);
    return n;
  }
  // Appends the records in order, numbered as add() one by one would number them, and leaves
  // the keys as those adds would; each key is built once at the end rather than at every
  // record. Returns how many were added: fewer than given when the file fills.
  int add_all(const std::vector<T>& recs) {
    const int first = file_.count() + 1;
    // append fails only at the file's limit, so what fits is known before the first one.
    const size_t fits = std::min(recs.size(), static_cast<size_t>(file_.max_records() + 1 - first));
    append_all(recs, fits);
    for (size_t k = 0; k < keys_.size(); ++k) build_key(k, recs, first, fits);
    error_ = fits < recs.size();
    return static_cast<int>(fits);
  }
  // Rewrites record n, which must exist (a removed record comes back).
  bool put(int n, const T& rec) {
    error_ = n < 1 || n > file_.count();
    if (error_) return false;
    if (file_.live(n)) unindex(T::decode(file_.bytes(n)), n);
    file_.put(n, rec.encode());
    index(rec, n);
    return true;
  }
  // Removes record n.
  bool remove(int n) {
    error_ = !file_.live(n);
    if (error_) return false;
    unindex(T::decode(file_.bytes(n)), n);
    file_.remove(n);
    return true;
  }
  // Drops the records after the first `count`. REQUIRES: 0 <= count <= count().
  void truncate(int count) {
    for (int n = count + 1; n <= file_.count(); ++n) {
      if (file_.live(n)) unindex(T::decode(file_.bytes(n)), n);
    }
    file_.truncate(count);
  }
  // Sets record n to exactly these bytes with this status (live or removed), appending blank
  // removed records up to n when the file is shorter: an earlier state comes back byte for byte.
  void restore(int n, bool removed, std::string_view bytes) {
    while (file_.count() < n) {
      file_.append(std::string_view());
      file_.remove(file_.count());
    }
    if (file_.live(n)) unindex(T::decode(file_.bytes(n)), n);
    file_.put(n, bytes);
    if (removed) {
      file_.remove(n);
    } else {
      index(T::decode(file_.bytes(n)), n);
    }
  }
  // Takes the last record away, as if it had never been added (RecordFile::drop_last).
  void drop_last() {
    int n = file_.count();
    if (n == 0) return;
    if (file_.live(n)) unindex(T::decode(file_.bytes(n)), n);
    file_.drop_last();
  }
  // Removes every record.
  void empty() {
    file_.empty();
    for (KeyIndex& k : keys_) k.clear();
    error_ = false;
  }

  // Keys: ordinals count from 1 in key order; equal values come in record-number order.
  int key_size(int key) const { return keys_[key].size(); }
  // Ordinal of the first entry whose value is >= the probe's; key_size + 1 when none.
  int key_lower_bound(int key, const T& probe) const {
    return keys_[key].lower_bound(key_fns_[key](probe));
  }
  int key_lower_bound_value(int key, const std::string& value) const {
    return keys_[key].lower_bound(value);
  }
  // The record number at an ordinal; 0 outside the key.
  int key_record(int key, int ordinal) const {
    if (ordinal < 1 || ordinal > keys_[key].size()) return 0;
    return keys_[key].at(ordinal).second;
  }
  const std::string& key_value_at(int key, int ordinal) const {
    return keys_[key].at(ordinal).first;
  }
  // The ordinal of live record n in the key; 0 when it is not there.
  int key_ordinal(int key, int n) const {
    if (!file_.live(n)) return 0;
    return keys_[key].ordinal(key_fns_[key](T::decode(file_.bytes(n))), n);
  }
  // The first record whose key value equals the probe's; 0 when there is none.
  int key_find(int key, const T& probe) {
    std::string value = key_fns_[key](probe);
    int ord = keys_[key].lower_bound(value);
    int n = 0;
    if (ord <= keys_[key].size() && keys_[key].at(ord).first == value)
      n = keys_[key].at(ord).second;
    error_ = n == 0;
    return n;
  }

 private:
  void index(const T& rec, int n) {
    for (size_t k = 0; k < keys_.size(); ++k) keys_[k].insert(key_fns_[k](rec), n);
  }
  void unindex(const T& rec, int n) {
    for (size_t k = 0; k < keys_.size(); ++k) keys_[k].erase(key_fns_[k](rec), n);
  }
  // Appends the first `count` records of recs, which fit.
  void append_all(const std::vector<T>& recs, size_t count) {
    file_.reserve(static_cast<int>(count));
    std::string bytes;  // every record is encoded into this one buffer
    for (size_t i = 0; i < count; ++i) {
      recs[i].encode(&bytes);
      file_.append(bytes);
    }
  }
  // Inserts into key k the first `count` records of recs, numbered from `first`.
  void build_key(size_t k, const std::vector<T>& recs, int first, size_t count) {
    std::vector<KeyIndex::Entry> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      entries.emplace_back(key_fns_[k](recs[i]), first + static_cast<int>(i));
    }
    keys_[k].insert_all(std::move(entries));
  }
  void rebuild_keys() {
    if (keys_.empty()) return;
    std::vector<std::vector<KeyIndex::Entry>> entries(keys_.size());
    for (auto& e : entries) e.reserve(file_.count());
    for (int n = 1; n <= file_.count(); ++n) {
      if (!file_.live(n)) continue;
      T rec = T::decode(file_.bytes(n));
      for (size_t k = 0; k < keys_.size(); ++k) entries[k].emplace_back(key_fns_[k](rec), n);
    }
    for (size_t k = 0; k < keys_.size(); ++k) keys_[k].assign(std::move(entries[k]));
  }

  RecordFile file_;
  std::vector<KeyFn> key_fns_;
  std::vector<KeyIndex> keys_;
  bool error_ = false;
};

}  // namespace kledg
