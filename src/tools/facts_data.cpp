// The facts of a person as rows, and one kept event read into the editor's fields and written
// back as kept lines.

#include <algorithm>
#include <cctype>

#include "screen/cp437.h"
#include "store/text.h"
#include "tools/facts.h"
#include "tools/kept_edit.h"
#include "tools/kept_view.h"

namespace kledg {

namespace {

// The tags the event editor shows as fields of their own; other lines under an event (its
// citations, notes by pointer, anything custom) are kept as they are.
const char* const kEditedTags[] = {"TYPE", "DATE", "PLAC", "ADDR", "AGE", "CAUS", "AGNC", "NOTE"};

// Gives "" for no place, a record that is not live and a freed one, so callers can pass a record's
// place number unchecked.
std::string place_name(const DataSet& data, int n) {
  if (n <= 0 || !data.pla.live(n)) return "";
  PLA p = data.pla.at(n);
  return is_freed_place(p) ? "" : p.NAME.clip();
}

// An added event is a level 1 line in kSlotRecord; lines belonging to a fixed field carry that
// field's slot instead. The lines below an event share its slot, so the level is what tells them
// apart.
bool is_event_line(const KeptLine& line) {
  return line.kind == 'L' && line.slot == kSlotRecord && line.level == 1 &&
         is_event_tag(line.tag());
}

// The citations (SOUR lines one level down) of the slot, or of the line at i and under it.
int slot_citations(const std::vector<KeptLine>& lines, int slot) {
  int n = 0;
  for (const KeptLine& l : lines) {
    // Only level 2 counts here: a SOUR deeper down belongs to another line, not to the fact
    // itself.
    if (l.slot == slot && l.kind == 'L' && l.level == 2 && l.tag() == "SOUR") ++n;
  }
  return n;
}

int line_citations(const std::vector<KeptLine>& lines, size_t i) {
  int n = 0;
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    if (lines[j].kind == 'L' && lines[j].level == lines[i].level + 1 && lines[j].tag() == "SOUR")
      ++n;
  }
  return n;
}

// The pointer leads into e, so e must outlive it. PLAC gives null because a place is held as a
// record number, not as text; callers deal with PLAC before they get here.
std::string* field_of(EventFields& e, const std::string& tag) {
  if (tag == "TYPE") return &e.type;
  if (tag == "DATE") return &e.date;
  if (tag == "ADDR") return &e.address;
  if (tag == "AGE") return &e.age;
  if (tag == "CAUS") return &e.cause;
  if (tag == "AGNC") return &e.agency;
  if (tag == "NOTE") return &e.notes;
  return nullptr;
}

// Decides which lines write_event rebuilds from the fields and which it copies through untouched.
// read_event applies the same test, so a line is never both shown and copied as unknown.
bool is_edited(const KeptLine& line) {
  const std::string tag = line_tag(line);
  // A note by pointer is a record of its own, not the event's notes.
  if (tag == "NOTE" && line.value().starts_with("@")) return false;
  return std::find(std::begin(kEditedTags), std::end(kEditedTags), tag) != std::end(kEditedTags);
}

// The kSlotRecord slot is what lets is_event_line find the level 1 line again later.
KeptLine new_line(int rin, int level, const std::string& text) {
  return kept_line(KeptOwner::kIndividual, rin, kSlotRecord, level, text);
}

// A row is added even when date and place are both empty, so that an unfilled fact can still be
// selected. The row's line stays -1, which marks it as a fixed fact.
void add_fixed(std::vector<FactRow>* rows, const std::vector<KeptLine>& lines, KeptOwner owner,
               const char* label, int slot, const std::string& date, const std::string& place) {
  FactRow r;
  r.label = label;
  r.date = date;
  r.place = place;
  r.citations = slot_citations(lines, slot);
  r.owner = owner;
  r.slot = slot;
  rows->push_back(r);
}

}  // namespace

