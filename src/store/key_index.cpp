#include "store/key_index.h"

namespace kledg {

std::string text_key(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  std::string k(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
  for (char& c : k) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return k;
}

std::string number_key(int value) {
  // Biased big-endian, so byte order is numeric order for every 16-bit value.
  unsigned v = static_cast<unsigned>(value + 32768) & 0xFFFFu;
  return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

}  // namespace kledg
