#pragma once
// The individual editor's form while it is open: its window, its 22 entries and what it keeps
// besides the record. EDIT_RIN's steps are split over the edit_rin*.cpp files in the order the
// user meets them: opening, the entries, the sex rules, saving.

#include <array>
#include <cstdint>
#include <string>

#include "core/app.h"
#include "screen/colour.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/records.h"

namespace kledg {

// The entries in the order the form numbers its fields (from 0).
enum IndividualEntry : int {
  kSexEntry = 0,
  kSurnameEntry,
  kGivenEntry,
  kOccupationEntry,
  kBirthDateEntry,
  kBirthPlaceEntry,
  kChrDateEntry,
  kChrPlaceEntry,
  kDeathDateEntry,
  kDeathPlaceEntry,
  kBurialDateEntry,
  kBurialPlaceEntry,
  kFlag1Entry,
  kFlag2Entry,
  kFlag3Entry,
  kFlag4Entry,
  kBapDateEntry,
  kBapTempleEntry,
  kEndDateEntry,
  kEndTempleEntry,
  kSealDateEntry,
  kSealTempleEntry,
  kIndividualEntries
};

// The form's window: black on cyan.
inline constexpr uint8_t kIndividualFormAttr = attr(kBlack, kCyan);

struct IndividualForm {
  // Opens the window over the screen, draws the captions and fills the entries from ind.
  IndividualForm(App& app, int rin, const IND& ind, const std::string& title);

  App& app;
  int rin;
  IND ind;                   // the record; place references are kept here as they resolve
  std::string opening_sex;   // the sex when the form opened, defaults applied
  std::string accepted_sex;  // the last sex the rules let through
  bool sex_change = false;   // the sex-change question was answered Y
  bool is_new = false;       // the editor created the individual
  // A new individual whose entries still show what they showed at the start: nothing of it
  // is saved yet (App::holding_new_individual).
  bool untouched = false;
  IND as_opened;                           // the record the entries gave when the editor opened
  std::array<std::string, 4> place_shown;  // what each place entry showed when last resolved
  Window window;
  Form form;
};

// The place entries (birth, christening, death, burial) and their references.
bool is_place_entry(int entry);
// 0-3 for the place entries, in form order.
int place_slot(int entry);
int16_t& place_ref(IND& ind, int slot);

bool is_flag_entry(int entry);

// The date entries: the four events and the three LDS ordinances.
bool is_date_entry(int entry);
// Lays the date out (edit_rin_date.cpp). Leaving with Tab or Esc stops once on an entry that
// lost something, so what was dropped is seen before the editor moves on; text that cannot be
// held is refused (false) and stays for correction.
bool finish_date_entry(IndividualForm& f, int entry, bool completed);

// The help topic F1 shows on an entry.
int entry_help_topic(int entry);
// Where Tab goes from an entry: the first entry of the next group of dates and places,
// flags, LDS information.
int tab_target(int entry);

// What completing (or leaving) an entry does. False when the cursor must stay on it (a sex
// the rules refuse). completed: the entry was completed rather than left with Tab or Esc; a
// sex left unchanged is then not checked again.
bool finish_entry(IndividualForm& f, int entry, bool completed);
// The record holds surname, "^" and given names in 32 characters: false, after saying why, when
// the typed names cannot be stored as they are (too long, a caret, the deleted marker).
bool names_fit(IndividualForm& f);
// F3 / F4 on a place entry: the picker in mode 1 (alphabetic) or 2 (by number).
void pick_place(IndividualForm& f, int entry, int mode);

// The sex entry was completed: case, the sex-change question and the sex rules.
bool finish_sex_entry(IndividualForm& f);

// Esc: stores the entries in the record, the sex change in the marriages.
void save_individual(IndividualForm& f);
// The record as the entries show it now (dates laid out), the sex as it was at the start.
IND shown_individual(IndividualForm& f);
// Remembers what the entries show at the start of a new individual's editor, and holds its
// saving until they show something else.
void hold_until_typed(IndividualForm& f);
// Before each wait for a key: the record as the entries show it, so a crash loses no more.
void keep_shown_individual(IndividualForm& f);

}  // namespace kledg
