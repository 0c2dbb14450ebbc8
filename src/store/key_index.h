#pragma once
// An in-memory key over one record file: entries (key value, record number) in ascending order,
// equal values ordered by record number, with ordinal positions. Keys are rebuilt when a file is
// loaded and updated by every add, put and remove, so they never go stale.
//
// The entries live in sorted blocks of a few hundred: a lookup is a binary search, an insert
// moves at most one block, and building from a whole file is one sort. Many new entries at once
// go in with one sort and one merge, not an insert each. The bulk sort orders small fixed items
// (a value's first 16 bytes as two integers, its size, the record number, an index) and reads
// the values themselves only where longer values share those bytes.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kledg {

class KeyIndex {
 public:
  using Entry = std::pair<std::string, int>;  // key value, record number

  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  // Replaces the contents with these entries, given in any order.
  void assign(std::vector<Entry> entries);
  void insert(const std::string& value, int n);
  // Inserts these entries, given in any order: the same key as inserting them one by one.
  void insert_all(std::vector<Entry> entries);
  void erase(const std::string& value, int n);
  int size() const { return size_; }

  // Ordinal (1-based) of the first entry whose value is >= value; size()+1 when none.
  int lower_bound(const std::string& value) const;
  // Ordinal of the entry (value, n); 0 when it is not in the key.
  int ordinal(const std::string& value, int n) const;
  // The entry at an ordinal. REQUIRES: 1 <= ordinal <= size().
  const Entry& at(int ordinal) const;

 private:
  // The first block whose last entry is >= e, or the last block.
  size_t block_for(const Entry& e) const;
  // Ordinal of the first entry >= e.
  int first_at_or_after(const Entry& e) const;

  std::vector<std::vector<Entry>> blocks_;
  int size_ = 0;
};

// Key values. Text keys ignore trailing blanks, fold letters to upper case and accented letters
// to their base letter, so typing smi finds SMITH and É finds EMILE and ÉMILE, and the caret that
// ends a surname sorts first, so SMITH^ comes before SMITHSON^; number keys sort by value.
std::string text_key(std::string_view text);
std::string number_key(int value);

}  // namespace kledg
