/*
 * Maps the bytes of code page 437 to Unicode glyphs and back, and encodes and decodes UTF-8 by
 * hand. Codes 32-126 equal ASCII, so the tables cover only 0-31 and 128-255, with 127 kept apart.
 * cp437_to_utf8 sends each byte through the forward lookup and then the encoder; utf8_to_cp437
 * runs the decoder and then the reverse lookup, and stops at the first character either one
 * refuses. No state is kept between calls.
 */
#include "screen/cp437.h"

#include <array>

namespace kledg {
namespace {

// Glyphs of codes 0-31: code 0 shows as a blank, the rest as the PC's pictures.
constexpr std::array<char32_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Glyphs of codes 128-255.
constexpr std::array<char32_t, 128> kHigh = {
    // 128
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5,
    // 144
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192,
    // 160
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 176
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510,
    // 192
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567,
    // 208
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588,
    0x2584, 0x258C, 0x2590, 0x2580,
    // 224
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229,
    // 240
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr char32_t kHouse = 0x2302;  // code 127

}  // namespace

char32_t cp437_to_unicode(uint8_t code) {
  if (code < 32) return kLow[code];
  // Tested before the ASCII range below, which would otherwise return 127 as the control character
  // 0x7F.
  if (code == 127) return kHouse;
  if (code < 128) return code;
  // The table starts at code 128: code 196 reads entry 68, 0x2500, the horizontal line.
  return kHigh[code - 128];
}

std::optional<uint8_t> unicode_to_cp437(char32_t c) {
  // The range stops short of 0x7F: code 127 belongs to the house glyph, so the control character
  // 0x7F finds no code.
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  if (c == kHouse) return 127;
  for (int i = 0; i < 128; ++i) {
    if (kHigh[i] == c) return static_cast<uint8_t>(128 + i);
  }
  // Code 0 also shows as a blank; typing a blank means code 32, found above.
  for (int i = 1; i < 32; ++i) {
    if (kLow[i] == c) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

// The lead byte tells the length and each later byte carries six bits: 0x2500 becomes E2 94 80. No
// glyph in the tables reaches 0x10000, so a code page byte takes at most three bytes.
void append_utf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::optional<char32_t> next_utf8(std::string_view s, size_t* pos) {
  size_t i = *pos;
  if (i >= s.size()) return std::nullopt;
  uint8_t b = static_cast<uint8_t>(s[i]);
  int extra = 0;
  char32_t c = 0;
  // The smallest value that needs a sequence of this length. C0 80 decodes to 0, below 0x80, and
  // is refused after the loop.
  char32_t min = 0;
  if (b < 0x80) {
    *pos = i + 1;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
    min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
    min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
    min = 0x10000;
  } else {
    // A continuation byte (80-BF) cannot start a character, and F8-FF start none.
    return std::nullopt;
  }
  // The last continuation byte is at i + extra, so a sequence cut off by the end of s is refused
  // before the loop reads past it.
  if (i + extra >= s.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    uint8_t cont = static_cast<uint8_t>(s[i + k]);
    if ((cont & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (cont & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  *pos = i + extra + 1;
  return c;
}

std::string cp437_to_utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char ch : cp437) append_utf8(cp437_to_unicode(static_cast<uint8_t>(ch)), &out);
  return out;
}

bool utf8_to_cp437(std::string_view utf8, std::string* out) {
  // Cleared before the input is read, so utf8 must not be a view of *out itself.
  out->clear();
  size_t pos = 0;
  while (pos < utf8.size()) {
    // Each success moves pos on by at least one byte, which ends the loop; a failure leaves pos
    // where it was, so it must return.
    std::optional<char32_t> c = next_utf8(utf8, &pos);
    if (!c) return false;
    std::optional<uint8_t> code = unicode_to_cp437(*c);
    if (!code) return false;
    out->push_back(static_cast<char>(*code));
  }
  return true;
}

uint8_t cp437_upper(uint8_t code) {
  if (code >= 'a' && code <= 'z') return static_cast<uint8_t>(code - 'a' + 'A');
  switch (code) {
    case 0x81:
      return 0x9A;  // ü
    case 0x82:
      return 0x90;  // é
    case 0x84:
      return 0x8E;  // ä
    case 0x86:
      return 0x8F;  // å
    case 0x87:
      return 0x80;  // ç
    case 0x91:
      return 0x92;  // æ
    case 0x94:
      return 0x99;  // ö
    case 0xA4:
      return 0xA5;  // ñ
    default:
      // Letters whose capital the code page lacks stay as they are, such as 0x85 (à).
      return code;
  }
}

}  // namespace kledg
