#pragma once
// Where keys come from and where the screen goes: the real terminal or a key script.

#include <functional>
#include <optional>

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

 protected:
  // Every terminal calls this first in read_key.
  void run_before_wait() {
    if (before_wait_) before_wait_();
  }

 private:
  std::function<void()> before_wait_;
};

}  // namespace kledg
