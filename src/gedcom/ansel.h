#pragma once
// ANSEL with GEDCOM's additions: the character set many genealogy files declare with CHAR ANSEL.
// Bytes below 0x80 are ASCII; above them are spacing characters and combining marks, and a
// combining mark comes BEFORE the letter it belongs to (in Unicode it comes after).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kledg {

// One defined byte from 0x80 up.
struct AnselChar {
  uint8_t byte;
  char32_t unicode;
  bool combining;  // a mark that belongs to the next character
};

// The defined bytes in ascending order.
std::span<const AnselChar> ansel_table();

// Decodes ANSEL text to UTF-8, putting each combining mark after the character that follows it.
// An undefined byte becomes U+FFFD, counted in *undefined. Marks left before a line end or the
// end of the text stay where they are.
std::string ansel_to_utf8(std::string_view bytes, int* undefined);

}  // namespace kledg
