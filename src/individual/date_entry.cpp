#include "individual/date_entry.h"

#include "store/date_text.h"
#include "ui/dialog_colours.h"

namespace kledg {

std::string complete_date_entry(Form& form, int field, const DateNoteRow& note) {
  NormalisedDate date = normalise_typed_date(form.value(field));
  form.set_value(field, date.text);
  Window& w = note.window;
  w.separator(note.row);
  w.set_attr(note.row, w.frame_left(), w.frame_right() - w.frame_left() + 1, note.line_attr);
  if (!date.dropped.empty()) {
    std::string text = " " + std::string(kDateDroppedText) + date.dropped + " ";
    int inner = w.inner_right() - w.inner_left() + 1;
    if (static_cast<int>(text.size()) > inner) text.resize(inner);
    int col = w.inner_left() + (inner - static_cast<int>(text.size())) / 2;
    w.put(note.row, col, text, kDialogMessageAttr);
  }
  return date.dropped;
}

}  // namespace kledg
