/*
 * Moves a list's bar and page by arithmetic alone; paging leaves bar as it was, so a shorter page
 * needs keep_bar afterwards.
 */
#include "ui/list_view.h"

#include <algorithm>

namespace kledg {

bool ListView::move_bar(Key key, int shown) {
  const int last = std::max(shown - 1, 0);
  switch (key.code) {
    case KeyCode::kUp:
      bar = std::clamp(bar - 1, 0, last);
      return true;
    case KeyCode::kDown:
      bar = std::clamp(bar + 1, 0, last);
      return true;
    case KeyCode::kHome:
      bar = 0;
      return true;
    case KeyCode::kEnd:
      bar = last;
      return true;
    default:
      return false;
  }
}

void ListView::keep_bar(int shown) {
  bar = std::clamp(bar, 0, std::max(shown - 1, 0));
}

bool ListView::page_down(int count) {
  // With 10 rows and first 11, a count of 20 refuses the move and 21 allows it.
  if (first + rows > count) return false;
  first += rows;
  return true;
}

void ListView::page_up() {
  first = std::max(1, first - rows);
}

void ListView::show_entry(int entry) {
  entry = std::max(entry, 1);
  // Integer division drops the remainder: entry 23 with 10 rows gives first 21 and bar 2.
  first = (entry - 1) / rows * rows + 1;
  bar = entry - first;
}

}  // namespace kledg
