#include "store/printer_codes.h"

#include "store/str.h"

namespace kledg {

namespace {

// Appends the character for the digits collected; codes above 255 are refused.
void emit_code(const std::string& digits, std::string* out, bool* bad_code) {
  long value = 0;
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    } else {
      break;  // the numeric value of text stops at its first non-digit
    }
  }
  if (value > 255) {
    if (bad_code) *bad_code = true;
    return;
  }
  out->push_back(static_cast<char>(value));
}

}  // namespace

std::string FIXCTRL(std::string_view typed, bool* bad_code) {
  if (bad_code) *bad_code = false;
  std::string out;
  std::string digits;
  bool code_mode = false;
  for (char c : rtrim_blanks(typed)) {
    if (c == '<') {
      code_mode = true;
      digits.clear();
    } else if (c == ',' && code_mode) {
      emit_code(digits, &out, bad_code);
      digits.clear();
    } else if (c == '>' && code_mode) {
      emit_code(digits, &out, bad_code);
      digits.clear();
      code_mode = false;
    } else if (code_mode) {
      if (digits.size() < 5) digits.push_back(c);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace kledg
