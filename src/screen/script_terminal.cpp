/*
 * Turns a key script into a list of keys and plays them back as a terminal, one for each read.
 * Parsing comes first and stops at the first error; reading then walks the list with next_, which
 * moves only forward. Waiting reads and polls share that index, so a busy key goes to whichever
 * asks first. Until the hang-up, a wait writes the screen to the output files, with any notice
 * from an earlier key on its bottom row, before the next key is given out.
 */
#include "screen/script_terminal.h"

#include <fstream>

#include "screen/cp437.h"
#include "screen/typed_notice.h"

namespace kledg {
namespace {

// Folds ASCII letters only; the bytes of longer UTF-8 characters pass through unchanged.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The keys named without a character: Enter .. Del and F1 .. F10.
std::optional<Key> plain_key(std::string_view name) {
  std::string wanted = lower(name);
  // Relies on the order of KeyCode: a key is found by name only if its code lies between kEnter
  // and kF10.
  for (int code = static_cast<int>(KeyCode::kEnter); code <= static_cast<int>(KeyCode::kF10);
       ++code) {
    Key key = Key::of(static_cast<KeyCode>(code));
    if (lower(key_name(key)) == wanted) return key;
  }
  return std::nullopt;
}

// The key of a character typed as a terminal takes it: its code page 437 character, its
// stand-in, or (for one without either) a key of no code that the terminal beeps at.
std::optional<Key> typed_char(char32_t c) {
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  if (std::optional<Key> key = key_of_char(c)) return key;
  Key untypable;
  untypable.typed = c;
  return untypable;
}

// True for a key that stands for a character without a code page 437 code or stand-in.
bool untypable(const Key& key) {
  return key.code == KeyCode::kNone && key.typed != 0;
}

// The key a name inside braces stands for: a single character, a key name, Alt-x or Ctrl-x.
std::optional<Key> named_key(std::string_view name) {
  size_t pos = 0;
  std::optional<char32_t> first = next_utf8(name, &pos);
  // A name of exactly one character is that character, so {a} is the key a, and longer names go on
  // to the tests below.
  if (first && pos == name.size() && *first >= 0x20) return typed_char(*first);
  std::string l = lower(name);
  if (l.size() == 5 && l.compare(0, 4, "alt-") == 0 && is_letter(l[4])) return Key::alt(l[4]);
  if (l.size() == 6 && l.compare(0, 5, "ctrl-") == 0 && is_letter(l[5])) return Key::ctrl(l[5]);
  return plain_key(name);
}

}  // namespace

bool ScriptTerminal::parse_key_script(std::string_view script, std::vector<ScriptKey>* keys,
                                      std::string* error) {
  keys->clear();
  size_t pos = 0;
  while (pos < script.size()) {
    char c = script[pos];
    if (c == '{') {
      // Must come before the search for a closing brace: "{{Enter}" is a brace and then the six
      // characters "Enter}", not a key name.
      if (pos + 1 < script.size() && script[pos + 1] == '{') {
        keys->push_back({Key::character('{'), false});
        pos += 2;
        continue;
      }
      size_t close = script.find('}', pos + 1);
      if (close == std::string_view::npos) {
        *error = "unterminated key name \"" + std::string(script.substr(pos)) + "\" in key script";
        return false;
      }
      std::string_view name = script.substr(pos + 1, close - pos - 1);
      bool busy = !name.empty() && name[0] == '!';
      // The mark is dropped before the lookup, so {!S} looks up "S" and {!!} is a busy exclamation
      // mark.
      if (busy) name.remove_prefix(1);
      std::optional<Key> key = named_key(name);
      if (!key) {
        *error = "unknown key name \"" + std::string(script.substr(pos, close - pos + 1)) +
                 "\" in key script";
        return false;
      }
      keys->push_back({*key, busy});
      pos = close + 1;
      continue;
    }
    if (c == '\n' || c == '\r') {
      ++pos;
      continue;
    }
    if (c == '\t') {
      keys->push_back({Key::of(KeyCode::kTab), false});
      ++pos;
      continue;
    }
    // Kept because next_utf8 moves pos on, and the message below quotes the character's bytes.
    size_t start = pos;
    std::optional<char32_t> ch = next_utf8(script, &pos);
    if (!ch) {
      *error = "key script is not valid UTF-8";
      return false;
    }
    std::optional<Key> key = typed_char(*ch);
    if (!key) {
      *error = "character \"" + std::string(script.substr(start, pos - start)) +
               "\" in key script cannot be typed";
      return false;
    }
    keys->push_back({*key, false});
  }
  return true;
}

std::unique_ptr<ScriptTerminal> ScriptTerminal::from_script(std::string_view script,
                                                            ScriptOutputs outputs,
                                                            std::string* error) {
  std::vector<ScriptKey> keys;
  if (!parse_key_script(script, &keys, error)) return nullptr;
  return std::make_unique<ScriptTerminal>(std::move(keys), std::move(outputs));
}

ScriptTerminal::ScriptTerminal(std::vector<ScriptKey> keys, ScriptOutputs outputs)
    : keys_(std::move(keys)), outputs_(std::move(outputs)) {
  // write_outputs appends to this file but truncates the other two, so only this one has to be
  // emptied at the start.
  if (!outputs_.screens_out.empty()) write_file(outputs_.screens_out, "", false);
}

Key ScriptTerminal::read_key(Screen& screen) {
  // Runs ahead of the hang-up test, so the hook is called on the reads after a hang-up too.
  run_before_wait();
  ++waits_;
  // The notice is drawn on this copy, so the caller's screen keeps its own bottom row.
  last_screen_ = screen;
  // The reads that close the windows after a hang-up are no waits anybody sees: the output
  // files keep the screen where the keys ran out.
  if (!hung_up()) {
    if (!notice_.empty()) show_typed_notice(&last_screen_, notice_);
    // Cleared before take(), which may set the notice for the next wait.
    notice_.clear();
    write_outputs(last_screen_);
    // When only untypable keys are left, this beeps for each and the same read then finds the
    // script exhausted.
    skip_untypable(false);
    if (next_ < keys_.size()) return take();
    exhausted_ = true;
    hang_up();
  }
  // exhausted_ stays set, so later reads call this again; a signal that comes with keys left does
  // not.
  if (exhausted_ && on_exhausted_) on_exhausted_();
  return key_after_hang_up();
}

std::optional<Key> ScriptTerminal::poll_key() {
  if (hung_up()) return std::nullopt;
  // An untypable key that is not busy stays in place for read_key to beep at.
  skip_untypable(true);
  // Only the front key counts: with "a{!S}" a poll gives nothing until a read has taken the a.
  if (next_ < keys_.size() && keys_[next_].busy) return take();
  return std::nullopt;
}

void ScriptTerminal::skip_untypable(bool busy_only) {
  while (next_ < keys_.size() && untypable(keys_[next_].key) && (!busy_only || keys_[next_].busy)) {
    ++next_;
    beep();
  }
}

Key ScriptTerminal::take() {
  Key key = keys_[next_++].key;
  // An empty notice does not replace a pending one, since several keys may be polled between two
  // waits.
  if (std::string notice = typed_notice(key); !notice.empty()) notice_ = notice;
  return key;
}

void ScriptTerminal::write_outputs(const Screen& screen) {
  std::string text = screen.text_utf8();
  if (!outputs_.screen_out.empty()) write_file(outputs_.screen_out, text, false);
  if (!outputs_.attrs_out.empty()) write_file(outputs_.attrs_out, screen.attrs_hex(), false);
  if (!outputs_.screens_out.empty()) {
    write_file(outputs_.screens_out, text + std::string(screen.cols(), '=') + "\n", true);
  }
}

void ScriptTerminal::write_file(const std::string& path, const std::string& text, bool append) {
  std::ofstream out(path,
                    append ? std::ios::binary | std::ios::app : std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  // Tested after close(), so text that fails only when the buffer is flushed counts too; once set,
  // the flag stays set.
  if (!out) write_failed_ = true;
}

}  // namespace kledg
