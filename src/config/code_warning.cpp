/*
 * Runs each of a printer's fifteen typed codes through FIXCTRL for its flag and reports the
 * offenders in one message box.
 */
#include "config/code_warning.h"

#include "config/printer_text.h"
#include "store/printer_codes.h"
#include "ui/message_box.h"

namespace kledg {

std::vector<std::string> codes_above_255(const PRT& printer) {
  std::vector<std::string> names;
  for (int i = 0; i < 15; ++i) {
    bool bad = false;
    // The converted text is not kept; `bad` starts false for each code, so one hit does not mark
    // later codes.
    FIXCTRL(printer.CODES[i].view(), &bad);
    if (bad) names.push_back(kPrinterCodeNames[i]);
  }
  return names;
}

void warn_codes_above_255(App& app, const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string text = "Codes above 255 are left out of: ";
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  message_box(app, text);
}

}  // namespace kledg
