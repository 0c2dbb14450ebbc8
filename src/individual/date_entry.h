#pragma once
// A date entry of the individual and marriage editors, completed: the typed date is laid into
// the 11-character form every report reads, and what did not fit is shown on a divider row of
// the editor's window until the next date entry is completed.

#include <string>

#include "screen/form.h"
#include "screen/window.h"

namespace kledg {

// Where an editor shows what a date lost: a divider row of its window, drawn in line_attr.
struct DateNoteRow {
  Window& window;
  int row;
  uint8_t line_attr;
};

// The message that leads what was dropped.
inline constexpr const char* kDateDroppedText = "Not kept in the date: ";

// Lays out the date in field and redraws the note row; returns what was dropped ("" when
// nothing was, or the text is no date).
std::string complete_date_entry(Form& form, int field, const DateNoteRow& note);

}  // namespace kledg
