#pragma once
// Text fields holding control bytes (below 0x20, or 0x7F). The screen shows every byte as a
// glyph, but a control byte written as it is into a report file reaches the terminal or the
// printer that reads the file as a code. Part of the data-set checker and of its repair.

#include <string>
#include <vector>

#include "store/data_set.h"
#include "store/text.h"

namespace kledg {

// Appends one line per text field that holds a control byte to *out.
void check_control_text(DataSet& data, std::vector<std::string>* out);

// Replaces the control bytes of those fields by kControlStandIn (store/text.h), one line per field
// changed.
void repair_control_text(DataSet& data, std::vector<std::string>* out);

}  // namespace kledg
