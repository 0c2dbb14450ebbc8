#include "linking/marriage.h"

#include <cstdio>
#include <string>

#include "individual/date_entry.h"
#include "individual/place_name.h"
#include "linking/marriage_create.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/numbering.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kEditorAttr = attr(kBlack, kCyan);
constexpr uint8_t kTitleAttr = attr(kYellow, kCyan);
constexpr uint8_t kLineAttr = attr(kLightCyan, kCyan);

// The entry fields, in the order the cursor visits them.
constexpr int kDateField = 0;
constexpr int kPlaceField = 1;
constexpr int kSealDateField = 2;
constexpr int kTempleField = 3;

// The divider above the legend, where a date entry shows what it dropped.
constexpr int kNoteRow = 10;

// Help topics by field.
constexpr int kDateHelp = 3;
constexpr int kPlaceHelp = 4;
constexpr int kMarriageHelp = 37;

// Picker modes of F3 and F4.
constexpr int kAlphaPlaces = 1;
constexpr int kNumberedPlaces = 2;

struct Editor {
  App& app;
  Window& window;
  Form& form;
  int mrin = 0;
  MAR marriage;
  std::string place_shown;  // what the place field showed when its place was last linked
};

std::string number(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", value);
  return text;
}

std::string padded(std::string text, int width) {
  text.resize(width, ' ');
  return text;
}

// A separator line in light cyan with headings set into it.
void heading_line(Window& w, int r) {
  w.separator(r);
  w.set_attr(r, w.frame_left(), w.frame_right() - w.frame_left() + 1, kLineAttr);
}

void draw_frame(Window& w) {
  w.put(2, 23, "EDIT MARRIAGE", kTitleAttr);
  for (int r : {3, 6, 8, 10}) heading_line(w, r);
  w.put(4, 4, "Husband:");
  w.put(4, 55, "MRIN:");
  w.put(5, 7, "Wife:");
  w.put(6, 17, "Date");
  w.put(6, 33, "Place");
  w.put(7, 4, "Marriage:");
  w.put(8, 6, "LDS");
  w.put(8, 10, "INFORMATION");
  w.put(8, 33, "Temple");
  w.put(9, 5, "Sealing:");
  w.put(11, 4, "F1-Help  F3-Alpha-Place  F4-Num-Place           Esc-Quit");
}

// One spouse's line: an unreadable spouse (or none) shows an empty name and RIN 0.
void show_spouse(Editor& e, int r, int rin) {
  IND person;
  bool known = rin != 0 && e.app.data->ind.get(rin, &person);
  e.window.put(r, 13, padded(known ? display_name(person.NAME) : "", 32));
  e.window.put(r, 47, number(known ? rin : 0));
}

void show_marriage(Editor& e) {
  show_spouse(e, 4, e.marriage.HUSBAND);
  show_spouse(e, 5, e.marriage.WIFE);
  e.window.put(5, 55, number(e.mrin));
}

void add_fields(Editor& e) {
  Form& f = e.form;
  f.add_field(7, 14, 11, FieldKind::kText, kDialogFieldAttr);
  f.add_field(7, 28, 32, FieldKind::kText, kDialogFieldAttr);
  f.add_field(9, 14, 11, FieldKind::kText, kDialogFieldAttr);
  f.add_field(9, 34, 3, FieldKind::kText, kDialogFieldAttr);
  make_date_entry(f, kDateField);
  make_date_entry(f, kSealDateField);
  f.set_value(kDateField, e.marriage.MARDATE.clip());
  e.place_shown = place_text(e.app, e.marriage.MARPLACE);
  f.set_value(kPlaceField, e.place_shown);
  f.set_value(kSealDateField, e.marriage.SEALDATE.clip());
  f.set_value(kTempleField, e.marriage.SEALPLACE.clip());
  f.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(3), Key::fn(4)});
  f.set_current(kDateField);
}

int help_topic(int field) {
  if (field == kDateField || field == kSealDateField) return kDateHelp;
  if (field == kPlaceField) return kPlaceHelp;
  return kMarriageHelp;
}

void link_place(Editor& e, int place) {
  e.marriage.MARPLACE = static_cast<int16_t>(place);
  e.place_shown = place_text(e.app, place);
  e.form.set_value(kPlaceField, e.place_shown);
}

// A typed place: a number that names a place, a known name, or a new name. A number that
// names no place links none. When a new name finds place.dat full the link stays as it was.
// A field still showing its linked place keeps that record, which may share its name with
// another.
void resolve_typed_place(Editor& e) {
  if (!e.place_shown.empty() && e.form.value(kPlaceField) == e.place_shown) return;
  bool full = false;
  int place = place_reference(e.app, e.form.value(kPlaceField), &full);
  if (full) {
    message_box(e.app, file_full_message(e.app.data->pla.path()));
    place = e.marriage.MARPLACE;
  }
  link_place(e, place);
}

