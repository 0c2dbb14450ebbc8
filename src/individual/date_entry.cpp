/*
 * Lays typed dates into the text a record holds. While a form is open, complete_date_entry writes
 * the result back into the field and has show_note say what was dropped or refused. For the
 * record, stored_typed_date works from the typed text alone and shows no message. Callers pass
 * both the order that typed_date_order reads from the configuration.
 */
#include "individual/date_entry.h"

#include "store/date_text.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr size_t kDateWidth = 11;
constexpr char kUnitedStates = '8';  // its number in the country table

void show_note(const DateNoteRow& note, const std::string& message) {
  Window& w = note.window;
  // Redrawing the divider first removes the former message, even when the new one is empty.
  w.separator(note.row);
  w.set_attr(note.row, w.frame_left(), w.frame_right() - w.frame_left() + 1, note.line_attr);
  if (message.empty()) return;
  std::string text = " " + message + " ";
  int inner = w.inner_right() - w.inner_left() + 1;
  if (static_cast<int>(text.size()) > inner) text.resize(inner);
  int col = w.inner_left() + (inner - static_cast<int>(text.size())) / 2;
  w.put(note.row, col, text, kDialogMessageAttr);
}

}  // namespace

void make_date_entry(Form& form, int field) {
  form.field(field).set_length(kDateEntryLength);
}

DateEntryResult complete_date_entry(Form& form, int field, const DateNoteRow& note,
                                    DayMonthOrder order) {
  NormalisedDate date = normalise_typed_date(form.value(field), order);
  // A refusal returns before the field is written, so the typed text stays there for correction.
  if (date.text.size() > kDateWidth) {
    show_note(note, kDateRefusedText);
    return DateEntryResult::kRefused;
  }
  form.set_value(field, date.text);
  show_note(note, date.dropped.empty() ? "" : kDateDroppedText + date.dropped);
  return date.dropped.empty() ? DateEntryResult::kKept : DateEntryResult::kLost;
}

std::string stored_typed_date(std::string_view typed, std::string_view former,
                              DayMonthOrder order) {
  if (typed == former) return std::string(former);  // an entry not touched stays as stored
  NormalisedDate date = normalise_typed_date(typed, order);
  if (date.text.size() > kDateWidth) return std::string(former);
  return date.text;
}

DayMonthOrder typed_date_order(const DR& config) {
  // Only the first character counts: '8' is month first, '1' to '7' day first, anything else
  // unknown.
  char n = config.F5[0];
  if (n == kUnitedStates) return DayMonthOrder::kMonthFirst;
  if (n >= '1' && n <= '7') return DayMonthOrder::kDayFirst;
  return DayMonthOrder::kUnknown;
}

}  // namespace kledg
