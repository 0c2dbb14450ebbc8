#include "config/prepared_codes.h"

#include "config/printer_text.h"
#include "store/key_index.h"
#include "store/printer_codes.h"

namespace kledg {

namespace {

// The index in PRT::CODES of the national character set of field 5 ("7-United Kingdom");
// -1 when it names no country.
int country_code_index(const DR& dr) {
  char n = dr.F5[0];
  if (n < '1' || n > '8') return -1;
  return 7 + (n - '0') - 1;
}

// True when a typed code holds a number above 255, which its conversion leaves out.
bool has_dropped_code(const Str<20>& typed) {
  bool bad = false;
  FIXCTRL(typed.view(), &bad);
  return bad;
}

}  // namespace

bool names_printer(std::string_view name, const PRT& printer) {
  const std::string key = text_key(name);
  return !key.empty() && key == text_key(printer.NAME.sub(1, 20));
}

int selected_printer(const Table<PRT>& printers, std::string_view name) {
  int ordinal = printers.key_lower_bound_value(PRINTER_KEY, text_key(name));
  if (ordinal > printers.key_size(PRINTER_KEY)) return 0;
  int n = printers.key_record(PRINTER_KEY, ordinal);
  return names_printer(name, printers.at(n)) ? n : 0;
}

std::vector<std::string> prepare_printer_codes(const Table<PRT>& printers, DR* dr) {
  const PRT printer = printers.at(selected_printer(printers, dr->F2.view()));  // blank: none
  const int country = country_code_index(*dr);
  // Reset and the country's set are converted as one text, as if typed side by side.
  std::string initialisation = printer.CODES[0].clip();
  if (country >= 0) initialisation += printer.CODES[country].str();
  dr->F6 = FIXCTRL(initialisation);
  Str<40>* const prepared[] = {&dr->F7, &dr->F8, &dr->F9, &dr->F10, &dr->F11, &dr->F12};
  for (int i = 1; i <= 6; ++i) *prepared[i - 1] = FIXCTRL(printer.CODES[i].view());

  std::vector<std::string> dropped;
  for (int i = 0; i < 15; ++i) {
    bool used = i <= 6 || i == country;
    if (used && has_dropped_code(printer.CODES[i])) dropped.push_back(kPrinterCodeNames[i]);
  }
  return dropped;
}

}  // namespace kledg
