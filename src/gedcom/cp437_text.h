#pragma once
// Unicode text into code page 437, the character set of stored text, losing as little as it can:
// a letter and a combining accent become the one code page 437 letter when there is one, and a
// character the code page lacks becomes its base letter without the accent, else "?".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/cp437_letters.h"

namespace kledg {

// A character that did not come through as itself, and what took its place ("" when dropped).
struct Replacement {
  char32_t from = 0;
  std::string to;  // code page 437
  bool operator==(const Replacement&) const = default;
};

class Cp437Encoder {
 public:
  Cp437Encoder();
  // Converts UTF-8 text; every character that does not come through as itself is appended to
  // *lost. Invalid UTF-8 bytes become "?".
  std::string convert(std::string_view utf8, std::vector<Replacement>* lost) const;
  // The same into *out, whose room is reused: the import converts value after value.
  void convert(std::string_view utf8, std::string* out, std::vector<Replacement>* lost) const;

 private:
  // The code of a character the code page has; 0 when it lacks it.
  uint8_t code_of(char32_t c) const;

  std::vector<std::pair<char32_t, uint8_t>> codes_;  // by character, for the codes 128-255
  // The codes of the characters below U+0100, the accented letters most names hold, looked up
  // directly; 0 where the code page lacks one.
  std::array<uint8_t, 256> latin_{};
};

}  // namespace kledg
