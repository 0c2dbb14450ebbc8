#pragma once
// Numbers found by text, for the import's many lookups by identifier or value. The texts are
// views the caller keeps in place while the index lives; the slots are one array (open
// addressing, at most half full), so adding costs no allocation per text.

#include <cstddef>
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
  struct Slot {
    std::string_view text;
    size_t hash = 0;
    int number = -1;  // -1 for a free slot
  };
  // The slot holding text, or the free one where it would go.
  size_t slot_of(std::string_view text, size_t hash) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two of them
  size_t used_ = 0;
};

}  // namespace kledg
