// The individual editor's window as it opens: captions, dividers, entries and their contents.

#include <cstdio>

#include "individual/date_entry.h"
#include "individual/individual_form.h"
#include "individual/place_name.h"
#include "store/text.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr int kFirstEventRow = 10;  // birth; christening, death and burial follow
constexpr int kFirstLdsRow = 15;    // baptism; endowment and sealing to parents follow

// Cuts as well as pads: a longer text loses what lies past width.
std::string padded(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// An odd blank goes to the right: "Edit Individual" (15 characters) in 50 gets 17 blanks before it
// and 18 after.
std::string centred(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  return padded(std::string((width - s.size()) / 2, ' ') + s, width);
}

const char* position_caption(int position) {
  switch (position) {
    case kKeyPos:
      return " KEY INDIVIDUAL OF CURRENT FAMILY GROUP ";
    case kSpousePos:
      return "     SPOUSE OF CURRENT FAMILY GROUP ";
    case kFatherPos:
      return "     FATHER OF CURRENT FAMILY GROUP ";
    case kMotherPos:
      return "     MOTHER OF CURRENT FAMILY GROUP ";
    default:
      return "     CHILD OF CURRENT FAMILY GROUP ";
  }
}

// The caption and the title are padded to a fixed width, and the RIN is right-aligned in columns
// 53 to 57.
void draw_top(Window& w, App& app, int rin, const std::string& title) {
  w.put(2, 17, padded(position_caption(app.position), 40));
  w.put(3, 11, centred(title, 50));
  w.separator(4);
  w.put(5, 21, "Sex:");
  w.put(5, 48, "RIN:");
  char number[16];
  std::snprintf(number, sizeof number, "%5d", rin);
  w.put(5, 53, number);
  w.put(6, 17, "Surname:");
  w.put(7, 14, "Given name:");
  w.put(8, 14, "Occupation:");
}

void draw_events(Window& w, const DR& dr) {
  w.separator(9);
  w.put(9, 17, "Date");
  w.put(9, 31, "Place");
  w.put(9, 61, "Flags");
  const char* events[4] = {"Birth:", "Chr:", "Death:", "Burial:"};
  const int event_cols[4] = {6, 8, 6, 5};
  // The flag captions come from the configuration. The colon at column 65 leaves each four
  // columns, 61 to 64, and its entry stands at 67.
  const std::string captions[4] = {dr.F13.str(), dr.F15.str(), dr.F17.str(), dr.F19.str()};
  for (int k = 0; k < 4; ++k) {
    int row = kFirstEventRow + k;
    w.put(row, event_cols[k], events[k]);
    w.put(row, 61, captions[k]);
    w.put(row, 65, ":");
  }
}

void draw_lds(Window& w) {
  w.separator(14);
  w.put(14, 6, "LDS");
  w.put(14, 10, "INFORMATION");
  w.put(14, 30, "Temple");
  w.put(15, 4, "Baptism:");
  w.put(16, 6, "Endow:");
  w.put(17, 4, "SealPar:");
  // The date entries write their notes on this divider (kNoteRow in edit_rin_date.cpp), so the two
  // row numbers must change together.
  w.separator(18);
  w.put(19, 4, "F1-Help  F3-AlphaPlace  F4-NumPlace  [Tab]-JumpFields   Esc-Quit");
}

// The 22 entries in their order: name lines, then date and place by event, the flags, and
// date and temple by ordinance.
void add_entries(Form& form) {
  // The form numbers fields as they are added, so the order of these calls must match
  // IndividualEntry; an entry put in between shifts every later one.
  auto add = [&form](int row, int col, int width, FieldKind kind) {
    form.add_field(row, col, width, kind, kDialogFieldAttr);
  };
  add(5, 26, 1, FieldKind::kUpper);
  for (int row = 6; row <= 8; ++row) add(row, 26, 32, FieldKind::kText);
  for (int k = 0; k < 4; ++k) {
    add(kFirstEventRow + k, 13, 11, FieldKind::kText);
    // The date field must exist before it is lengthened. Dates and places alternate, so k = 2
    // gives 4 + 2 * 2 = 8, the death date, and the place added next becomes 9.
    make_date_entry(form, kBirthDateEntry + 2 * k);
    add(kFirstEventRow + k, 26, 32, FieldKind::kText);
  }
  for (int k = 0; k < 4; ++k) add(kFirstEventRow + k, 67, 1, FieldKind::kUpper);
  for (int k = 0; k < 3; ++k) {
    add(kFirstLdsRow + k, 13, 11, FieldKind::kText);
    make_date_entry(form, kBapDateEntry + 2 * k);
    add(kFirstLdsRow + k, 30, 3, FieldKind::kText);
  }
}

void fill_entries(IndividualForm& f) {
  const IND& r = f.ind;
  Form& form = f.form;
  form.set_value(kSexEntry, r.SEX.clip());
  form.set_value(kSurnameEntry, surname_of(r.NAME));
  form.set_value(kGivenEntry, given_of(r.NAME));
  form.set_value(kOccupationEntry, r.OCCUP.clip());
  const Str<11>* dates[4] = {&r.BIRTHDATE, &r.CHRDATE, &r.DEATHDATE, &r.BURDATE};
  for (int k = 0; k < 4; ++k) {
    form.set_value(kBirthDateEntry + 2 * k, dates[k]->clip());
    // The text shown is remembered so that resolve_place_entry can tell an entry nobody changed
    // from a newly typed one and keep its reference.
    f.place_shown[k] = place_text(f.app, place_ref(f.ind, k));
    form.set_value(kBirthPlaceEntry + 2 * k, f.place_shown[k]);
  }
  const Str<1>* flags[4] = {&r.FLAG1, &r.FLAG2, &r.FLAG3, &r.FLAG4};
  for (int k = 0; k < 4; ++k) form.set_value(kFlag1Entry + k, flags[k]->clip());
  const Str<11>* lds_dates[3] = {&r.BAPDATE, &r.ENDDATE, &r.SEALDATE};
  const Str<3>* temples[3] = {&r.BAPTEMP, &r.ENDTEMP, &r.SEALTEMP};
  for (int k = 0; k < 3; ++k) {
    form.set_value(kBapDateEntry + 2 * k, lds_dates[k]->clip());
    form.set_value(kBapTempleEntry + 2 * k, temples[k]->clip());
  }
}

}  // namespace