// The list is built once and handed out by reference. Its order is the picker's order and also
// decides type-ahead: the first name that fits wins, so "Ad" finds Adoption and it takes "Adu" to
// reach Adult christening.
const std::vector<EventType>& event_types() {
  static const std::vector<EventType> types = {
      {"ADOP", "Adoption"},
      {"ANUL", "Annulment"},
      {"BAPM", "Baptism"},
      {"BARM", "Bar Mitzvah"},
      {"BASM", "Bas Mitzvah"},
      {"BLES", "Blessing"},
      {"CAST", "Caste"},
      {"CENS", "Census"},
      {"CHRA", "Adult christening"},
      {"CONF", "Confirmation"},
      {"CREM", "Cremation"},
      {"DSCR", "Physical description"},
      {"DIV", "Divorce"},
      {"DIVF", "Divorce filed"},
      {"EDUC", "Education"},
      {"EMIG", "Emigration"},
      {"ENGA", "Engagement"},
      {"EVEN", "Event"},
      {"FACT", "Fact"},
      {"FCOM", "First communion"},
      {"GRAD", "Graduation"},
      {"IDNO", "Identity number"},
      {"IMMI", "Immigration"},
      {"MARB", "Marriage banns"},
      {"MARC", "Marriage contract"},
      {"MARL", "Marriage licence"},
      {"MARS", "Marriage settlement"},
      {"NATI", "Nationality"},
      {"NATU", "Naturalisation"},
      {"NCHI", "Number of children"},
      {"NMR", "Number of marriages"},
      {"ORDN", "Ordination"},
      {"PROB", "Probate"},
      {"PROP", "Property"},
      {"RELI", "Religion"},
      {"RESI", "Residence"},
      {"RETI", "Retirement"},
      {"SSN", "Social security number"},
      {"TITL", "Title"},
      {"WILL", "Will"},
      {"OCCU", "Occupation"},
  };
  return types;
}

std::string event_type_name(const std::string& tag) {
  for (const EventType& t : event_types()) {
    if (tag == t.tag) return t.name;
  }
  return tag;
}

