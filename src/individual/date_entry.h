#pragma once
// A date entry of the individual and marriage editors, completed: the typed date (up to
// kDateEntryLength characters, scrolling in the entry) is laid into the 11-character form every
// report reads, and what did not fit is shown on a divider row of the editor's window until the
// next date entry is completed. Text that is no date and does not fit is refused, never cut.

#include <string>
#include <string_view>

#include "screen/form.h"
#include "screen/window.h"
#include "store/date_text.h"
#include "store/records.h"

namespace kledg {

// Where an editor shows what a date lost: a divider row of its window, drawn in line_attr.
struct DateNoteRow {
  Window& window;
  int row;
  uint8_t line_attr;
};

// How many characters a date entry takes; the entry shows 11 of them at a time.
inline constexpr int kDateEntryLength = 40;

// The message that leads what was dropped.
inline constexpr const char* kDateDroppedText = "Not kept in the date: ";
// The message for text that is no date and longer than the 11 characters a date holds.
inline constexpr const char* kDateRefusedText = "Not a date, and over 11 characters: shorten it";

// What completing a date entry did.
enum class DateEntryResult {
  kKept,     // laid out whole
  kLost,     // laid out; the note row names what was not kept
  kRefused,  // left as typed for correction; the note row says why
};

// Makes a form field (added as 11 wide) a date entry of kDateEntryLength characters.
void make_date_entry(Form& form, int field);

// Lays out the date in field and redraws the note row.
DateEntryResult complete_date_entry(Form& form, int field, const DateNoteRow& note,
                                    DayMonthOrder order);

// What a date entry stores: the typed text laid out, or former when it cannot be held (only a
// hang-up stores an entry that was not completed).
std::string stored_typed_date(std::string_view typed, std::string_view former, DayMonthOrder order);

// How dates of numbers alone are read: by the country of the program configuration (the
// United States writes the month first); unknown when no country is chosen.
DayMonthOrder typed_date_order(const DR& config);

}  // namespace kledg
