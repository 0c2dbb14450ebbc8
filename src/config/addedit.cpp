// The editor of one address entry.

#include <string>

#include "config/address_book.h"
#include "linking/namesearch.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 19;
constexpr int kHeight = 13;
constexpr int kWidth = 60;
constexpr int kRinCol = 35;
constexpr int kFieldCol = 16;

enum AddressEntry : int { kSurname = 0, kGiven, kAddress1, kAddress2, kAddress3, kPhone };

std::string five_wide(int n) {
  std::string text = std::to_string(n);
  return std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text;
}

void draw_captions(Window& w, int record) {
  w.put(2, 4, "EDIT ADDRESS       Individ RIN:", kDialogTitleAttr);
  w.put(2, 44, "Record:", kDialogTitleAttr);
  w.put(2, 52, five_wide(record));
  w.separator(3);
  w.put(4, 7, "Surname:");
  w.put(5, 9, "Given:");
  w.put(6, 5, "Address 1:");
  w.put(7, 5, "Address 2:");
  w.put(8, 5, "Address 3:");
  w.put(9, 9, "Phone:");
  w.separator(10);
  w.title(11, "F1-Help  F2-Tie-to-RIN                     Esc-Quit");
}

void show_rin(Window& w, int rin) {
  w.put(2, kRinCol, five_wide(rin));
}

void add_entries(Form& form, const ADD& add) {
  const struct {
    int width;
    std::string value;
  } entries[] = {{32, surname_of(add.NAME)}, {32, given_of(add.NAME)}, {40, add.ADD1.clip()},
                 {40, add.ADD2.clip()},      {40, add.ADD3.clip()},    {20, add.PHONE.clip()}};
  int row = 4;
  for (const auto& e : entries) {
    int i = form.add_field(row++, kFieldCol, e.width, FieldKind::kText, kDialogFieldAttr);
    form.set_value(i, e.value);
  }
}

// The name as entered: surname "^" given names, each without trailing blanks (and made safe:
// only a hang-up, or the record kept before each wait, stores parts that were not checked).
// Names too long for the field are never cut: the name stays as it was until they fit.
void store_entries(const Form& form, ADD* add) {
  std::string surname = form.value(kSurname);
  std::string given = form.value(kGiven);
  make_name_safe(&surname, &given);
  if (name_refusal(surname, given).empty()) add->NAME = surname + "^" + given;
  add->ADD1 = form.value(kAddress1);
  add->ADD2 = form.value(kAddress2);
  add->ADD3 = form.value(kAddress3);
  add->PHONE = form.value(kPhone);
}

// Ties the entry to the individual chosen in the name search and takes that individual's name.
void tie_to_individual(App& app, Window& w, Form& form, ADD* add) {
  int rin = NAMESEARCH(app, kSearchAddress);
  if (rin <= 0) return;
  add->RIN = static_cast<int16_t>(rin);
  const IND ind = app.data->ind.at(rin);
  form.set_value(kSurname, surname_of(ind.NAME));
  form.set_value(kGiven, given_of(ind.NAME));
  show_rin(w, rin);
}

// The name field holds surname, "^" and given names in 32 characters: false, after saying why,
// when the typed names cannot be stored as they are; the cursor goes to the given names.
bool names_stored_whole(App& app, Form& form) {
  std::string why = name_refusal(form.value(kSurname), form.value(kGiven));
  if (why.empty()) return true;
  message_box(app, why);
  form.set_current(kGiven);
  return false;
}

}  // namespace

void ADDEDIT(App& app, int record) {
  ADD add;
  if (record == 0 || !app.data->add.get(record, &add)) return;
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  draw_captions(w, record);
  show_rin(w, add.RIN);
  Form form(w);
  add_entries(form, add);
  form.set_current(kSurname);
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(2)});
  form.set_record_editor([&app, &form, &add, record] {
    ADD shown = add;
    store_entries(form, &shown);
    if (!(app.data->add.at(record) == shown)) app.data->add.put(record, shown);
  });
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind != FormEvent::kEndKey) continue;
    if (e.key.is(KeyCode::kEsc) && (app.term.hung_up() || names_stored_whole(app, form))) break;
    if (e.key.is_fn(1)) HELPER(app, kHelpTopic);
    if (e.key.is_fn(2)) tie_to_individual(app, w, form, &add);
  }
  store_entries(form, &add);
  app.data->add.put(record, add);
}

}  // namespace kledg
