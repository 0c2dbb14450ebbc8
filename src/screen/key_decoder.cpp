/*
 * Decodes input one unit at a time into a queue of keys, which next() empties oldest first.
 * Between units it may hold a partial UTF-8 character, a waiting Esc or the start of an escape
 * sequence, and feed_byte tests for them in that order before it takes a byte as plain. The caller
 * must report a pause through timeout(), or a lone Esc stays waiting.
 */
#include "screen/key_decoder.h"

#include "screen/cp437.h"

namespace kledg {
namespace {

constexpr uint8_t kEscByte = 27;

bool is_letter(uint8_t b) {
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// Number of continuation bytes after a UTF-8 lead byte; -1 for a byte that cannot lead.
int utf8_continuations(uint8_t b) {
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass U+10FFFF, so
  // they are refused.
  if (b >= 0xC2 && b <= 0xDF) return 1;
  if (b >= 0xE0 && b <= 0xEF) return 2;
  if (b >= 0xF0 && b <= 0xF4) return 3;
  return -1;
}

}  // namespace

bool KeyDecoder::feed(InputEvent event) {
  if (event.kind == InputEvent::Kind::kKey) {
    // A named key ends whatever was unfinished. A waiting Esc is queued first, so the keys keep
    // the order in which they were typed.
    bool ok = drop_utf8();
    flush_esc();
    if (event.key != KeyCode::kNone) keys_.push_back(Key::of(event.key));
    return ok;
  }
  return feed_byte(event.byte);
}

bool KeyDecoder::feed_byte(uint8_t b) {
  if (utf8_need_ > 0) {
    // Continuation bytes have the form 10xxxxxx.
    if ((b & 0xC0) == 0x80) {
      utf8_.push_back(static_cast<char>(b));
      if (--utf8_need_ == 0) return finish_utf8();
      return true;
    }
    // A sequence cut short: drop it and take this byte on its own.
    bool ok = drop_utf8();
    // feed_byte stands first so that && cannot skip it: the byte is taken even though the result
    // is false for the lost character.
    return feed_byte(b) && ok;
  }
  if (!seq_.empty()) {
    feed_sequence(b);
    return true;
  }
  if (esc_pending_) {
    // Tested before the letters, because "O" is one too: whether it means Alt-O or a sequence is
    // known only from the next byte or a timeout.
    if (b == '[' || b == 'O') {
      esc_pending_ = false;
      seq_.assign(1, static_cast<char>(b));
      return true;
    }
    if (is_letter(b)) {
      esc_pending_ = false;
      keys_.push_back(Key::alt(static_cast<char>(b)));
      return true;
    }
    // The Esc stood alone. If this byte is another Esc, the first is queued and the second waits
    // in its turn.
    flush_esc();
  }
  if (b < 0x80) {
    feed_ascii(b);
    return true;
  }
  int need = utf8_continuations(b);
  if (need < 0) return false;
  utf8_.assign(1, static_cast<char>(b));
  utf8_need_ = need;
  return true;
}

// Bytes 8, 9 and 13 also lie in the Ctrl range, so the switch must take them first. Of the rest,
// 24 for example gives 'A' + 23, which is Ctrl-X.
void KeyDecoder::feed_ascii(uint8_t b) {
  switch (b) {
    case 13:
      keys_.push_back(Key::of(KeyCode::kEnter));
      return;
    case 9:
      keys_.push_back(Key::of(KeyCode::kTab));
      return;
    case 8:
    case 127:
      keys_.push_back(Key::of(KeyCode::kBackspace));
      return;
    case kEscByte:
      esc_pending_ = true;
      return;
    default:
      break;
  }
  if (b >= 1 && b <= 26) {
    keys_.push_back(Key::ctrl(static_cast<char>('A' + b - 1)));
  } else if (b >= 32) {
    keys_.push_back(Key::character(b));
  }
}

bool KeyDecoder::finish_utf8() {
  size_t pos = 0;
  std::optional<char32_t> c = next_utf8(utf8_, &pos);
  // Emptied before the checks, so a failed character leaves nothing behind for the next one.
  utf8_.clear();
  if (!c) return false;
  std::optional<Key> key = key_of_char(*c);
  if (!key) return false;
  keys_.push_back(*key);
  return true;
}

bool KeyDecoder::drop_utf8() {
  if (utf8_need_ == 0) return true;
  utf8_need_ = 0;
  utf8_.clear();
  return false;
}

namespace {

// The key of "Esc [ n ~".
KeyCode tilde_key(int n) {
  switch (n) {
    case 1:
    case 7:
      return KeyCode::kHome;
    case 2:
      return KeyCode::kIns;
    case 3:
      return KeyCode::kDel;
    case 4:
    case 8:
      return KeyCode::kEnd;
    case 5:
      return KeyCode::kPgUp;
    case 6:
      return KeyCode::kPgDn;
    default:
      break;
  }
  // The numbers skip 16, hence two ranges: 15 gives F1 + 4 = F5, and 17 gives F6. Both rely on the
  // F keys being consecutive in KeyCode.
  if (n >= 11 && n <= 15) return static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + n - 11);
  if (n >= 17 && n <= 21) return static_cast<KeyCode>(static_cast<int>(KeyCode::kF6) + n - 17);
  return KeyCode::kNone;
}

// The key of a final letter after "Esc [" or "Esc O".
KeyCode letter_key(uint8_t b) {
  switch (b) {
    case 'A':
      return KeyCode::kUp;
    case 'B':
      return KeyCode::kDown;
    case 'C':
      return KeyCode::kRight;
    case 'D':
      return KeyCode::kLeft;
    case 'H':
      return KeyCode::kHome;
    case 'F':
      return KeyCode::kEnd;
    case 'Z':
      return KeyCode::kBackTab;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + (b - 'P'));
    default:
      return KeyCode::kNone;
  }
}

}  // namespace

