#include "core/soundex.h"

namespace kledg {

namespace {

// The digit of each letter A-Z; '0' for vowels and Y, '-' for H and W, which do not part two
// letters of the same digit.
constexpr char kDigits[] = "01230120022455012623010202";

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string soundex(std::string_view name) {
  std::string code;
  char last = 0;
  for (char raw : name) {
    char c = upper(raw);
    if (c < 'A' || c > 'Z') continue;
    char d = kDigits[c - 'A'];
    if (c == 'H' || c == 'W') d = '-';
    if (code.empty()) {
      code.push_back(c);
      last = d;
      continue;
    }
    if (d == '-') continue;
    if (d != '0' && d != last) code.push_back(d);
    last = d;
    if (code.size() == 4) break;
  }
  if (code.empty()) return code;
  code.resize(4, '0');
  return code;
}

}  // namespace kledg
