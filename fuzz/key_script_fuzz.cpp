// Any bytes as a key script: the parser either gives keys or a message, and never reads or
// writes out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/script_terminal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<kledg::ScriptKey> keys;
  std::string error;
  bool ok = kledg::ScriptTerminal::parse_key_script(script, &keys, &error);
  // A refusal always says why.
  if (!ok && error.empty()) __builtin_trap();
  return 0;
}