// Fixed facts come first in a set order, then the marriage if there is one, then the added events
// sorted by year. An unusable rin gives no rows.
std::vector<FactRow> fact_rows(const DataSet& data, int rin, int mrin) {
  std::vector<FactRow> rows;
  if (rin <= 0 || rin > data.ind.count() || !data.ind.live(rin)) return rows;
  const IND p = data.ind.at(rin);
  // A row's line is an index into this list. read_event, write_event and delete_event fetch the
  // list the same way, so an index holds only until the person's kept lines change.
  const std::vector<KeptLine> lines = kept_lines(data.kept, KeptOwner::kIndividual, rin);
  const KeptOwner ind = KeptOwner::kIndividual;
  add_fixed(&rows, lines, ind, "Name", kSlotName, "", display_name(p.NAME));
  add_fixed(&rows, lines, ind, "Sex", kSlotSex, "", p.SEX.clip());
  add_fixed(&rows, lines, ind, "Birth", kSlotBirt, p.BIRTHDATE.clip(),
            place_name(data, p.BIRTHPLACE));
  add_fixed(&rows, lines, ind, "Christening", kSlotChr, p.CHRDATE.clip(),
            place_name(data, p.CHRPLACE));
  add_fixed(&rows, lines, ind, "Death", kSlotDeat, p.DEATHDATE.clip(),
            place_name(data, p.DEATHPLACE));
  add_fixed(&rows, lines, ind, "Burial", kSlotBuri, p.BURDATE.clip(), place_name(data, p.BURPLACE));
  add_fixed(&rows, lines, ind, "LDS baptism", kSlotBapl, p.BAPDATE.clip(), p.BAPTEMP.clip());
  add_fixed(&rows, lines, ind, "Endowment", kSlotEndl, p.ENDDATE.clip(), p.ENDTEMP.clip());
  add_fixed(&rows, lines, ind, "Sealing to parents", kSlotSlgc, p.SEALDATE.clip(),
            p.SEALTEMP.clip());
  // The range is tested before the record is touched; mrin 0 ends here and leaves a blank MAR that
  // is not read.
  const bool married = mrin > 0 && mrin <= data.mar.count() && data.mar.live(mrin);
  const MAR m = married ? data.mar.at(mrin) : MAR();
  if (married && !is_empty_marriage(m)) {
    const std::vector<KeptLine> family = kept_lines(data.kept, KeptOwner::kFamily, mrin);
    add_fixed(&rows, family, KeptOwner::kFamily, "Marriage", kSlotMarr, m.MARDATE.clip(),
              place_name(data, m.MARPLACE));
    add_fixed(&rows, family, KeptOwner::kFamily, "Sealing to spouse", kSlotSlgs, m.SEALDATE.clip(),
              m.SEALPLACE.clip());
  }
  // events and years run in parallel, one entry each per event, until the sort.
  std::vector<FactRow> events;
  std::vector<int> years;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!is_event_line(lines[i])) continue;
    FactRow r;
    const std::string tag(lines[i].tag());
    r.label = event_type_name(tag);
    r.line = static_cast<int>(i);
    r.citations = line_citations(lines, i);
    std::string date;
    for (size_t j = i + 1; j < group_end(lines, i); ++j) {
      if (lines[j].level != 2) continue;
      const std::string t = line_tag(lines[j]);
      if (t == "DATE") date = kept_unescaped(lines[j].value());
      // Only EVEN and FACT are named by their TYPE; a RESI with a TYPE line is still labelled
      // "Residence".
      if (t == "TYPE" && (tag == "EVEN" || tag == "FACT")) {
        r.label = screen_text(kept_unescaped(lines[j].value()));
      }
      if (t == "PLAC") {
        // A line of kind P points to a place record, so its name follows later changes to that
        // record; other place lines carry their own text.
        r.place = lines[j].kind == 'P' ? place_name(data, lines[j].place)
                                       : screen_text(kept_unescaped(lines[j].value()));
      }
    }
    r.date = screen_text(date);
    std::string value = kept_unescaped(lines[i].value());
    // With no place to show, the event's own value fills the column, as "Farmer" would for an
    // occupation. A bare Y only says that the event took place, so it is not shown.
    if (!value.empty() && value != "Y" && r.place.empty()) r.place = screen_text(value);
    const int y = year_of(date);
    // Year 0 means none was found; 100000 puts such events after every real year.
    years.push_back(y == 0 ? 100000 : y);
    events.push_back(r);
  }
  // Date order; undated last; the file's order among equals.
  std::vector<size_t> order(events.size());
  // Indexes are sorted rather than rows, because the comparison needs years, which is not part of
  // a row.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return years[a] < years[b]; });
  for (size_t i : order) rows.push_back(events[i]);
  return rows;
}

// A line out of range gives the default fields, with tag EVEN. The tag, value and level 2 lines
// are read; deeper lines count only as part of the line they hang under.
EventFields read_event(const DataSet& data, int rin, int line) {
  EventFields e;
  const std::vector<KeptLine> lines = kept_lines(data.kept, KeptOwner::kIndividual, rin);
  if (line < 0 || line >= static_cast<int>(lines.size())) return e;
  const size_t i = static_cast<size_t>(line);
  e.tag = std::string(lines[i].tag());
  std::string value = kept_unescaped(lines[i].value());
  if (value != "Y") e.description = value;
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    if (lines[j].level != 2 || !is_edited(lines[j])) continue;
    const std::string tag = line_tag(lines[j]);
    if (tag == "PLAC") {
      // A place kept as plain text leaves place at 0; write_event then sees no change and keeps
      // that line.
      if (lines[j].kind == 'P') e.place = lines[j].place;
      continue;
    }
    std::string* f = field_of(e, tag);
    // When a tag is repeated, the first one with text is the one shown.
    if (f != nullptr && f->empty()) *f = group_value(lines, j);
  }
  return e;
}

