/*
 * Maps texts to numbers in a hash table with linear probing. Adding and finding both reduce a text
 * to its first eight bytes and a hash, then walk from the hash's slot to the one holding the text
 * or to the first free one. No entry is ever removed, so a free slot proves the text absent.
 */
#include "gedcom/view_index.h"

#include <algorithm>
#include <cstring>

namespace kledg {

namespace {

// Keeps the size a power of two, so that size - 1 works as a mask: 8 texts get 16 slots, 9 get 32.
size_t slots_for(size_t texts) {
  size_t size = 16;
  while (size < 2 * texts) size *= 2;
  return size;
}

// The bits of x spread over every bit of the result (the finaliser of splitmix64).
uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  return x;
}

}  // namespace

ViewIndex::ViewIndex(size_t expected)
    : slots_(slots_for(expected)), long_texts_(slots_for(expected)) {}

uint64_t ViewIndex::head_of(std::string_view text) {
  uint64_t head = 0;
  if (text.size() >= kShort) {
    std::memcpy(&head, text.data(), kShort);
  } else {
    // Byte by byte: cheaper than a copy of unknown length for the few bytes of an identifier.
    for (size_t i = 0; i < text.size(); ++i) {
      head |= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    }
  }
  return head;
}

uint64_t ViewIndex::hash_of(uint64_t head, size_t size, const char* bytes) {
  // The size goes in because heads are zero-padded: a text ending in zero bytes can share its head
  // with a shorter one.
  uint64_t h = head ^ (size * 0x9E3779B97F4A7C15ull);
  for (size_t at = kShort; at < size; at += kShort) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + at, std::min(size - at, kShort));
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
  }
  return mix(h);
}

bool ViewIndex::holds(size_t i, std::string_view text, uint16_t check, uint64_t head) const {
  const Slot& slot = slots_[i];
  if (slot.check != check || slot.head != head) return false;
  // Sizes from 65535 up look alike here; the full lengths are compared below.
  if (slot.size != std::min(text.size(), kSizeCap)) return false;
  if (text.size() <= kShort) return true;
  const std::string_view held = long_texts_[i];
  return held.size() == text.size() &&
         std::memcmp(held.data() + kShort, text.data() + kShort, text.size() - kShort) == 0;
}

size_t ViewIndex::slot_of(std::string_view text, uint64_t hash, uint64_t head) const {
  const size_t mask = slots_.size() - 1;
  const uint16_t check = static_cast<uint16_t>(hash >> 48);
  // The walk ends because add() keeps at least half the slots free.
  size_t i = hash & mask;
  while (slots_[i].number >= 0 && !holds(i, text, check, head)) i = (i + 1) & mask;
  return i;
}

void ViewIndex::grow() {
  std::vector<Slot> old(slots_for(2 * used_));
  std::vector<std::string_view> old_long(old.size());
  old.swap(slots_);
  old_long.swap(long_texts_);
  const size_t mask = slots_.size() - 1;
  for (size_t i = 0; i < old.size(); ++i) {
    const Slot& s = old[i];
    if (s.number < 0) continue;
    // The texts differ, so each goes into the first free slot from its hash.
    const std::string_view text = old_long[i];
    // A short text has no view in old_long, so its size comes from the slot; a long one's comes
    // from the view, as the slot's may be capped.
    size_t at = (s.size > kShort ? hash_of(s.head, text.size(), text.data())
                                 : hash_of(s.head, s.size, nullptr)) &
                mask;
    while (slots_[at].number >= 0) at = (at + 1) & mask;
    slots_[at] = s;
    long_texts_[at] = text;
  }
}

bool ViewIndex::add(std::string_view text, int number) {
  // Growing moves the slots, so it must come before slot_of().
  if (2 * (used_ + 1) > slots_.size()) grow();
  const uint64_t head = head_of(text);
  const uint64_t hash = hash_of(head, text.size(), text.data());
  const size_t at = slot_of(text, hash, head);
  Slot& slot = slots_[at];
  // A repeated text keeps its first number. Numbers must not be negative, or their slot would read
  // as free.
  if (slot.number >= 0) return false;
  slot = Slot{head, number, static_cast<uint16_t>(hash >> 48),
              static_cast<uint16_t>(std::min(text.size(), kSizeCap))};
  if (text.size() > kShort) long_texts_[at] = text;
  ++used_;
  return true;
}

int ViewIndex::find(std::string_view text) const {
  const uint64_t head = head_of(text);
  return slots_[slot_of(text, hash_of(head, text.size(), text.data()), head)].number;
}

}  // namespace kledg
