#include "individual/edit_rin.h"

#include "individual/individual_form.h"
#include "individual/sex_change.h"
#include "store/numbering.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr const char* kEditIndividualTitle = "Edit Individual";

// A new father arrives with the key individual's surname, a new child with the family's.
void prefill_surname(App& app, IND* ind) {
  if (app.position == kFatherPos) {
    ind->NAME = app.key_surname + "^";
  } else if (app.position >= kFirstChildPos) {
    ind->NAME = app.family_surname + "^";
  }
}

// The sex the form opens with: a blank one takes the default; a father is a man and a mother a
// woman whatever the record says, unless the individual is a wife (or a husband) elsewhere:
// that sex would not fit, and only the sex entry's rules may change it.
void apply_sex_defaults(App& app, int rin, IND* ind, const std::string& sex_default) {
  if (ind->SEX.blank()) ind->SEX = sex_default;
  if (app.position == kFatherPos && !holds_role(*app.data, rin, *ind, Role::kWife)) ind->SEX = "M";
  if (app.position == kMotherPos && !holds_role(*app.data, rin, *ind, Role::kHusband))
    ind->SEX = "F";
}

// A blank individual, reusing a deleted record, with the name and sex the editor proposes,
// and linked; 0 (after saying why) when the file is full or the link is refused.
int create_individual(App& app, const std::string& title, const std::string& sex_default,
                      const NewIndividualLink& link) {
  int rin = new_individual(app.data->ind);
  if (rin == 0) {
    message_box(app, file_full_message(app.data->ind.path()));
    return 0;
  }
  IND ind = app.data->ind.at(rin);
  if (title == kEditIndividualTitle) prefill_surname(app, &ind);
  apply_sex_defaults(app, rin, &ind, sex_default);
  app.data->ind.put(rin, ind);
  if (link && !link(rin)) return 0;
  return rin;
}

// The editing loop; returns when the form is to be saved.
void edit(IndividualForm& f) {
  for (;;) {
    FormEvent e = f.form.next_event(f.app.term, f.app.screen);
    if (e.kind == FormEvent::kFieldDone) {
      if (finish_entry(f, e.field, true)) continue;
      if (is_date_entry(e.field)) {
        f.form.return_to(e.field);
      } else {
        f.form.set_current(e.field);
      }
      continue;
    }
    if (e.key.is(KeyCode::kEsc)) {
      bool finished = finish_entry(f, e.field, false);
      // After a hang-up nobody can answer: what the rules let through is saved.
      if (f.app.term.hung_up()) return;
      if (!finished) continue;
      bool names_checked = e.field == kSurnameEntry || e.field == kGivenEntry;
      if (names_checked || names_fit(f)) return;
      f.form.set_current(kGivenEntry);
    } else if (e.key.is(KeyCode::kTab)) {
      if (finish_entry(f, e.field, false)) f.form.set_current(tab_target(e.field));
    } else if (e.key.is_fn(1)) {
      HELPER(f.app, entry_help_topic(e.field));
    } else if ((e.key.is_fn(3) || e.key.is_fn(4)) && is_place_entry(e.field)) {
      pick_place(f, e.field, e.key.is_fn(3) ? 1 : 2);
    }
  }
}

}  // namespace

int EDIT_RIN(App& app, int rin, const std::string& title, const std::string& sex_default,
             const NewIndividualLink& link) {
  app.new_individual = false;
  IND ind;
  if (rin != 0) {
    if (!app.data->ind.get(rin, &ind)) return 0;
    apply_sex_defaults(app, rin, &ind, sex_default);
    IndividualForm f(app, rin, ind, title);
    edit(f);
    save_individual(f);
    return rin;
  }
  // Everything the new individual brings is made in memory and committed only once something
  // is typed; abandoned, the data set goes back to this.
  const std::vector<RecordFile> before = app.data->snapshot();
  const int marriage = app.marriage;
  auto abandon = [&] {
    app.holding_new_individual = false;
    app.data->go_back_to(before);
    app.marriage = marriage;
    return 0;
  };
  app.holding_new_individual = true;
  rin = create_individual(app, title, sex_default, link);
  if (rin == 0 || !app.data->ind.get(rin, &ind)) return abandon();
  IndividualForm f(app, rin, ind, title);
  f.is_new = true;
  hold_until_typed(f);
  edit(f);
  if (f.untouched && shown_individual(f) == f.as_opened) return abandon();
  app.holding_new_individual = false;
  save_individual(f);
  app.new_individual = true;
  return rin;
}

}  // namespace kledg