// Builds the event's group anew: the level 1 line, then the edited tags in the order of
// kEditedTags, then everything the editor does not show. The group then takes the old one's place
// among the person's lines.
bool write_event(DataSet& data, int rin, int line, const EventFields& event) {
  std::vector<KeptLine> lines = kept_lines(data.kept, KeptOwner::kIndividual, rin);
  const bool adding = line < 0 || line >= static_cast<int>(lines.size());
  const size_t i = adding ? lines.size() : static_cast<size_t>(line);
  const size_t end = adding ? lines.size() : group_end(lines, i);
  // Read from the same stored lines, so comparing it with event shows which fields were really
  // changed.
  const EventFields before = adding ? EventFields() : read_event(data, rin, line);
  std::vector<KeptLine> out;
  std::string head = event.tag;
  if (!event.description.empty()) {
    head += " " + kept_escaped(event.description);
  } else if (!adding && lines[i].value() == "Y") {
    head += " Y";
  }
  out.push_back(new_line(rin, 1, head));
  // The lines of an unchanged field stay as they were (with their CONT lines and structure).
  auto group = [&](const std::string& tag) {
    std::vector<KeptLine> g;
    for (size_t j = i + 1; j < end; ++j) {
      if (lines[j].level == 2 && is_edited(lines[j]) && line_tag(lines[j]) == tag) {
        for (size_t k = j; k < group_end(lines, j); ++k) g.push_back(lines[k]);
      }
    }
    return g;
  };
  for (const char* tag : kEditedTags) {
    std::vector<KeptLine> old = group(tag);
    if (std::string(tag) == "PLAC") {
      // This also covers a place kept as text, where both numbers are 0 and the old line is
      // carried over.
      if (event.place == before.place && !old.empty()) {
        out.insert(out.end(), old.begin(), old.end());
      } else if (event.place > 0) {
        KeptLine p = new_line(rin, 2, "");
        p.kind = 'P';
        p.place = event.place;
        const std::string name = place_name(data, event.place);
        // The text holds the tag and the name in code page 437 and in UTF-8, parted by the 1F
        // character.
        p.text = "PLAC\x1F" + name + "\x1F" + cp437_to_utf8(name);
        out.push_back(p);
      }
      continue;
    }
    // field_of needs objects it may change, so copies are used. Its result is not null here, as
    // PLAC was handled above and the other edited tags each have a field.
    EventFields a = event, b = before;
    const std::string now = *field_of(a, tag);
    const std::string was = *field_of(b, tag);
    // An unchanged field keeps its old lines, a changed one gets a single new line, and one that
    // was emptied gets none, which removes it.
    if (now == was && !old.empty()) {
      out.insert(out.end(), old.begin(), old.end());
    } else if (!now.empty()) {
      out.push_back(new_line(rin, 2, std::string(tag) + " " + kept_escaped(now)));
    }
  }
  for (size_t j = i + 1; j < end; ++j) {
    if (lines[j].level == 2 && !is_edited(lines[j])) {
      for (size_t k = j; k < group_end(lines, j); ++k) out.push_back(lines[k]);
    }
  }
  // Lines before the event, the new group, then the lines after it. With ten lines and an event at
  // 3 to 5, i is 3 and end is 6, so 0 to 2 and 6 to 9 are kept. When adding, both equal the line
  // count and the group lands at the end.
  std::vector<KeptLine> all(lines.begin(), lines.begin() + static_cast<long>(i));
  all.insert(all.end(), out.begin(), out.end());
  all.insert(all.end(), lines.begin() + static_cast<long>(end), lines.end());
  return put_owner_lines(data, KeptOwner::kIndividual, rin, lines, all);
}

// Takes the whole group out, then clears the person's kept lines and adds the remaining ones back
// in order. Indexes after the event shift down, so rows fetched earlier must be reloaded.
void delete_event(DataSet& data, int rin, int line) {
  std::vector<KeptLine> lines = kept_lines(data.kept, KeptOwner::kIndividual, rin);
  if (line < 0 || line >= static_cast<int>(lines.size())) return;
  const size_t i = static_cast<size_t>(line);
  lines.erase(lines.begin() + static_cast<long>(i),
              lines.begin() + static_cast<long>(group_end(lines, i)));
  remove_kept(data.kept, KeptOwner::kIndividual, rin);
  for (const KeptLine& l : lines) add_kept_line(data.kept, l);
}

}  // namespace kledg
