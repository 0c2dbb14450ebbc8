#pragma once
// The 16 colours of the PC text screen and the attribute byte that combines them.

#include <cstdint>

namespace kledg {

// Colour numbers in PC order (not curses order): 0-7 may be backgrounds, 0-15 foregrounds.
enum Colour : uint8_t {
  kBlack = 0,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite
};

// The attribute byte bg * 16 + fg; the background is cut to 0-7 and the foreground to 0-15.
constexpr uint8_t attr(int fg, int bg) {
  return static_cast<uint8_t>((bg & 7) * 16 + (fg & 15));
}
// The foreground colour (0-15) of an attribute.
constexpr int attr_fg(uint8_t a) {
  return a & 15;
}
// The background colour (0-7) of an attribute.
constexpr int attr_bg(uint8_t a) {
  return (a >> 4) & 7;
}
// The attribute with foreground and background exchanged (a bright foreground loses its
// brightness as a background): the simple "reverse video" of a field or bar.
constexpr uint8_t reverse_attr(uint8_t a) {
  return attr(attr_bg(a), attr_fg(a) & 7);
}

// Light grey on black, the cell a cleared screen has.
constexpr uint8_t kNormalAttr = 0x07;
// Dark grey on black: how a window's shadow shows the cells under it.
constexpr uint8_t kShadowAttr = 0x08;

}  // namespace kledg
