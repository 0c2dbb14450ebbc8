// What the birthday and anniversary lists share.

#include "lists/calendar_lists.h"

#include <algorithm>

#include "store/text.h"
#include "ui/dialog_colours.h"

namespace kledg {

bool is_deceased(const IND& ind) {
  return !ind.DEATHDATE.blank() || !ind.BURDATE.blank();
}

void add_questions(ReportDialog& dialog, const std::vector<Question>& questions) {
  Window& w = dialog.window();
  size_t widest = 0;
  for (const Question& q : questions) widest = std::max(widest, std::string(q.caption).size());
  // One column for the gap and one for the answer. With a longest caption of 26 characters the
  // width is 28: the caption fills offsets 0 to 25, 26 stays blank and the answer is at 27.
  const int width = static_cast<int>(widest) + 2;
  const int inside = w.inner_right() - w.inner_left() + 1;
  const int col = w.inner_left() + (inside - width) / 2;
  for (size_t i = 0; i < questions.size(); ++i) {
    const int row = dialog.entry_row(static_cast<int>(i));
    w.put(row, col, questions[i].caption);
    const int f =
        dialog.form().add_field(row, col + width - 1, 1, FieldKind::kUpper, kDialogFieldAttr);
    // Uses the number add_field returned, whereas answered takes the question's position; the two
    // agree as long as the form had no fields before.
    dialog.form().set_value(f, questions[i].preset);
  }
  dialog.form().set_current(0);
}

bool answered(ReportDialog& dialog, int i, char c) {
  return dialog.form().value(i) == std::string(1, c);
}

YearsSince years_since(const Str<11>& date, int current_year) {
  // A year of 0 means not known and returns the default, with known false. A year later than
  // current_year counts as known and gives a negative number.
  const int year = known_year(date.view());
  if (year == 0) return {};
  return {true, current_year - year};
}

}  // namespace kledg
