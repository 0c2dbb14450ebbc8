#include "pictures/picture.h"

namespace kledg {

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

double estimated_text_width(const std::string& text, double size, bool bold) {
  // Advance widths in ems a little above the font's own: capitals, small letters, digits.
  double ems = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte of a letter counted already
    if (c == ' ') {
      ems += 0.34;
    } else if (c >= 'A' && c <= 'Z') {
      ems += c == 'M' || c == 'W' ? 0.92 : 0.76;
    } else if (c >= '0' && c <= '9') {
      ems += 0.66;
    } else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'') {
      ems += 0.32;
    } else if (c == 'm' || c == 'w') {
      ems += 0.92;
    } else {
      ems += 0.64;
    }
  }
  return ems * size * (bold ? 1.1 : 1.0);
}

}  // namespace kledg
