#pragma once
// What the birthday and anniversary lists share: who counts as deceased, and the one-letter
// answers of their dialogs.

#include <string>
#include <vector>

#include "reports/report_dialog.h"
#include "store/records.h"

namespace kledg {

// True when the death date or the burial date is not blank.
bool is_deceased(const IND& ind);

// One question of a dialog: its caption and the answer it starts with.
struct Question {
  const char* caption;
  const char* preset;
};

// Puts the questions on the dialog's entry rows, captions in one column and the answers (one
// capital letter each) just after the longest caption, the whole centred; the answers become
// the dialog's fields from 0, the cursor on the first.
void add_questions(ReportDialog& dialog, const std::vector<Question>& questions);

// True when the answer of field i is the letter c.
bool answered(ReportDialog& dialog, int i, char c);

// The number of years from a date's year to current_year, and a "?" where the date has no
// known year: the age column and its mark.
struct YearsSince {
  bool known = false;
  int years = 0;
};
YearsSince years_since(const Str<11>& date, int current_year);

}  // namespace kledg
