#include "store/key_index.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "store/cp437_letters.h"

namespace kledg {

namespace {
constexpr size_t kBlockSize = 256;  // entries per block when built; a block splits at twice that
constexpr size_t kPrefixBytes = 16;

// One entry as the bulk sort sees it. The sort moves these small items rather than strings, and
// most comparisons are settled by the value's first 16 bytes, held as two integers, and its
// size: a value of at most 16 bytes is wholly told by them.
struct SortItem {
  uint64_t high;  // the value's bytes 0-7 and 8-15, big-endian and zero padded, so integer
  uint64_t low;   // order is byte order (unsigned, as std::string compares)
  // The value's size, kPrefixBytes + 1 for any longer one. Of two values with one prefix the
  // shorter is the start of the longer, so this orders them too, up to the longer values.
  uint32_t size;
  int n;        // the record number, which orders equal values
  uint32_t at;  // where the entry is in the vector being sorted
};
constexpr uint32_t kLongValue = kPrefixBytes + 1;
// A bulk sort of at least this many entries groups them by their first two bytes first.
constexpr size_t kGroupedSortFrom = 4096;
constexpr size_t kGroups = 1 << 16;

uint64_t big_endian(const unsigned char* bytes) {
  uint64_t p = 0;
  for (int i = 0; i < 8; ++i) p = p << 8 | bytes[i];
  return p;
}

SortItem item_of(const KeyIndex::Entry& e, size_t at) {
  unsigned char bytes[kPrefixBytes] = {};
  std::memcpy(bytes, e.first.data(), std::min(e.first.size(), kPrefixBytes));
  const auto size = static_cast<uint32_t>(std::min<size_t>(e.first.size(), kLongValue));
  return {big_endian(bytes), big_endian(bytes + 8), size, e.second, static_cast<uint32_t>(at)};
}

bool same_prefix(const SortItem& a, const SortItem& b) {
  return a.high == b.high && a.low == b.low && a.size == b.size;
}

bool prefix_less(const SortItem& a, const SortItem& b) {
  if (a.high != b.high) return a.high < b.high;
  if (a.low != b.low) return a.low < b.low;
  if (a.size != b.size) return a.size < b.size;
  return a.n < b.n;
}

// True when the values of these items are all the same, so their record order is their order.
bool all_equal(const std::vector<KeyIndex::Entry>& entries, std::vector<SortItem>::iterator first,
               std::vector<SortItem>::iterator last) {
  const std::string& value = entries[first->at].first;
  for (auto it = first + 1; it != last; ++it) {
    if (entries[it->at].first != value) return false;
  }
  return true;
}

// Sorts the items by prefix_less. A large sort first places them by their value's first two
// bytes (one counting pass, without a comparison), then sorts each such group on its own: far
// fewer comparisons, and a number key's groups are its values.
void sort_items(std::vector<SortItem>& items) {
  // A lambda rather than the function's address, so the comparison is inlined.
  auto less = [](const SortItem& a, const SortItem& b) { return prefix_less(a, b); };
  if (items.size() < kGroupedSortFrom) {
    std::sort(items.begin(), items.end(), less);
    return;
  }
  auto group = [](const SortItem& item) { return static_cast<size_t>(item.high >> 48); };
  std::vector<uint32_t> start(kGroups + 1, 0);  // group g is [start[g], start[g + 1])
  for (const SortItem& item : items) ++start[group(item) + 1];
  for (size_t g = 1; g <= kGroups; ++g) start[g] += start[g - 1];
  std::vector<uint32_t> next(start.begin(), start.end() - 1);
  std::vector<SortItem> grouped(items.size());
  for (const SortItem& item : items) grouped[next[group(item)]++] = item;
  for (size_t g = 0; g < kGroups; ++g) {
    if (start[g + 1] - start[g] > 1) {
      std::sort(grouped.begin() + start[g], grouped.begin() + start[g + 1], less);
    }
  }
  items.swap(grouped);
}

// The order of the entries by value, then record number, as indexes into them. One sort by
// prefix and size puts the values in order but for the longer ones sharing a prefix; each such
// run that holds different values is then sorted by the whole value.
std::vector<uint32_t> sorted_order(const std::vector<KeyIndex::Entry>& entries) {
  std::vector<SortItem> items(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) items[i] = item_of(entries[i], i);
  sort_items(items);
  auto value_less = [&entries](const SortItem& a, const SortItem& b) {
    int c = entries[a.at].first.compare(entries[b.at].first);
    return c != 0 ? c < 0 : a.n < b.n;
  };
  for (auto run = items.begin(); run != items.end();) {
    auto end = run + 1;
    while (end != items.end() && same_prefix(*end, *run)) ++end;
    if (run->size == kLongValue && end - run > 1 && !all_equal(entries, run, end)) {
      std::sort(run, end, value_less);
    }
    run = end;
  }
  std::vector<uint32_t> order(items.size());
  for (size_t i = 0; i < items.size(); ++i) order[i] = items[i].at;
  return order;
}

// Value, then record number: the order of the entries (std::pair's, with one string compare).
bool entry_less(const KeyIndex::Entry& a, const KeyIndex::Entry& b) {
  int c = a.first.compare(b.first);
  return c != 0 ? c < 0 : a.second < b.second;
}

// Builds blocks from entries given in key order, kBlockSize to a block.
class BlockBuilder {
 public:
  explicit BlockBuilder(size_t total) { blocks_.reserve((total + kBlockSize - 1) / kBlockSize); }
  void add(KeyIndex::Entry&& e) {
    if (blocks_.empty() || blocks_.back().size() == kBlockSize) {
      blocks_.emplace_back();
      blocks_.back().reserve(kBlockSize);
    }
    blocks_.back().push_back(std::move(e));
  }
  std::vector<std::vector<KeyIndex::Entry>> take() { return std::move(blocks_); }

