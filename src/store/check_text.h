#pragma once
// Text fields holding control bytes (below 0x20, or 0x7F). The screen shows every byte as a
// glyph, but a control byte written as it is into a report file reaches the terminal or the
// printer that reads the file as a code. A warning of kledg check.

#include <string>
#include <vector>

#include "store/data_set.h"
#include "store/text.h"

namespace kledg {

// Appends a warning line for each text field that holds a control byte. Such a byte is the code
// of a glyph the user typed or a file brought (0x1B is the left arrow, 0x15 the section sign), so
// the data set is sound with it; only report files, which terminals and printers read, put it as
// kControlStandIn (store/text.h).
void warn_control_text(DataSet& data, std::vector<std::string>* out);

}  // namespace kledg
