#pragma once
// The ready-to-send printer codes of the configuration record (fields 6-12), prepared from
// the typed codes of the selected printer when the configuration is left.

#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"
#include "store/table.h"

namespace kledg {

// Whether a configured name (the first 20 characters of a printer name) names this printer.
// A blank name names none.
bool names_printer(std::string_view name, const PRT& printer);

// The record number of the printer a configured name selects: the first in name order that
// it names, so the codes prepared are always those of the printer shown; 0 when it names none.
int selected_printer(const Table<PRT>& printers, std::string_view name);

// Fills fields 6-12 from the printer selected by field 2: initialisation is Reset followed by
// the code of the country in field 5 (country n is code 7 + n), then bold on and off, 16 and
// 10 characters and 6 and 8 lines per inch. With no printer selected they are blank.
// Returns the names of the typed codes that held a number above 255, which were left out.
std::vector<std::string> prepare_printer_codes(const Table<PRT>& printers, DR* dr);

}  // namespace kledg
