/*
 * Gives the Esc of reads after the hang-up and stops a program that ignores it.
 */
#include "screen/terminal.h"

#include <cstdio>
#include <cstdlib>

namespace kledg {

Key Terminal::key_after_hang_up() {
  // Read 1000 still gives Esc; read 1001 aborts.
  if (++reads_after_hang_up_ > kMaxReadsAfterHangUp) {
    std::fprintf(stderr, "kledg: the session ended %d reads ago and a window ignores Esc\n",
                 kMaxReadsAfterHangUp);
    std::abort();
  }
  return Key::of(KeyCode::kEsc);
}

}  // namespace kledg
