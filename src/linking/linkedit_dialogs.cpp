/*
 * Runs two small modal forms that each turn typing or a name search into a record number. Both
 * loop on form events until Enter or Esc, and F3 hands over to the name search in between. The
 * marriage dialog also maps the individual found to one of their marriages. Neither checks that a
 * typed number names a record; that is left to the caller.
 */
#include "linking/linkedit_dialogs.h"

#include <cstdlib>
#include <string>

#include "linking/multmar.h"
#include "linking/namesearch.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kNumberWidth = 5;

int typed_number(const Form& form) {
  // An empty field reads as 0, the same as a typed 0.
  return std::atoi(form.value(0).c_str());
}

// The MRIN of an individual's marriage: the first one, or the one the user picks when there
// are more (0 when the list is left with Esc).
int marriage_of(App& app, int rin) {
  IND person;
  if (!app.data->ind.get(rin, &person)) return 0;
  // Slots fill from the front, so an empty second slot means at most one marriage. With none at
  // all this gives 0.
  if (person.MRIN[1] == 0) return person.MRIN[0];
  int slot = MULTMAR(app, rin, kMultMarAddRow);
  // The list may have added a marriage, so the record is read again.
  if (slot < 1 || slot > 8 || !app.data->ind.get(rin, &person)) return 0;
  // Slots count from 1 and the array from 0: slot 3 reads MRIN[2].
  return person.MRIN[slot - 1];
}

}  // namespace

bool ask_mrin(App& app, int* mrin) {
  Position at = Window::centred(7, 31);
  Window w(app.screen, at.row, at.col, 7, 31, Frame::kDouble, kDialogAttr);
  w.put(2, 8, "Enter MRIN:");
  w.put(3, 4, "Leave 0 to create New MRIN");
  w.put(5, 5, "F3-NameSearch   Esc-Quit");
  Form form(w);
  form.add_field(2, 20, kNumberWidth, FieldKind::kNumber, kDialogFieldAttr);
  form.set_value(0, "0");
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(3)});
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    // *mrin stays untouched here, so only a true result makes it meaningful.
    if (e.kind == FormEvent::kEndKey && e.key.is(KeyCode::kEsc)) return false;
    if (e.kind == FormEvent::kEndKey && e.key.is_fn(3)) {
      int rin = NAMESEARCH(app, kSearchMarriageForLinkage);
      // A 0 from marriage_of replaces the typed number too, and Enter would then ask for a new
      // marriage.
      if (rin != 0) form.set_value(0, std::to_string(marriage_of(app, rin)));
      form.set_current(0);
      continue;
    }
    if (e.key.is(KeyCode::kEnter)) {
      *mrin = typed_number(form);
      return true;
    }
  }
}

int ask_link_rin(App& app, int purpose) {
  Position at = Window::centred(6, 29);
  Window w(app.screen, at.row, at.col, 6, 29, Frame::kDouble, kDialogAttr);
  w.put(2, 7, "Enter RIN:");
  w.put(4, 4, "F3-NameSearch   Esc-Quit");
  Form form(w);
  form.add_field(2, 18, kNumberWidth, FieldKind::kNumber, kDialogFieldAttr);
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(3)});
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind == FormEvent::kEndKey && e.key.is(KeyCode::kEsc)) return 0;
    if (e.kind == FormEvent::kEndKey && e.key.is_fn(3)) {
      int rin = NAMESEARCH(app, purpose);
      // A search that gives 0 keeps the dialog open for another try.
      if (rin != 0) return rin;
      form.set_current(0);
      continue;
    }
    // A typed 0 looks like Esc to the caller, so nothing is linked.
    if (e.key.is(KeyCode::kEnter)) return typed_number(form);
  }
}

}  // namespace kledg
