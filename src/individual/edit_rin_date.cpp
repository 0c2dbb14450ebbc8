// The individual editor's date entries as they are completed.

#include "individual/date_entry.h"
#include "individual/individual_form.h"

namespace kledg {

namespace {

constexpr int kNoteRow = 18;  // the divider above the legend

}  // namespace

bool is_date_entry(int entry) {
  switch (entry) {
    case kBirthDateEntry:
    case kChrDateEntry:
    case kDeathDateEntry:
    case kBurialDateEntry:
    case kBapDateEntry:
    case kEndDateEntry:
    case kSealDateEntry:
      return true;
    default:
      return false;
  }
}

bool finish_date_entry(IndividualForm& f, int entry, bool completed) {
  DateEntryResult r = complete_date_entry(f.form, entry, {f.window, kNoteRow, kIndividualFormAttr},
                                          typed_date_order(f.app.config.dr));
  if (r == DateEntryResult::kRefused) {
    f.app.term.beep();
    return false;
  }
  return completed || r == DateEntryResult::kKept;
}

}  // namespace kledg
