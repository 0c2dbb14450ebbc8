/*
 * Tests whether two rectangles' extents cross on both axes.
 */
#include "pictures/picture.h"

namespace kledg {

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace kledg
