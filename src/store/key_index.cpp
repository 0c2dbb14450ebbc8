#include "store/key_index.h"

#include <algorithm>

namespace kledg {

namespace {
constexpr size_t kBlockSize = 256;  // entries per block when built; a block splits at twice that
}  // namespace

void KeyIndex::build(std::vector<Entry> sorted) {
  blocks_.clear();
  size_ = static_cast<int>(sorted.size());
  blocks_.reserve((sorted.size() + kBlockSize - 1) / kBlockSize);
  for (size_t at = 0; at < sorted.size(); at += kBlockSize) {
    size_t end = std::min(sorted.size(), at + kBlockSize);
    blocks_.emplace_back(std::make_move_iterator(sorted.begin() + at),
                         std::make_move_iterator(sorted.begin() + end));
  }
}

void KeyIndex::assign(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end());
  build(std::move(entries));
}

void KeyIndex::insert_all(std::vector<Entry> entries) {
  if (entries.empty()) return;
  std::sort(entries.begin(), entries.end());
  if (blocks_.empty()) {
    build(std::move(entries));
    return;
  }
  // Both are in order, so one pass merges them into the order single inserts would give.
  std::vector<Entry> merged;
  merged.reserve(static_cast<size_t>(size_) + entries.size());
  auto next = entries.begin();
  for (std::vector<Entry>& block : blocks_) {
    for (Entry& e : block) {
      while (next != entries.end() && *next < e) merged.push_back(std::move(*next++));
      merged.push_back(std::move(e));
    }
  }
  merged.insert(merged.end(), std::make_move_iterator(next),
                std::make_move_iterator(entries.end()));
  build(std::move(merged));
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
  for (char& c : k) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The caret ends a surname: it sorts before every character a name can hold, so SMITH's
    // family comes before SMITHSON's.
    if (c == '^') c = '\x01';
  }
  return k;
}

std::string number_key(int value) {
  // Biased big-endian, so byte order is numeric order for every 16-bit value.
  unsigned v = static_cast<unsigned>(value + 32768) & 0xFFFFu;
  return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

}  // namespace kledg
