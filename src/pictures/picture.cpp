#include "pictures/picture.h"

namespace kledg {

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

double estimated_text_width(const std::string& text, double size) {
  double letters = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++letters;  // the first byte of each letter
  }
  return letters * size * 0.65;
}

}  // namespace kledg
