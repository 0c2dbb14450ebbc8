#include "gedcom/view_index.h"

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

size_t ViewIndex::slot_of(std::string_view text, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i].number >= 0 && !(slots_[i].hash == hash && slots_[i].text == text)) {
    i = (i + 1) & mask;
  }
  return i;
}

void ViewIndex::grow() {
  std::vector<Slot> old(slots_for(2 * used_));
  old.swap(slots_);
  for (const Slot& s : old) {
    if (s.number >= 0) slots_[slot_of(s.text, s.hash)] = s;
  }
}

bool ViewIndex::add(std::string_view text, int number) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  size_t hash = hash_of(text);
  Slot& slot = slots_[slot_of(text, hash)];
  if (slot.number >= 0) return false;
  slot = Slot{text, hash, number};
  ++used_;
  return true;
}

int ViewIndex::find(std::string_view text) const {
  return slots_[slot_of(text, hash_of(text))].number;
}

}  // namespace kledg
