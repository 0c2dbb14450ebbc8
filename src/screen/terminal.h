#pragma once
// Where keys come from and where the screen goes: the real terminal or a key script.

#include <functional>
#include <optional>

#include "screen/hang_up.h"
#include "screen/keys.h"
#include "screen/screen.h"

namespace kledg {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Calls the before-wait hook, shows the screen and waits for a key.
  virtual Key read_key(Screen& screen) = 0;
  // A key pressed meanwhile, without waiting (how long work notices the "S" that stops it).
  virtual std::optional<Key> poll_key() = 0;
  // Shows the screen without waiting (progress during long work).
  virtual void show(const Screen& screen) = 0;
  // Sounds the bell (a refused key).
  virtual void beep() = 0;
  // The terminal's size in rows and columns; the program's screens use its top-left 25 x 80,
  // the report viewer all of it.
  virtual int rows() const { return Screen::kRows; }
  virtual int cols() const { return Screen::kCols; }

  // Sets the hook called every time before the terminal waits for a key; the program commits
  // its data there, so what the screen shows is on disk.
  void set_before_wait(std::function<void()> hook) { before_wait_ = std::move(hook); }

  // True once the session is over: the terminal closed (SIGHUP), the program was asked to stop
  // (SIGTERM) or the key script is used up. Every read then gives Esc at once, without waiting:
  // each open window closes as Esc closes it (record editors save what they show, dialogs and
  // order editors abandon) and the home screen ends the program, which commits.
  bool hung_up() const { return hung_up_ || hang_up_signalled(); }

 protected:
  // Ends the session from inside (the key script is used up).
  void hang_up() { hung_up_ = true; }
  // The key of a read after the hang-up: Esc. A procedure that ignored Esc would keep the
  // program from ever ending; after kMaxReadsAfterHangUp such reads it aborts, saying so (the
  // before-wait hook has saved what was shown).
  Key key_after_hang_up();
  static constexpr int kMaxReadsAfterHangUp = 1000;

  // Every terminal calls this first in read_key.
  void run_before_wait() {
    if (before_wait_) before_wait_();
  }

 private:
  std::function<void()> before_wait_;
  bool hung_up_ = false;
  int reads_after_hang_up_ = 0;
};

}  // namespace kledg
