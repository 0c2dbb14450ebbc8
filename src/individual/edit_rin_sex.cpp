// The sex entry of the individual editor: a married individual's sex changes only after the
// question whenever it turns a marriage round, and "?" is only for an individual without
// marriages.

#include "individual/individual_form.h"
#include "individual/sex_change.h"
#include "screen/cp437.h"
#include "ui/dialog_colours.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

// The sex-change question; true on Y or y.
bool confirm_sex_change(App& app) {
  Window w(app.screen, 11, 24, 8, 48, Frame::kSingle, kDialogAttr);
  w.put(2, 4, "You have changed the sex of this individual");
  w.put(3, 4, "who is married. This will cause the sex of");
  w.put(4, 4, "their spouse(s) to also change.");
  w.separator(5);
  w.put(6, 4, "Are you sure you want to do this (y/n):");
  std::string answer;
  Key key = ask_char(app.term, app.screen, w, 6, 44, kDialogFieldAttr, &answer);
  if (key.is(KeyCode::kEsc) || answer.size() != 1) return false;
  return cp437_upper(static_cast<uint8_t>(answer[0])) == 'Y';
}

// A married individual's new sex may turn marriages round: the question first, or a refusal
// when the marriages around it cannot all turn. False keeps the sex the form opened with.
bool sex_change_allowed(IndividualForm& f, const std::string& sex) {
  SexChange change = plan_sex_change(*f.app.data, f.rin, f.ind, sex);
  if (change.marriages.empty()) return true;
  if (!change.fits) {
    message_box(f.app, sex_change_refusal(*f.app.data, change));
    return false;
  }
  return confirm_sex_change(f.app);
}

// A new individual was made a husband or a wife for the family it was made for: a sex that
// does not fit that role is refused, not turned round.
bool fits_new_roles(IndividualForm& f, const std::string& sex) {
  for (Role role : {Role::kHusband, Role::kWife}) {
    if (holds_role(*f.app.data, f.rin, f.ind, role) && !fits_role(Str<1>(sex), role)) {
      message_box(f.app, kRoleMismatch);
      return false;
    }
  }
  return true;
}

}  // namespace

bool finish_sex_entry(IndividualForm& f) {
  std::string sex = f.form.value(kSexEntry);
  if (sex == "m") sex = "M";
  if (sex == "f") sex = "F";
  const bool married = f.ind.MRIN[0] != 0;
  if (f.is_new && married && sex != f.accepted_sex && (sex == "M" || sex == "F") &&
      !fits_new_roles(f, sex)) {
    f.form.set_value(kSexEntry, f.accepted_sex);
    return false;
  }
  if (!f.is_new && married && sex != f.opening_sex && (sex == "M" || sex == "F")) {
    f.sex_change = sex_change_allowed(f, sex);
    if (!f.sex_change) sex = f.opening_sex;
  }
  if (sex == f.opening_sex) f.sex_change = false;
  const bool valid = sex == "M" || sex == "F" || (sex == "?" && !married);
  if (!valid) {
    if (sex == "?") {
      message_box(f.app, "\"?\" is only for an individual without marriages");
    } else {
      f.app.term.beep();
    }
    f.form.set_value(kSexEntry, f.accepted_sex);
    return false;
  }
  f.accepted_sex = sex;
  f.form.set_value(kSexEntry, sex);
  return true;
}

}  // namespace kledg