void KeyDecoder::feed_sequence(uint8_t b) {
  if (seq_ == "O") {
    KeyCode k = letter_key(b);
    // Must be cleared before feed_byte below, which would otherwise send the byte straight back
    // here without end.
    seq_.clear();
    if (k != KeyCode::kNone) {
      keys_.push_back(Key::of(k));
    } else {
      // Not a sequence after all: Alt-O, then the byte on its own.
      keys_.push_back(Key::alt('O'));
      feed_byte(b);
    }
    return;
  }
  if (seq_ == "[[") {  // the Linux console's F1-F5
    seq_.clear();
    if (b >= 'A' && b <= 'E') {
      keys_.push_back(Key::of(static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + (b - 'A'))));
    }
    return;
  }
  if (seq_ == "[" && b == '[') {
    seq_ += '[';
    return;
  }
  if ((b >= '0' && b <= '9') || b == ';') {
    // Past 16 characters the parameters are still consumed but no longer stored, so the buffer
    // stays small.
    if (seq_.size() < 16) seq_ += static_cast<char>(b);
    return;
  }
  finish_sequence(b);
}

void KeyDecoder::finish_sequence(uint8_t final_byte) {
  // Parameters after a ";" are modifiers (Shift, Ctrl); the key is the same key.
  std::string params = seq_.substr(1);
  // What remains here began with "[". For "Esc [ 1 5 ; 5 ~" the parameters are "15;5", the loop
  // stops at ";" with n = 15, and the key is F5.
  seq_.clear();
  KeyCode k = KeyCode::kNone;
  if (final_byte == '~') {
    int n = 0;
    for (char c : params) {
      if (c == ';') break;
      n = n * 10 + (c - '0');
    }
    k = tilde_key(n);
  } else {
    k = letter_key(final_byte);
  }
  // An unknown sequence is dropped rather than typed as text.
  if (k != KeyCode::kNone) keys_.push_back(Key::of(k));
}

// An open sequence and a waiting Esc never exist together, since starting the sequence clears
// esc_pending_.
void KeyDecoder::flush_esc() {
  if (!seq_.empty()) {
    // Esc and one more character within the delay, and nothing after it.
    bool alt_o = seq_ == "O";
    seq_.clear();
    keys_.push_back(alt_o ? Key::alt('O') : Key::of(KeyCode::kEsc));
    if (!alt_o) keys_.push_back(Key::character('['));
    return;
  }
  if (!esc_pending_) return;
  esc_pending_ = false;
  keys_.push_back(Key::of(KeyCode::kEsc));
}

bool KeyDecoder::timeout() {
  bool ok = drop_utf8();
  flush_esc();
  return ok;
}

// One input can queue two keys, as Esc followed by "5" does, so callers should take keys until
// nothing is returned.
std::optional<Key> KeyDecoder::next() {
  if (keys_.empty()) return std::nullopt;
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace kledg
