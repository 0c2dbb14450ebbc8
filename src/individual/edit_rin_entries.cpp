// What the individual editor does as entries are completed: places resolve into references,
// flags become Y or N, the sex is checked; and the place picker on F3 / F4.

#include "individual/individual_form.h"
#include "individual/place_name.h"
#include "store/numbering.h"
#include "store/text.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

void show_place(IndividualForm& f, int entry, int ref) {
  int slot = place_slot(entry);
  place_ref(f.ind, slot) = static_cast<int16_t>(ref);
  f.place_shown[slot] = place_text(f.app, ref);
  f.form.set_value(entry, f.place_shown[slot]);
}

// An entry still showing the place it resolved to keeps its reference, so passing through a
// place whose name begins with a digit does not turn it into a place number.
void resolve_place_entry(IndividualForm& f, int entry) {
  std::string typed = f.form.value(entry);
  if (!typed.empty() && typed == f.place_shown[place_slot(entry)]) return;
  bool full = false;
  int ref = place_reference(f.app, typed, &full);
  if (full) message_box(f.app, file_full_message(f.app.data->pla.path()));
  show_place(f, entry, ref);
}

}  // namespace

bool names_fit(IndividualForm& f) {
  std::string why = name_refusal(f.form.value(kSurnameEntry), f.form.value(kGivenEntry));
  if (why.empty()) return true;
  message_box(f.app, why);
  return false;
}

bool finish_entry(IndividualForm& f, int entry, bool completed) {
  if (entry == kSexEntry) {
    if (!completed && f.form.value(kSexEntry) == f.accepted_sex) return true;
    return finish_sex_entry(f);
  }
  if ((entry == kSurnameEntry || entry == kGivenEntry) && !names_fit(f)) return false;
  if (is_date_entry(entry)) return finish_date_entry(f, entry, completed);
  if (is_place_entry(entry)) resolve_place_entry(f, entry);
  if (is_flag_entry(entry)) f.form.set_value(entry, flag_value(f.form.value(entry)));
  return true;
}

void pick_place(IndividualForm& f, int entry, int mode) {
  std::string former = f.form.value(entry);
  f.form.set_value(entry, "");
  f.form.draw(f.app.screen);
  int ref = 0;
  PLACE_NAME(f.app, former, mode, &ref);
  show_place(f, entry, ref);
}

}  // namespace kledg
