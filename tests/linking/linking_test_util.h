#pragma once
// Helpers shared by the linking tests.

#include <string>

#include "screen/screen.h"
#include "support/session.h"

namespace kledg::testing {

// The screen at the first wait that found the key script used up: a message box still open,
// say, which the Esc that follows closes.
class ScreenAtEnd {
 public:
  explicit ScreenAtEnd(Session& s) {
    s.term->set_on_exhausted([this, &s] {
      if (!seen_) screen_ = s.term->last_screen();
      seen_ = true;
    });
  }
  const Screen& screen() const { return screen_; }
  // As UTF-8 text.
  std::string text() const { return screen_.text_utf8(); }

 private:
  Screen screen_;
  bool seen_ = false;
};

// Columns from..from+len-1 of a row of the screen at the last wait.
inline std::string screen_cols(const Session& s, int row, int from, int len) {
  return s.term->last_screen().row_text(row).substr(from - 1, len);
}

}  // namespace kledg::testing
