#include "gedcom/cp437_text.h"

#include <algorithm>
#include <optional>

#include "screen/cp437.h"

namespace kledg {

namespace {

constexpr char32_t kInvalid = 0xFFFD;
// Stands for "the last character cannot take an accent".
constexpr char32_t kNoBase = 0;

}  // namespace

Cp437Encoder::Cp437Encoder() {
  // Codes 1-31 and 127 are the PC's pictures, which the export writes for them; code 0 shows as
  // a blank and a blank is code 32.
  for (int code = 1; code < 256; ++code) {
    if (code >= 0x20 && code < 0x7F) continue;
    codes_.emplace_back(cp437_to_unicode(static_cast<uint8_t>(code)), static_cast<uint8_t>(code));
  }
  std::sort(codes_.begin(), codes_.end());
  for (int c = 0x20; c < 0x7F; ++c) latin_[c] = static_cast<uint8_t>(c);
  // Where two codes show the same character, the lower one is the one used.
  for (const auto& [c, code] : codes_) {
    if (c < latin_.size() && latin_[c] == 0) latin_[c] = code;
  }
}

uint8_t Cp437Encoder::code_of(char32_t c) const {
  if (c < latin_.size()) return latin_[c];
  auto it = std::lower_bound(codes_.begin(), codes_.end(), std::make_pair(c, uint8_t{0}));
  return (it != codes_.end() && it->first == c) ? it->second : 0;
}

std::string Cp437Encoder::convert(std::string_view utf8, std::vector<Replacement>* lost) const {
  std::string out;
  convert(utf8, &out, lost);
  return out;
}

void Cp437Encoder::convert(std::string_view utf8, std::string* out,
                           std::vector<Replacement>* lost) const {
  // Every character gives at most one byte, so the text is written into room of its size.
  out->resize(utf8.size());
  char* to = out->data();
  size_t n = 0;
  char32_t base = kNoBase;  // the character that an accent would join, as it was written
  size_t pos = 0;
  while (pos < utf8.size()) {
    unsigned char b = static_cast<unsigned char>(utf8[pos]);
    if (b >= 0x20 && b < 0x7F) {  // the common case
      to[n++] = static_cast<char>(b);
      base = b;
      ++pos;
      continue;
    }
    std::optional<char32_t> decoded = next_utf8(utf8, &pos);
    char32_t c = decoded ? *decoded : kInvalid;
    if (!decoded) ++pos;
    if (is_combining_mark(c)) {
      uint8_t joined = base == kNoBase ? 0 : cp437_composed(base, c);
      if (joined != 0) {
        to[n - 1] = static_cast<char>(joined);
      } else {
        lost->push_back(Replacement{c, ""});
      }
      base = kNoBase;
      continue;
    }
    if (uint8_t code = code_of(c); code != 0 && c != kInvalid) {
      to[n++] = static_cast<char>(code);
      base = c;
      continue;
    }
    uint8_t stand_in = c == '\t' ? ' ' : cp437_stand_in(c);
    if (stand_in == 0) stand_in = '?';
    to[n++] = static_cast<char>(stand_in);
    lost->push_back(Replacement{c, std::string(1, static_cast<char>(stand_in))});
    base = kNoBase;
  }
  out->resize(n);
}

}  // namespace kledg
