// The persons of a family group sheet and the texts the sheets print of them.

#include "charts/chart_text.h"
#include "charts/fgs_sheet.h"
#include "individual/place_name.h"
#include "reports/whole_notes.h"

namespace kledg {

namespace {

// Turns individual and marriage records into the persons, events and short texts that a sheet
// layout prints. sheet_person is the base: it reads one record and prepares its texts and four
// events, and parents_of calls it for both parents. Lookups that find nothing give blank values
// instead of errors, so layouts can print captions with empty fields. NotesArea and page_persons
// serve the notes at the foot of a page.
SheetEvent event(App& app, const Str<11>& date, int place) {
  return {date.str(), place_text(app, place)};
}

}  // namespace

// The cut is made on the finished text, so the result is never longer than 40, which the room
// calculation below relies on.
std::string person_text(const IND& ind, int rin) {
  return name_with_rin(ind, rin).substr(0, kPersonTextWidth);
}

std::string person_text_with_occupation(const IND& ind, int rin) {
  std::string text = person_text(ind, rin);
  const std::string occupation = ind.OCCUP.clip();
  if (occupation.empty()) return text;
  // " (", at least one character of the occupation, and ")".
  const int room = kPersonTextWidth - static_cast<int>(text.size()) - 3;
  // "Mary JONES-0024" has 15 characters and leaves 40 - 15 - 3 = 22 for the occupation. At 37
  // characters the room is 0, and the text is returned without empty brackets.
  if (room < 1) return text;
  return text + " (" + occupation.substr(0, static_cast<size_t>(room)) + ")";
}

SheetPerson sheet_person(App& app, int rin) {
  SheetPerson p;
  // Returns a fresh person, not p, so nothing a failed read may have put in p.ind gets through.
  if (!read_live(app, rin, &p.ind)) return SheetPerson();
  p.rin = rin;
  p.text = person_text(p.ind, rin);
  p.with_occupation = person_text_with_occupation(p.ind, rin);
  p.birth = event(app, p.ind.BIRTHDATE, p.ind.BIRTHPLACE);
  p.christening = event(app, p.ind.CHRDATE, p.ind.CHRPLACE);
  p.death = event(app, p.ind.DEATHDATE, p.ind.DEATHPLACE);
  p.burial = event(app, p.ind.BURDATE, p.ind.BURPLACE);
  return p;
}

std::vector<MarriageEntry> other_marriages(const IND& ind, int mrin) {
  std::vector<MarriageEntry> others;
  std::vector<int> mrins = marriages_of(ind);
  for (size_t i = 0; i < mrins.size(); ++i) {
    // The index counts the whole list, so leaving one out makes a gap: marriages 12, 45 and 60
    // without 45 give entries 1 and 3.
    if (mrins[i] != mrin) others.push_back({static_cast<int>(i) + 1, mrins[i]});
  }
  return others;
}

std::string numbered_marriage(App& app, int rin, const MarriageEntry& entry) {
  std::string text = std::to_string(entry.index) + ". " + four_digits(entry.mrin) + ":";
  MAR mar;
  // An unreadable marriage still gives its number and MRIN, such as "2. 0045:".
  if (!app.data->mar.get(entry.mrin, &mar)) return text;
  const int other = other_spouse(mar, rin);
  IND spouse;
  if (read_live(app, other, &spouse)) text += person_text(spouse, other);
  return text;
}

SheetParents parents_of(App& app, const IND& ind) {
  MAR mar;
  if (ind.PAR_MRIN == 0 || !app.data->mar.get(ind.PAR_MRIN, &mar)) return SheetParents();
  return {sheet_person(app, mar.HUSBAND), sheet_person(app, mar.WIFE)};
}

ChildMarriage first_marriage(App& app, const IND& ind, int rin) {
  MAR mar;
  if (ind.MRIN[0] == 0 || !app.data->mar.get(ind.MRIN[0], &mar)) return ChildMarriage();
  ChildMarriage m;
  note_marriage_wholes(*app.data, ind.MRIN[0]);
  m.marriage = event(app, mar.MARDATE, mar.MARPLACE);
  const int spouse_rin = other_spouse(mar, rin);
  IND spouse;
  // Only the spouse depends on a live record; the marriage date and place are kept either way.
  if (read_live(app, spouse_rin, &spouse)) m.spouse = person_text(spouse, spouse_rin);
  return m;
}

LabelledEvent shown_birth(const SheetPerson& p) {
  // The leading blank in " Chr" makes it as wide as "Born", as the fixed label columns need.
  if (christening_stands_in(p.ind)) return {" Chr", p.christening};
  return {"Born", p.birth};
}

LabelledEvent shown_death(const SheetPerson& p) {
  if (burial_stands_in(p.ind)) return {" Bur", p.burial};
  return {"Died", p.death};
}

void NotesArea::add(const std::string& line) {
  // Later lines are dropped silently, so the order in which page_notes adds them decides which
  // ones survive.
  if (!full()) lines_.push_back(line);
}

std::vector<std::string> NotesArea::lines() const {
  std::vector<std::string> out = lines_;
  // Works on a copy and can only lengthen it, since add() stops at the limit. The limit must not
  // be negative, or the cast turns it into a huge size.
  out.resize(static_cast<size_t>(limit_));
  return out;
}

std::vector<const SheetPerson*> page_persons(const Sheet& sheet, int page,
                                             const std::vector<SheetPerson>& children) {
  // The pointers lead into the sheet and the children vector, so they hold only while both exist
  // and the vector is unchanged. A blank husband or wife is included too, and add_notes has to
  // check the RIN.
  std::vector<const SheetPerson*> persons;
  if (page == 1) {
    persons.push_back(&sheet.husband);
    persons.push_back(&sheet.wife);
  }
  for (const SheetPerson& child : children) persons.push_back(&child);
  return persons;
}

}  // namespace kledg
