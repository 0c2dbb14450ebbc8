#include "screen/hang_up.h"

#include <csignal>

namespace kledg {
namespace {

volatile std::sig_atomic_t g_hang_up = 0;  // a handler can only reach a global

extern "C" void note_hang_up(int) {
  g_hang_up = 1;
}

}  // namespace

void catch_hang_up_signals() {
  struct sigaction action {};
  action.sa_handler = note_hang_up;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a wait for a key returns, and sees the flag
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool hang_up_signalled() {
  return g_hang_up != 0;
}

}  // namespace kledg
