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
  // A short text (an identifier) is compared in the slot itself: the texts lie all over the
  // model, and reaching one costs more than the lookup.
  static constexpr size_t kShort = 8;
  struct Slot {
    const char* data = nullptr;
    uint32_t size = 0;
    int number = -1;  // -1 for a free slot
    size_t hash = 0;
    uint64_t head = 0;  // the first kShort bytes, zero-padded
  };
  static uint64_t head_of(std::string_view text);
  static bool holds(const Slot& slot, std::string_view text, size_t hash, uint64_t head);
  // The slot holding text, or the free one where it would go.
  size_t slot_of(std::string_view text, size_t hash, uint64_t head) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two of them
  size_t used_ = 0;
};

}  // namespace kledg
