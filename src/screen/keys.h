#pragma once
// The keys a procedure can receive, whatever terminal they come from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kledg {

enum class KeyCode {
  kNone,
  kChar,  // a printable code page 437 character (Key::ch)
  kEnter,
  kEsc,
  kTab,
  kBackTab,
  kBackspace,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPgUp,
  kPgDn,
  kHome,
  kEnd,
  kIns,
  kDel,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kAlt,   // Alt with the letter Key::ch ('A'..'Z')
  kCtrl,  // Ctrl with the letter Key::ch ('A'..'Z')
};

// A key: its code, and the character for kChar (code page 437) or the upper-case letter for
// kAlt and kCtrl (0 otherwise). A letter typed that code page 437 lacks arrives as the letter
// that stands for it (Ł as L), with the typed character kept in `typed` so the terminal can say
// so; keys compare by code and character alone, so the stand-in acts as the letter itself.
struct Key {
  KeyCode code = KeyCode::kNone;
  uint8_t ch = 0;
  char32_t typed = 0;  // the Unicode character typed when ch stands in for it, else 0

  // A key without a character (Enter, F5, ...).
  static Key of(KeyCode code) { return Key{code, 0}; }
  // A printable character.
  static Key character(uint8_t c) { return Key{KeyCode::kChar, c}; }
  // Alt with a letter (either case). Alt-M comes out as Ctrl-M: terminals send Ctrl-M as
  // Enter, so Alt-M is the way to type it, and this is the one place that makes it so.
  static Key alt(char letter);
  // Ctrl with a letter (either case).
  static Key ctrl(char letter);
  // Function key n (1-10).
  static Key fn(int n);

  // True for function key n.
  bool is_fn(int n) const;
  // The function key number 1-10, or 0 for any other key.
  int fn_number() const;
  // True for the printable character c.
  bool is_char(uint8_t c) const { return code == KeyCode::kChar && ch == c; }
  bool is_alt(char letter) const { return *this == alt(letter); }
  bool is_ctrl(char letter) const { return *this == ctrl(letter); }
  bool is(KeyCode c) const { return code == c; }

  bool operator==(const Key& o) const { return code == o.code && ch == o.ch; }
};

// The key of a typed Unicode character: its code page 437 character, else the stand-in the
// stored text uses for it (with typed set); nothing for a control character or a character
// without either (the terminal beeps).
std::optional<Key> key_of_char(char32_t c);

// The key's name as a key script writes it inside braces ("Enter", "F5", "Alt-F", "Ctrl-X",
// "Bksp"); a character is its UTF-8 glyph; kNone is "None".
std::string key_name(Key key);

// F1 to F10.
std::vector<Key> all_fn_keys();
// Ctrl-A to Ctrl-Z.
std::vector<Key> all_ctrl_keys();
// Alt-A to Alt-Z (without Alt-M, which is Ctrl-M).
std::vector<Key> all_alt_keys();

}  // namespace kledg
