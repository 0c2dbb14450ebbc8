#pragma once
// Helpers for the individual editing tests: reading cells off a screen and keeping the screen
// the procedure showed when the key script ran out.

#include <string>

#include "screen/screen.h"
#include "store/str.h"
#include "support/session.h"

namespace kledg::testing {

// width cells from (row, col) of the screen, code page 437, trailing blanks dropped.
inline std::string cells(const Screen& screen, int row, int col, int width) {
  return std::string(rtrim_blanks(screen.row_text(row).substr(col - 1, width)));
}

// The screen at the first wait that found no key left (the procedure then gets Esc).
class ScreenAtEnd {
 public:
  explicit ScreenAtEnd(Session& s) {
    ScriptTerminal* term = s.term.get();
    term->set_on_exhausted([this, term] {
      if (!seen_) screen_ = term->last_screen();
      seen_ = true;
    });
  }
  const Screen& screen() const { return screen_; }
  std::string text() const { return screen_.text_utf8(); }
  bool seen() const { return seen_; }

 private:
  Screen screen_;
  bool seen_ = false;
};

}  // namespace kledg::testing
