#pragma once
// Turns terminal input (bytes, and keys the terminal library has already recognised) into
// Keys. It knows nothing of time: the terminal tells it when no more input came within the
// short delay that separates a lone Esc from Esc followed by a letter (Alt-letter).

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "screen/keys.h"

namespace kledg {

// One unit of terminal input: a byte, or a key the terminal library named (F5, Up, ...).
struct InputEvent {
  enum class Kind { kByte, kKey };
  Kind kind = Kind::kByte;
  uint8_t byte = 0;
  KeyCode key = KeyCode::kNone;

  static InputEvent of_byte(uint8_t b) { return {Kind::kByte, b, KeyCode::kNone}; }
  static InputEvent of_key(KeyCode k) { return {Kind::kKey, 0, k}; }
};

// Bytes: 13 is Enter, 9 Tab, 8 and 127 Backspace, 27 Esc (or Alt with the letter that follows
// at once), the other bytes 1-26 Ctrl-A..Ctrl-Z; 32-126 are themselves; UTF-8 sequences become
// their code page 437 character, or the letter that stands in for one the code page lacks
// (key_of_char). Bytes 0 and 28-31 are ignored. The usual escape sequences of
// xterm and the Linux console (Esc O P, Esc [ 1 5 ~, Esc [ [ A, ...) are decoded here too, so
// keys arrive even when the terminal description does not match the terminal.
class KeyDecoder {
 public:
  // Takes one unit of input. False when it finished a character that has neither a code nor
  // a stand-in, or a broken UTF-8 sequence: the character is dropped and the caller should beep.
  bool feed(InputEvent event);
  // Says that no input followed within the delay: a waiting Esc becomes a lone Esc, and an
  // unfinished UTF-8 sequence is dropped (false then, as for feed).
  bool timeout();
  // True while an Esc or a UTF-8 sequence waits for the next input.
  bool waiting() const { return esc_pending_ || !seq_.empty() || utf8_need_ > 0; }
  // Takes the oldest decoded key.
  std::optional<Key> next();

 private:
  bool feed_byte(uint8_t b);
  void feed_ascii(uint8_t b);
  bool finish_utf8();
  bool drop_utf8();
  void flush_esc();
  // Takes the next byte of an escape sequence (seq_ holds what followed Esc so far).
  void feed_sequence(uint8_t b);
  void finish_sequence(uint8_t final_byte);

  std::deque<Key> keys_;
  bool esc_pending_ = false;
  std::string seq_;
  std::string utf8_;
  int utf8_need_ = 0;
};

}  // namespace kledg
