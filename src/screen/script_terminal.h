#pragma once
// The terminal of headless runs and screen tests: keys come from a key script, and the screen
// as it was at each wait for a key goes to files.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/terminal.h"

namespace kledg {

// One key of a script; a busy key is one pressed while the program works (written {!S}).
struct ScriptKey {
  Key key;
  bool busy = false;
  bool operator==(const ScriptKey&) const = default;
};

// Files written at every wait; an empty path writes nothing.
struct ScriptOutputs {
  std::string screen_out;   // the last screen: 25 UTF-8 lines of 80 characters
  std::string screens_out;  // every screen, each followed by a line of 80 "="
  std::string attrs_out;    // the last screen's attributes: 25 lines of 80 hex pairs
};

class ScriptTerminal : public Terminal {
 public:
  // Parses a key script: every character stands for itself (UTF-8, typed as a terminal types
  // it: its code page 437 character or its stand-in; one with neither is beeped at when its
  // turn comes), braces name keys ({Enter}, {F5}, {Alt-F}, {Ctrl-X}, ...; names ignore case),
  // {{ is a brace, {!name} or {!c} a busy key; line breaks are skipped and a tab is Tab. On an
  // unknown name or a control character, returns false with a message naming it.
  static bool parse_key_script(std::string_view script, std::vector<ScriptKey>* keys,
                               std::string* error);
  // A terminal on a parsed script; nullptr (and *error set) when the script does not parse.
  static std::unique_ptr<ScriptTerminal> from_script(std::string_view script, ScriptOutputs outputs,
                                                     std::string* error);

  // Empties the screens_out file, so it holds this run's screens only.
  explicit ScriptTerminal(std::vector<ScriptKey> keys, ScriptOutputs outputs = {});

  // Calls the before-wait hook, writes the output files, then gives the next key, busy or
  // not. With no key left the script is exhausted and the session hung up: the on-exhausted
  // callback is called and the read gives Esc, as every later read does (after 1000 of them it
  // aborts, so a procedure that ignores Esc fails a test instead of hanging it). SIGHUP or
  // SIGTERM hang up the same way, with keys left.
  Key read_key(Screen& screen) override;
  // The next key if it is a busy key; nothing otherwise.
  std::optional<Key> poll_key() override;
  // Headless: shows nothing.
  void show(const Screen&) override {}
  // Counts the beep.
  void beep() override { ++beeps_; }
  // 25 x 80 unless a test sets another size, as a larger terminal window has.
  int rows() const override { return rows_; }
  int cols() const override { return cols_; }
  void set_size(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
  }

  // Sets what is called at each wait that finds the keys used up (tests look at the screen
  // there).
  void set_on_exhausted(std::function<void()> callback) { on_exhausted_ = std::move(callback); }
  // True once a read found no key left.
  bool exhausted() const { return exhausted_; }
  // Number of beeps so far.
  int beeps() const { return beeps_; }
  // Number of read_key calls so far.
  int waits() const { return waits_; }
  // Keys not yet taken.
  size_t keys_left() const { return keys_.size() - next_; }
  // The screen as it was at the last read_key call.
  const Screen& last_screen() const { return last_screen_; }
  // True when an output file could not be written.
  bool write_failed() const { return write_failed_; }

 private:
  void write_outputs(const Screen& screen);
  // Passes over the keys of characters that cannot be typed, beeping for each (only busy ones
  // when busy_only), as a terminal beeps at them.
  void skip_untypable(bool busy_only);
  // Gives the next key and notes what to say about it at the next wait.
  Key take();
  void write_file(const std::string& path, const std::string& text, bool append);

  std::vector<ScriptKey> keys_;
  size_t next_ = 0;
  ScriptOutputs outputs_;
  std::function<void()> on_exhausted_;
  bool exhausted_ = false;
  int beeps_ = 0;
  int rows_ = Screen::kRows;
  int cols_ = Screen::kCols;
  std::string notice_;  // shown on the bottom row at the next wait, then gone
  int waits_ = 0;
  bool write_failed_ = false;
  Screen last_screen_;
};

}  // namespace kledg
