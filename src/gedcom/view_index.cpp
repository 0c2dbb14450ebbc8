#include "gedcom/view_index.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace kledg {

namespace {

size_t slots_for(size_t texts) {
  size_t size = 16;
  while (size < 2 * texts) size *= 2;
  return size;
}

size_t hash_of(std::string_view text) {
  return std::hash<std::string_view>()(text);
}

}  // namespace

ViewIndex::ViewIndex(size_t expected) : slots_(slots_for(expected)) {}

uint64_t ViewIndex::head_of(std::string_view text) {
  uint64_t head = 0;
  // An empty view may have no bytes at all behind it.
  if (!text.empty()) std::memcpy(&head, text.data(), std::min(text.size(), kShort));
  return head;
}

bool ViewIndex::holds(const Slot& slot, std::string_view text, size_t hash, uint64_t head) {
  if (slot.hash != hash || slot.size != text.size() || slot.head != head) return false;
  return text.size() <= kShort || std::memcmp(slot.data, text.data(), text.size()) == 0;
}

size_t ViewIndex::slot_of(std::string_view text, size_t hash, uint64_t head) const {
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i].number >= 0 && !holds(slots_[i], text, hash, head)) i = (i + 1) & mask;
  return i;
}

void ViewIndex::grow() {
  std::vector<Slot> old(slots_for(2 * used_));
  old.swap(slots_);
  for (const Slot& s : old) {
    if (s.number >= 0) slots_[slot_of(std::string_view(s.data, s.size), s.hash, s.head)] = s;
  }
}

bool ViewIndex::add(std::string_view text, int number) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  const size_t hash = hash_of(text);
  const uint64_t head = head_of(text);
  Slot& slot = slots_[slot_of(text, hash, head)];
  if (slot.number >= 0) return false;
  slot = Slot{text.data(), static_cast<uint32_t>(text.size()), number, hash, head};
  ++used_;
  return true;
}

int ViewIndex::find(std::string_view text) const {
  return slots_[slot_of(text, hash_of(text), head_of(text))].number;
}

}  // namespace kledg
