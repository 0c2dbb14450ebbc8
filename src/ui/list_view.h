#pragma once
// The selection bar of a list shown a page of rows at a time, shared by the list screens: the
// entry the page starts at (from 1, as key ordinals count) and the row of the page under the bar
// (from 0). The screen fills and draws its rows; the view moves the bar and the page by
// position.

#include "screen/keys.h"

namespace kledg {

struct ListView {
  int rows = 10;  // rows of a page
  int first = 1;  // the entry on the page's first row
  int bar = 0;    // the page's row under the bar

  // Up, Down, Home and End move the bar over the page's first `shown` rows, those that show an
  // entry (with none the bar stays on row 0). False for any other key, which the screen handles.
  bool move_bar(Key key, int shown);
  // Keeps the bar on the page's first `shown` rows, after the list changed under it.
  void keep_bar(int shown);
  // PgDn: on a whole page when an entry of the `count` in all lies past this page; false when
  // none does, and nothing moves.
  bool page_down(int count);
  // PgUp: back a whole page, to the first entry when fewer precede the page.
  void page_up();
  // The page holding an entry (pages start at entries 1, 1 + rows, ...) with the bar on it.
  void show_entry(int entry);
  // The entry under the bar.
  int entry() const { return first + bar; }
};

}  // namespace kledg