// The initialisers rely on the order of the members in the struct: accepted_sex copies
// opening_sex, and form is built on window, so each source must stay declared before its user.
IndividualForm::IndividualForm(App& a, int n, const IND& record, const std::string& title)
    : app(a),
      rin(n),
      ind(record),
      opening_sex(record.SEX.clip()),
      accepted_sex(opening_sex),
      window(a.screen, 4, 7, 21, 69, Frame::kDouble, kIndividualFormAttr),
      form(window) {
  draw_top(window, app, rin, title);
  draw_events(window, app.config.dr);
  draw_lds(window);
  add_entries(form);
  // These keys make the form hand control back to the loop in edit(), which acts on F3 and F4 only
  // in a place entry.
  form.set_ending_keys(
      {Key::of(KeyCode::kEsc), Key::of(KeyCode::kTab), Key::fn(1), Key::fn(3), Key::fn(4)});
  // The callback holds this, so the object must stay where it was built for as long as the form is
  // used.
  form.set_record_editor([this] { keep_shown_individual(*this); });
  fill_entries(*this);
  // The cursor starts on the sex only when it is still blank after EDIT_RIN applied its defaults.
  form.set_current(opening_sex.empty() ? kSexEntry : kSurnameEntry);
}

// Date entries lie between the place entries, so a range test would not do here.
bool is_place_entry(int entry) {
  return entry == kBirthPlaceEntry || entry == kChrPlaceEntry || entry == kDeathPlaceEntry ||
         entry == kBurialPlaceEntry;
}

// The places are entries 5, 7, 9 and 11, so the death place gives (9 - 5) / 2 = 2. A date entry
// would give a wrong slot without notice (8 gives 1); check is_place_entry first.
int place_slot(int entry) {
  return (entry - kBirthPlaceEntry) / 2;
}

// Returns the field itself, so show_place can assign through it. Any slot other than 0 to 2 means
// the burial place.
int16_t& place_ref(IND& ind, int slot) {
  switch (slot) {
    case 0:
      return ind.BIRTHPLACE;
    case 1:
      return ind.CHRPLACE;
    case 2:
      return ind.DEATHPLACE;
    default:
      return ind.BURPLACE;
  }
}

bool is_flag_entry(int entry) {
  return entry >= kFlag1Entry && entry <= kFlag4Entry;
}

int entry_help_topic(int entry) {
  if (entry >= kSurnameEntry && entry <= kOccupationEntry) return 2;
  // Places must be tested before event_date, whose range takes them in too. The sex, the flags and
  // the temples fall through to the last topic.
  if (is_place_entry(entry)) return 4;
  bool event_date = entry >= kBirthDateEntry && entry <= kBurialPlaceEntry;
  bool lds_date = entry == kBapDateEntry || entry == kEndDateEntry || entry == kSealDateEntry;
  if (event_date || lds_date) return 3;
  return 36;
}

// The death place (9) leads to the first flag (12), a flag to the baptism date (16), and a temple
// to the birth date (4).
int tab_target(int entry) {
  if (entry >= kBirthDateEntry && entry <= kBurialPlaceEntry) return kFlag1Entry;
  if (is_flag_entry(entry)) return kBapDateEntry;
  // From the LDS group back round to the dates; from the name lines on to them too.
  return kBirthDateEntry;
}

}  // namespace kledg
