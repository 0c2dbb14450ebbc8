/*
 * Turns stored report lines into plain text by taking out the printer's codes, then stray control
 * characters.
 */
#include "reports/report_plain.h"

#include <vector>

#include "reports/report_text.h"
#include "screen/cp437.h"

namespace kledg {

namespace {

// The prepared printer codes, which travel in the lines of a report made for a printer.
std::vector<std::string_view> prepared_codes(const DR& dr) {
  std::vector<std::string_view> codes;
  for (const auto* code : {&dr.F6, &dr.F7, &dr.F8, &dr.F9, &dr.F10, &dr.F11, &dr.F12}) {
    std::string_view c = rtrim_blanks(code->view());
    // An empty code would be found at position 0 forever in plain_text_line().
    if (!c.empty()) codes.push_back(c);
  }
  return codes;
}

}  // namespace

std::string plain_text_line(std::string_view line, const DR& dr, bool utf8) {
  if (has_form_feed(line)) return std::string(1, kFormFeed);
  std::string text(rtrim_blanks(line));
  for (std::string_view code : prepared_codes(dr)) {
    // Codes go whole before the control characters do; otherwise their printable parts would stay
    // in the text.
    for (size_t at; (at = text.find(code)) != std::string::npos;) text.erase(at, code.size());
  }
  std::string kept;
  for (char c : rtrim_blanks(text)) {
    // Without the cast, accented letters could count as negative and be dropped.
    if (static_cast<unsigned char>(c) >= 0x20) kept += c;
  }
  std::string out = utf8 ? cp437_to_utf8(kept) : kept;
  out += '\n';
  return out;
}

bool printer_sends_codes(const DR& dr) {
  return !prepared_codes(dr).empty();
}

}  // namespace kledg
