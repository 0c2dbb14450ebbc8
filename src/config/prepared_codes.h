#pragma once
// The ready-to-send printer codes of the configuration record (fields 6-12), prepared from
// the typed codes of the selected printer when the configuration is left.

#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"
#include "store/table.h"

namespace kledg {

// The record number of the printer a configured name selects: the first printer in name
// order whose name is equal to or follows it; 0 when there is none.
int selected_printer(const Table<PRT>& printers, std::string_view name);

// Fills fields 6-12 from the printer selected by field 2: initialisation is Reset followed by
// the code of the country in field 5 (country n is code 7 + n), then bold on and off, 16 and
// 10 characters and 6 and 8 lines per inch. With no printer to select they are blank.
// Returns the names of the typed codes that held a number above 255, which were left out.
std::vector<std::string> prepare_printer_codes(const Table<PRT>& printers, DR* dr);

}  // namespace kledg
