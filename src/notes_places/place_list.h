#pragma once
// The place list of the place-name maintenance windows: ten places a page in name order, with
// a bar, letter jumps and paging; and the box shown when there is no place to list.

#include <vector>

#include "core/app.h"
#include "screen/window.h"
#include "ui/list_view.h"

namespace kledg {

class PlaceList {
 public:
  // Lines 1-10 go on window rows first_row.., the record number (4 digits) at number_col and
  // the first 25 characters of the name five columns further on.
  PlaceList(App& app, int first_row, int number_col);

  // Starts again at the first place; false when there is none to list. Freed records are left
  // out (they are no places), and so is nothing else: a place renamed to blank stays listed.
  bool restart();
  // Shows the list in w and runs its keys: letters, PgDn, PgUp, Up, Down, Home, End, F1 (the
  // help topic). Returns the record number under the bar on Enter, 0 on Esc.
  int choose(Window& w, int help_topic);

 private:
  int lines_on_page() const;
  int record_on(int line) const;  // line 0-9 of the page; 0 past the end
  void show(Window& w) const;
  void jump_to_letter(char letter);
  // Moves the bar or the page; false for Enter and Esc.
  bool move(Key key, int help_topic);

  App& app_;
  int first_row_;
  int number_col_;
  std::vector<int> ordinals_;  // PLACE_KEY ordinals of the listed places, in key order
  ListView view_{10, 1, 0};    // first: the place on page line 1, counting ordinals_ from 1
};

// "No Place Name Available" in a small box; waits for a key.
void no_place_available(App& app);

}  // namespace kledg
