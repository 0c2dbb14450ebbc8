/*
 * Edits record 1 of the usr table through a form of seven text entries. user_record makes sure the
 * record exists, add_entries copies its fields into the form, and store_entries copies them back
 * by entry index. Changes reach the table both through the form's record editor callback and
 * through the final save on Esc.
 */
#include "individual/userid.h"

#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

// Each value is the form index of an entry, so the order must match the add calls in add_entries;
// otherwise store_entries puts texts into the wrong fields.
enum UserEntry : int { kName = 0, kAddress1, kAddress2, kPhone, kStake, kStakeNo, kTitle };

// Record 1, added as it stands (blank) when the file has none.
USR user_record(App& app) {
  USR usr;
  Table<USR>& t = app.data->usr;
  if (t.get(1, &usr)) return usr;
  if (t.count() == 0) {
    t.add(usr);
  } else {
    t.put(1, usr);
  }
  return usr;
}

void draw_captions(Window& w) {
  w.put(2, 15, "Enter User ID information:");
  w.separator(3);
  w.put(4, 12, "Name:");
  w.put(5, 9, "Address:");
  w.put(6, 9, "Address:");
  w.put(7, 10, "Phone:");
  w.put(8, 5, "Stake name:");
  w.put(9, 7, "Stake no:");
  w.separator(10);
  w.put(11, 20, "Reports Title:");
  w.separator(13);
  w.put(14, 19, "F1-Help  Esc-Quit");
}

void add_entries(Form& form, const USR& usr) {
  auto add = [&form](int row, int col, int width, const std::string& value) {
    int i = form.add_field(row, col, width, FieldKind::kText, kDialogFieldAttr);
    form.set_value(i, value);
  };
  add(4, 18, 32, usr.UNAME.clip());
  add(5, 18, 32, usr.UADD1.clip());
  add(6, 18, 32, usr.UADD2.clip());
  add(7, 18, 14, usr.PHONE.clip());
  add(8, 18, 32, usr.USTAKE.clip());
  add(9, 18, 12, usr.STAKENO.clip());
  add(12, 4, 50, usr.RTITLE.clip());
}

void store_entries(const Form& form, USR* usr) {
  usr->UNAME = form.value(kName);
  usr->UADD1 = form.value(kAddress1);
  usr->UADD2 = form.value(kAddress2);
  usr->PHONE = form.value(kPhone);
  usr->USTAKE = form.value(kStake);
  usr->STAKENO = form.value(kStakeNo);
  usr->RTITLE = form.value(kTitle);
}

}  // namespace

void USERID(App& app) {
  Window w(app.screen, 8, 19, 16, 55, Frame::kDouble, attr(kBlack, kCyan));
  draw_captions(w);
  USR usr = user_record(app);
  Form form(w);
  add_entries(form, usr);
  form.set_current(kName);
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  // Fills a copy, so usr itself stays as loaded until Esc, and skips the write when record 1
  // already equals the entries.
  form.set_record_editor([&app, &form, &usr] {
    USR shown = usr;
    store_entries(form, &shown);
    if (!(app.data->usr.at(1) == shown)) app.data->usr.put(1, shown);
  });
  // Completing the title wraps round to the name, as the form does after its last entry.
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind != FormEvent::kEndKey) continue;
    if (e.key.is(KeyCode::kEsc)) break;
    // Esc has left the loop above, so the only ending key that gets here is F1.
    HELPER(app, 5);
  }
  store_entries(form, &usr);
  app.data->usr.put(1, usr);
}

}  // namespace kledg