 private:
  std::vector<std::vector<KeyIndex::Entry>> blocks_;
};

// A character of a text key: letters in upper case, an accented letter as its base letter (so
// ÉMILE sorts among the E names, as a genealogist looks for it), the caret as \x01.
char key_char(char c) {
  if (uint8_t base = cp437_base_letter(static_cast<uint8_t>(c)); base != 0) {
    c = static_cast<char>(base);
  }
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  // The caret ends a surname: it sorts before every character a name can hold, so SMITH's
  // family comes before SMITHSON's.
  if (c == '^') return '\x01';
  return c;
}

// key_char of every byte, looked up rather than worked out: a bulk add makes the key of every
// name in the file.
struct KeyChars {
  KeyChars() {
    for (int b = 0; b < 256; ++b) of[b] = key_char(static_cast<char>(b));
  }
  char of[256];
};

}  // namespace

void KeyIndex::assign(std::vector<Entry> entries) {
  clear();
  insert_all(std::move(entries));
}

void KeyIndex::insert_all(std::vector<Entry> entries) {
  if (entries.empty()) return;
  std::vector<uint32_t> order = sorted_order(entries);
  // Both are in order, so one pass merges them into the order single inserts would give, and
  // each entry moves once, into its new block.
  BlockBuilder merged(static_cast<size_t>(size_) + entries.size());
  auto next = order.begin();
  for (std::vector<Entry>& block : blocks_) {
    for (Entry& e : block) {
      while (next != order.end() && entry_less(entries[*next], e)) {
        merged.add(std::move(entries[*next++]));
      }
      merged.add(std::move(e));
    }
  }
  for (; next != order.end(); ++next) merged.add(std::move(entries[*next]));
  blocks_ = merged.take();
  size_ += static_cast<int>(entries.size());
}

size_t KeyIndex::block_for(const Entry& e) const {
  auto it =
      std::lower_bound(blocks_.begin(), blocks_.end(), e,
                       [](const std::vector<Entry>& b, const Entry& v) { return b.back() < v; });
  if (it == blocks_.end()) return blocks_.size() - 1;
  return static_cast<size_t>(it - blocks_.begin());
}

void KeyIndex::insert(const std::string& value, int n) {
  Entry e(value, n);
  ++size_;
  if (blocks_.empty()) {
    blocks_.push_back({std::move(e)});
    return;
  }
  size_t b = block_for(e);
  std::vector<Entry>& block = blocks_[b];
  block.insert(std::lower_bound(block.begin(), block.end(), e), std::move(e));
  if (block.size() >= 2 * kBlockSize) {
    std::vector<Entry> upper(std::make_move_iterator(block.begin() + kBlockSize),
                             std::make_move_iterator(block.end()));
    block.resize(kBlockSize);
    blocks_.insert(blocks_.begin() + b + 1, std::move(upper));
  }
}

void KeyIndex::erase(const std::string& value, int n) {
  if (blocks_.empty()) return;
  Entry e(value, n);
  size_t b = block_for(e);
  std::vector<Entry>& block = blocks_[b];
  auto it = std::lower_bound(block.begin(), block.end(), e);
  if (it == block.end() || *it != e) return;
  block.erase(it);
  --size_;
  if (block.empty()) blocks_.erase(blocks_.begin() + b);
}

int KeyIndex::first_at_or_after(const Entry& e) const {
  if (blocks_.empty()) return 1;
  size_t b = block_for(e);
  int before = 0;
  for (size_t i = 0; i < b; ++i) before += static_cast<int>(blocks_[i].size());
  const std::vector<Entry>& block = blocks_[b];
  auto it = std::lower_bound(block.begin(), block.end(), e);
  return before + static_cast<int>(it - block.begin()) + 1;
}

int KeyIndex::lower_bound(const std::string& value) const {
  return first_at_or_after(Entry(value, 0));
}

int KeyIndex::ordinal(const std::string& value, int n) const {
  int ord = first_at_or_after(Entry(value, n));
  if (ord > size_ || at(ord) != Entry(value, n)) return 0;
  return ord;
}

const KeyIndex::Entry& KeyIndex::at(int ordinal) const {
  int i = ordinal - 1;
  for (const std::vector<Entry>& block : blocks_) {
    if (i < static_cast<int>(block.size())) return block[i];
    i -= static_cast<int>(block.size());
  }
  return blocks_.back().back();  // unreachable when the ordinal is in range
}

std::string text_key(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  std::string k(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
  static const KeyChars chars;
  for (char& c : k) c = chars.of[static_cast<unsigned char>(c)];
  return k;
}

std::string number_key(int value) {
  // Biased big-endian, so byte order is numeric order for every 16-bit value.
  unsigned v = static_cast<unsigned>(value + 32768) & 0xFFFFu;
  return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

}  // namespace kledg
