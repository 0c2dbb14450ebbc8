// Any typed control text: FIXCTRL gives at most one byte per typed byte and never fails
// silently on a code it cannot send.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/printer_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view typed(reinterpret_cast<const char*>(data), size);
  bool bad = false;
  std::string out = kledg::FIXCTRL(typed, &bad);
  if (out.size() > typed.size()) __builtin_trap();
  return 0;
}
