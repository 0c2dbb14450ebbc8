#pragma once
// The printer table as text, the source of the installed PRINTERS.DAT (data/printers.txt), and
// its conversion into printer records. Only the record store is used here, so the build-time
// converter can be linked without the screens.
//
// The text is a list of printer blocks:
//   printer = HP LaserJet PCL 5
//   Reset   = <27>E
//   BoldOn  = <27>(s3B
//   ...     one line for each of the fifteen codes, named as in kPrinterCodeNames
// Blank lines and lines starting with "#" are ignored. Blanks around the name and around the
// value do not count; an empty value is a blank code. A code is written in the notation the
// printer setup takes (<27>E is ESC E) and is at most 20 characters as typed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_system.h"
#include "store/records.h"
#include "store/status.h"

namespace kledg {

// The fifteen codes of a printer in record order (PRT::CODES[0] is "Reset").
inline constexpr std::array<const char*, 15> kPrinterCodeNames = {
    "Reset",  "BoldOn",  "BoldOff", "16 CPI", "10 CPI", "6 LPI", "8 LPI", "Denmark",
    "France", "Germany", "Italy",   "Spain",  "Sweden", "U.K.",  "U.S.A."};

// Why a typed code is not well-formed notation ("<" without ">", something other than digits
// and commas between them, a number above 255); empty when it is.
std::string code_notation_error(std::string_view code);

// Parses the printer table text. On failure the Invalid status names the line ("line 12: ...")
// and *printers is left empty.
Status parse_printer_text(std::string_view text, std::vector<PRT>* printers);

// Writes the printers as a new record file at path (replacing one that is there), through one
// commit with its journal at path + ".jnl".
Status write_printer_file(FileSystem& fs, const std::string& path,
                          const std::vector<PRT>& printers);

}  // namespace kledg
