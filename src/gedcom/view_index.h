#pragma once
// Numbers found by text, for the import's many lookups by identifier or value. The texts are
// views the caller keeps in place while the index lives; the slots are one array (open
// addressing, at most half full), so adding costs no allocation per text.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kledg {

class ViewIndex {
 public:
  // Room for this many texts before the array grows.
  explicit ViewIndex(size_t expected = 0);
  // Adds text with its number; false, and nothing changed, when text is there already.
  bool add(std::string_view text, int number);
  // The number added with text; -1 when none.
  int find(std::string_view text) const;

 private:
  // A text's first kShort bytes are kept in its slot, so a short text (an identifier, mostly
  // a few characters) is compared without reaching it: the texts lie all over the model, and
  // reaching one costs more than the lookup. Four slots share a cache line.
  static constexpr size_t kShort = 8;
  struct Slot {
    uint64_t head = 0;    // the first kShort bytes, zero-padded
    int32_t number = -1;  // -1 for a free slot
    uint16_t check = 0;   // hash bits the slot's position does not use
    uint16_t size = 0;    // the text's size, at most kSizeCap
  };
  static_assert(sizeof(Slot) == 16);
  static constexpr size_t kSizeCap = 0xFFFF;
  static uint64_t head_of(std::string_view text);
  // The hash of a text of this size and head; a longer text's bytes past the head are read
  // too, a short one's not at all.
  static uint64_t hash_of(uint64_t head, size_t size, const char* bytes);
  bool holds(size_t i, std::string_view text, uint16_t check, uint64_t head) const;
  // The slot holding text, or the free one where it would go.
  size_t slot_of(std::string_view text, uint64_t hash, uint64_t head) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two of them
  // The whole texts longer than kShort, beside their slots: read only when slot and head agree.
  std::vector<std::string_view> long_texts_;
  size_t used_ = 0;
};

}  // namespace kledg