// F3 or F4: the picker starts from the text in the field, which is emptied; the chosen record
// is linked, so neither a place whose name begins with a digit nor one of two places of the
// same name is taken for another.
void pick_place(Editor& e, int mode) {
  std::string kept = e.form.value(kPlaceField);
  e.form.set_value(kPlaceField, "");
  int place = 0;
  std::string chosen = PLACE_NAME(e.app, kept, mode, &place);
  e.form.set_value(kPlaceField, chosen);
  if (place != 0) {
    link_place(e, place);
  } else {
    resolve_typed_place(e);
  }
}

void store_fields(Editor& e, MAR* m) {
  const DayMonthOrder order = typed_date_order(e.app.config.dr);
  m->MARDATE = stored_typed_date(e.form.value(kDateField), m->MARDATE.clip(), order);
  m->SEALDATE = stored_typed_date(e.form.value(kSealDateField), m->SEALDATE.clip(), order);
  m->SEALPLACE = e.form.value(kTempleField);
  m->ANNIV = static_cast<int16_t>(day_of_year(m->MARDATE.view()));
}

void save(Editor& e) {
  store_fields(e, &e.marriage);
  e.app.data->mar.put(e.mrin, e.marriage);
}

// Before each wait: the record as the fields show it (the place as last linked).
void keep_shown(Editor& e) {
  MAR shown = e.marriage;
  store_fields(e, &shown);
  if (!(e.app.data->mar.at(e.mrin) == shown)) e.app.data->mar.put(e.mrin, shown);
}

// A date entry is laid out when it is completed or left with Esc.
bool finishes_date(const FormEvent& event) {
  bool date = event.field == kDateField || event.field == kSealDateField;
  return date && (event.kind == FormEvent::kFieldDone || event.key.is(KeyCode::kEsc));
}

// Lays the date out; false when Esc is to wait, once, so what was dropped is seen first, and
// when text that cannot be held is left for correction (after a hang-up nobody can correct
// it: the date stays as it was stored).
bool complete_date(Editor& e, const FormEvent& event) {
  DateEntryResult r = complete_date_entry(e.form, event.field, {e.window, kNoteRow, kLineAttr},
                                          typed_date_order(e.app.config.dr));
  if (e.app.term.hung_up()) return true;
  if (r == DateEntryResult::kRefused) {
    e.app.term.beep();
    e.form.return_to(event.field);
    return false;
  }
  return event.kind == FormEvent::kFieldDone || r == DateEntryResult::kKept;
}

// Runs the form until Esc, which saves.
void edit(Editor& e) {
  for (;;) {
    FormEvent event = e.form.next_event(e.app.term, e.app.screen);
    const bool in_place = event.field == kPlaceField;
    if (finishes_date(event) && !complete_date(e, event)) continue;
    if (event.kind == FormEvent::kEndKey) {
      if (event.key.is(KeyCode::kEsc)) {
        // A place typed and not yet completed is kept, as the individual editor keeps it.
        if (in_place) resolve_typed_place(e);
        save(e);
        return;
      }
      if (event.key.is_fn(1)) HELPER(e.app, help_topic(event.field));
      if (in_place && event.key.is_fn(3)) {
        pick_place(e, kAlphaPlaces);
        continue;
      }
      if (in_place && event.key.is_fn(4)) {
        pick_place(e, kNumberedPlaces);
        continue;
      }
    }
    // A place is linked whenever a step ends in its field: completed, or F1 pressed there.
    if (in_place) resolve_typed_place(e);
  }
}

void edit_marriage(App& app, int mrin, const MAR& marriage) {
  Window w(app.screen, 9, 9, 13, 61, Frame::kDouble, kEditorAttr);
  Form form(w);
  Editor e{app, w, form, mrin, marriage};
  draw_frame(w);
  show_marriage(e);
  add_fields(e);
  form.set_record_editor([&e] { keep_shown(e); });
  edit(e);
}

}  // namespace

void MARRIAGE(App& app, int rin, int slot) {
  if (rin <= 0 || slot < 1 || slot > 8) return;
  IND person;
  if (!app.data->ind.get(rin, &person)) return;
  int mrin = person.MRIN[slot - 1];
  if (mrin == 0) mrin = create_marriage(app, rin);
  MAR marriage;
  if (mrin == 0 || !app.data->mar.get(mrin, &marriage)) return;
  edit_marriage(app, mrin, marriage);
}

}  // namespace kledg
