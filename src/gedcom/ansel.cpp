/*
 * Decodes ANSEL bytes to UTF-8 in one pass. Bytes from 0x80 up are looked up in an array built
 * from the table, whose gaps stay U+FFFD; combining marks wait in a queue until the next character
 * is written, then follow it in their original order.
 */
#include "gedcom/ansel.h"

#include <array>

#include "screen/cp437.h"

namespace kledg {

namespace {

constexpr char32_t kUndefined = 0xFFFD;

struct Decoded {
  char32_t unicode = kUndefined;
  bool combining = false;
};

// Bytes 0x80-0xFF by their value less 0x80.
std::array<Decoded, 128> high_half() {
  std::array<Decoded, 128> out{};
  for (const AnselChar& c : ansel_table()) out[c.byte - 0x80] = Decoded{c.unicode, c.combining};
  return out;
}

bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

std::string ansel_to_utf8(std::string_view bytes, int* undefined) {
  const std::array<Decoded, 128> high = high_half();
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::u32string marks;  // combining marks waiting for their letter
  auto flush_marks = [&] {
    for (char32_t m : marks) append_utf8(m, &out);
    marks.clear();
  };
  for (char ch : bytes) {
    uint8_t b = static_cast<uint8_t>(ch);
    if (b < 0x80) {
      // Flushing first keeps waiting marks on their own line; otherwise they would follow the line
      // end.
      if (is_line_end(ch)) flush_marks();
      out.push_back(ch);
      flush_marks();
      continue;
    }
    const Decoded& d = high[b - 0x80];
    // Only added to, so the caller sets the starting count.
    if (d.unicode == kUndefined) ++*undefined;
    if (d.combining) {
      marks.push_back(d.unicode);
      continue;
    }
    append_utf8(d.unicode, &out);
    flush_marks();
  }
  flush_marks();
  return out;
}

}  // namespace kledg
