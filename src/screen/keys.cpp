#include "screen/keys.h"

#include "screen/cp437.h"
#include "store/cp437_letters.h"

namespace kledg {
namespace {

char upper_letter(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<char>(letter - 'a' + 'A');
  return letter;
}

// The empty default is for the codes key_name deals with before it calls this.
const char* plain_name(KeyCode code) {
  switch (code) {
    case KeyCode::kNone:
      return "None";
    case KeyCode::kEnter:
      return "Enter";
    case KeyCode::kEsc:
      return "Esc";
    case KeyCode::kTab:
      return "Tab";
    case KeyCode::kBackTab:
      return "BackTab";
    case KeyCode::kBackspace:
      return "Bksp";
    case KeyCode::kUp:
      return "Up";
    case KeyCode::kDown:
      return "Down";
    case KeyCode::kLeft:
      return "Left";
    case KeyCode::kRight:
      return "Right";
    case KeyCode::kPgUp:
      return "PgUp";
    case KeyCode::kPgDn:
      return "PgDn";
    case KeyCode::kHome:
      return "Home";
    case KeyCode::kEnd:
      return "End";
    case KeyCode::kIns:
      return "Ins";
    case KeyCode::kDel:
      return "Del";
    default:
      return "";
  }
}

}  // namespace

Key Key::alt(char letter) {
  char up = upper_letter(letter);
  // Tested after folding, so 'm' is caught too; is_alt('M') therefore matches Ctrl-M.
  if (up == 'M') return ctrl('M');
  return Key{KeyCode::kAlt, static_cast<uint8_t>(up)};
}

Key Key::ctrl(char letter) {
  return Key{KeyCode::kCtrl, static_cast<uint8_t>(upper_letter(letter))};
}

Key Key::fn(int n) {
  // A number out of range gives the kNone key.
  if (n < 1 || n > 10) return Key{};
  return Key{static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + n - 1), 0};
}

int Key::fn_number() const {
  int n = static_cast<int>(code) - static_cast<int>(KeyCode::kF1) + 1;
  // The subtraction gives 0 or less for codes before F1, and 11 and 12 for kAlt and kCtrl; all of
  // these become 0.
  return n >= 1 && n <= 10 ? n : 0;
}

bool Key::is_fn(int n) const {
  // Without the range test, is_fn(0) would be true for each key that is not a function key.
  return n >= 1 && n <= 10 && fn_number() == n;
}

std::string key_name(Key key) {
  switch (key.code) {
    case KeyCode::kChar:
      return cp437_to_utf8(std::string(1, static_cast<char>(key.ch)));
    case KeyCode::kAlt:
      return std::string("Alt-") + static_cast<char>(key.ch);
    case KeyCode::kCtrl:
      return std::string("Ctrl-") + static_cast<char>(key.ch);
    default:
      break;
  }
  if (int n = key.fn_number(); n != 0) return "F" + std::to_string(n);
  return plain_name(key.code);
}

std::optional<Key> key_of_char(char32_t c) {
  // Control characters are refused before the lookup, so the result does not depend on how the
  // code page treats them.
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  if (std::optional<uint8_t> code = unicode_to_cp437(c)) return Key::character(*code);
  uint8_t stand_in = cp437_stand_in(c);
  if (stand_in == 0) return std::nullopt;
  Key key = Key::character(stand_in);
  key.typed = c;
  return key;
}

std::vector<Key> all_fn_keys() {
  std::vector<Key> keys;
  for (int n = 1; n <= 10; ++n) keys.push_back(Key::fn(n));
  return keys;
}

std::vector<Key> all_ctrl_keys() {
  std::vector<Key> keys;
  for (char c = 'A'; c <= 'Z'; ++c) keys.push_back(Key::ctrl(c));
  return keys;
}

std::vector<Key> all_alt_keys() {
  std::vector<Key> keys;
  for (char c = 'A'; c <= 'Z'; ++c) {
    // Key::alt('M') would put Ctrl-M in this list, so 25 keys result.
    if (c != 'M') keys.push_back(Key::alt(c));
  }
  return keys;
}

}  // namespace kledg
