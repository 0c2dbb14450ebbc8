/*
 * Converts help index records to and from their 32 bytes and sets up their table with its
 * case-folded name key.
 */
#include "ui/help_index.h"

#include <cassert>

#include "store/key_index.h"

namespace kledg {

std::string HLP::encode() const {
  std::string b(NAME.view());
  uint16_t u = static_cast<uint16_t>(LINE);
  b += static_cast<char>(u & 0xFF);
  b += static_cast<char>(u >> 8);
  return b;
}

HLP HLP::decode(std::string_view bytes) {
  assert(bytes.size() == static_cast<size_t>(kLength));
  HLP r;
  r.NAME.assign(bytes.substr(0, 30));
  // Without the uint8_t casts, a byte above 7F could be sign-extended and spoil the high byte.
  uint16_t u = static_cast<uint16_t>(static_cast<uint8_t>(bytes[30]) |
                                     (static_cast<uint8_t>(bytes[31]) << 8));
  r.LINE = static_cast<int16_t>(u);
  return r;
}

std::string help_name_key(const HLP& rec) {
  return text_key(rec.NAME.view());
}

Table<HLP> help_table(const std::string& path) {
  return Table<HLP>(path, {&help_name_key});
}

}  // namespace kledg
