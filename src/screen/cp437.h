#pragma once
// Code page 437, the character set of stored text, and its conversion to and from Unicode.
// Every one of the 256 codes has a visible glyph, so no byte of data is ever a control
// character on the terminal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kledg {

// Box-drawing codes: single lines.
inline constexpr uint8_t kBoxH = 0xC4;         // ─
inline constexpr uint8_t kBoxV = 0xB3;         // │
inline constexpr uint8_t kBoxTopLeft = 0xDA;   // ┌
inline constexpr uint8_t kBoxTopRight = 0xBF;  // ┐
inline constexpr uint8_t kBoxBotLeft = 0xC0;   // └
inline constexpr uint8_t kBoxBotRight = 0xD9;  // ┘
inline constexpr uint8_t kBoxTeeLeft = 0xC3;   // ├ (a line joining from the left side)
inline constexpr uint8_t kBoxTeeRight = 0xB4;  // ┤
inline constexpr uint8_t kBoxTeeDown = 0xC2;   // ┬
inline constexpr uint8_t kBoxTeeUp = 0xC1;     // ┴
inline constexpr uint8_t kBoxCross = 0xC5;     // ┼
// Box-drawing codes: double lines.
inline constexpr uint8_t kBox2H = 0xCD;         // ═
inline constexpr uint8_t kBox2V = 0xBA;         // ║
inline constexpr uint8_t kBox2TopLeft = 0xC9;   // ╔
inline constexpr uint8_t kBox2TopRight = 0xBB;  // ╗
inline constexpr uint8_t kBox2BotLeft = 0xC8;   // ╚
inline constexpr uint8_t kBox2BotRight = 0xBC;  // ╝
inline constexpr uint8_t kBox2TeeLeft = 0xCC;   // ╠
inline constexpr uint8_t kBox2TeeRight = 0xB9;  // ╣
// Double vertical sides with a single horizontal line between them.
inline constexpr uint8_t kBox21TeeLeft = 0xC7;   // ╟
inline constexpr uint8_t kBox21TeeRight = 0xB6;  // ╢
// Blocks and shades.
inline constexpr uint8_t kBlockFull = 0xDB;    // █
inline constexpr uint8_t kShadeLight = 0xB0;   // ░
inline constexpr uint8_t kShadeMedium = 0xB1;  // ▒

// The Unicode glyph of a code: 0 is a blank, 1-31 and 127 the PC glyphs, 255 no-break space.
char32_t cp437_to_unicode(uint8_t code);
// The code whose glyph is c; nothing for control characters and characters without a code.
std::optional<uint8_t> unicode_to_cp437(char32_t c);
// The UTF-8 text of code page 437 text (each byte shown as its glyph).
std::string cp437_to_utf8(std::string_view cp437);
// Converts UTF-8 text to code page 437 into *out; false (and *out unspecified) when the text
// is not valid UTF-8 or holds a character that has no code.
bool utf8_to_cp437(std::string_view utf8, std::string* out);
// Appends the UTF-8 encoding of c to *out.
void append_utf8(char32_t c, std::string* out);
// Decodes the UTF-8 character at (*pos) in s and advances *pos; nothing (and *pos unchanged)
// when the bytes there are not a valid UTF-8 character.
std::optional<char32_t> next_utf8(std::string_view s, size_t* pos);
// The upper-case form of a letter code (ASCII and the accented letters that have one).
uint8_t cp437_upper(uint8_t code);

}  // namespace kledg
