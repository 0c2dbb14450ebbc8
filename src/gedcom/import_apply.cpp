#include "gedcom/import_apply.h"

#include <algorithm>
#include <array>

#include "gedcom/progress.h"
#include "gedcom/view_index.h"
#include "screen/cp437.h"
#include "store/key_index.h"
#include "store/numbering.h"
#include "store/record_file.h"
#include "store/roles.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr size_t kNoteWidth = 70;
constexpr int kMarriageSlots = 8;
// A progress message at every hundredth record and at the last of each pass: the screen shows
// one only every few hundredths of a second, so building one for every record is wasted work.
constexpr int kMessageEvery = 100;

std::string at_xref(const std::string& xref) {
  return "@" + xref + "@";
}

int16_t* place_field(IND& ind, PlaceField field) {
  switch (field) {
    case kBirthPlace:
      return &ind.BIRTHPLACE;
    case kChristeningPlace:
      return &ind.CHRPLACE;
    case kDeathPlace:
      return &ind.DEATHPLACE;
    default:
      return &ind.BURPLACE;
  }
}

class Applier {
 public:
  Applier(ImportModel& model, DataSet& data, ImportLog& log, GedcomProgress& progress)
      : model_(model),
        data_(data),
        log_(log),
        progress_(progress),
        base_rin_(data.ind.count() + 1),
        base_mrin_(data.mar.count() + 1),
        rin_of_(model.individuals.size(), 0),
        mrin_of_(model.families.size(), 0),
        individual_index_(model.individuals.size()),
        family_index_(model.families.size()),
        place_numbers_(model.place_names.size(), 0) {
    mars_.reserve(model.families.size());
  }

  ApplyOutcome run();

 private:
  void index_identifiers();
  // Looks up the record every link names (XrefLine::target), before any record is made.
  void find_targets();
  // The submitter the header names, else the file's first; nullptr when there is none.
  const ImportSubmitter* chosen_submitter() const;
  void apply_submitter();
  void create_individual(int index);
  void create_family(int index);
  int place_number(int name);
  // Puts the individual's note lines, wrapped, in note_lines_; false when none.
  bool collect_note_lines(const ImportIndividual& person);
  int add_notes_chain(int rin);
  // The individual's notes as a chain of its own length, or logged when history.dat cannot
  // hold them.
  void add_notes(int index);
  // Room for about as many notes lines as the file's notes give, so that tens of thousands of
  // lines go in without moving.
  void make_room_for_notes();
  // True when a HUSB, WIFE or CHIL line of the family names an individual that was written.
  bool has_member(const ImportFamily& family) const;
  // Remembers that a data file filled.
  void file_full(const std::string& path);
  void link_family(int index);
  void put_roles_right(const ImportFamily& family, MAR& mar);
  void break_cycles();
  void break_parent_marriages();
  void unlink_child(int rin, const char* why = "it would be its own ancestor");
  int find_rin(const XrefLine& ref, const char* tag);
  bool take_marriage(int rin, int mrin);
  void order_marriages(int index);
  void check_parents(int index);
  void write();
  // Counts a record done in a pass; its message ("what" and the number) goes to the message
  // line at every kMessageEvery-th number, and by show_last at the end of the pass.
  void show(const char* what, int number);
  void show_last();
  // The number the next notes line will have when it is written.
  int next_note_line() const { return data_.his.count() + 1 + static_cast<int>(notes_.size()); }
  // The individuals written are the model's first ones, in order: once one does not fit, no
  // later one does.
  IND& ind_of(int rin) { return model_.inds[rin - base_rin_]; }
  MAR& mar_of(int mrin) { return mars_[mrin - base_mrin_]; }

  ImportModel& model_;
  DataSet& data_;
  ImportLog& log_;
  GedcomProgress& progress_;
  const int base_rin_;
  const int base_mrin_;
  std::vector<int> rin_of_;   // by individual index; 0 = not written
  std::vector<int> mrin_of_;  // by family index
  // Views of the model's identifiers, which stay put while the Applier lives.
  ViewIndex individual_index_;
  ViewIndex family_index_;
  std::vector<int> place_numbers_;            // by place name; 0 = not looked up yet, -1 = not held
  std::vector<int> listed_;                   // reused by order_marriages
  std::vector<std::string_view> note_lines_;  // reused by collect_note_lines; views of the model
  const char* shown_what_ = nullptr;          // the last record counted by show
  int shown_number_ = 0;
  bool shown_ = true;     // its message is on the message line
  std::string message_;   // reused by show
  int written_inds_ = 0;  // of model_.inds
  std::vector<MAR> mars_;
  std::vector<ADD> addresses_;
  std::vector<PLA> new_places_;
  std::vector<HIS> notes_;
  ApplyOutcome out_;
};

ApplyOutcome Applier::run() {
  // The records the reading left out for a full file.
  if (model_.individuals_not_held > 0) file_full(data_.ind.path());
  if (model_.families_not_held > 0) file_full(data_.mar.path());
  out_.not_held.individuals += model_.individuals_not_held;
  out_.not_held.families += model_.families_not_held;
  index_identifiers();
  find_targets();
  apply_submitter();
  const int64_t total = static_cast<int64_t>(model_.order.size()) + 1;
  int64_t done = 0;
  // Individuals before families, so a full marriage file cannot cost a person, and notes last:
  // they are what a full file costs first.
  for (size_t i = 0; i < model_.individuals.size(); ++i) {
    create_individual(static_cast<int>(i));
    progress_.fraction(++done, total);
  }
  show_last();
  for (size_t f = 0; f < model_.families.size(); ++f) {
    create_family(static_cast<int>(f));
    progress_.fraction(++done, total);
  }
  show_last();
  for (size_t f = 0; f < model_.families.size(); ++f) {
    if (mrin_of_[f] != 0) link_family(static_cast<int>(f));
  }
  break_cycles();
  break_parent_marriages();
  for (size_t i = 0; i < model_.individuals.size(); ++i) {
    if (rin_of_[i] == 0) continue;
    order_marriages(static_cast<int>(i));
    check_parents(static_cast<int>(i));
  }
  show_last();
  make_room_for_notes();
  for (size_t i = 0; i < model_.individuals.size(); ++i) {
    if (rin_of_[i] != 0) add_notes(static_cast<int>(i));
  }
  for (const auto& [xref, note] : model_.notes) {
    if (!note.used) log_.ignored("NOTE records not referred to", note.line_count);
  }
  write();
  progress_.fraction(total, total);
  out_.rins = rin_of_;
  out_.mrins = mrin_of_;
  if (const ImportSubmitter* s = chosen_submitter(); s != nullptr && s->present) {
    out_.submitter = s->xref;
  }
  return out_;
}

void Applier::file_full(const std::string& path) {
  if (std::find(out_.full_files.begin(), out_.full_files.end(), path) == out_.full_files.end()) {
    out_.full_files.push_back(path);
  }
}

void Applier::index_identifiers() {
  for (size_t i = 0; i < model_.individuals.size(); ++i) {
    const ImportIndividual& p = model_.individuals[i];
    if (p.xref.empty()) continue;
    if (!individual_index_.add(p.xref, static_cast<int>(i))) {
      log_.dropped(p.line, "identifier " + at_xref(p.xref) +
                               " names an earlier individual too: links go to the first");
    }
  }
  for (size_t f = 0; f < model_.families.size(); ++f) {
    const ImportFamily& fam = model_.families[f];
    if (fam.xref.empty()) continue;
    if (!family_index_.add(fam.xref, static_cast<int>(f))) {
      log_.dropped(fam.line, "identifier " + at_xref(fam.xref) +
                                 " names an earlier family too: links go to the first");
    }
  }
}

void Applier::find_targets() {
  for (ImportFamily& family : model_.families) {
    if (family.husband) family.husband->target = individual_index_.find(family.husband->xref);
    if (family.wife) family.wife->target = individual_index_.find(family.wife->xref);
  }
  for (ImportChild& child : model_.children) {
    child.ref.target = individual_index_.find(child.ref.xref);
  }
  for (std::vector<XrefLine>* list : {&model_.fams, &model_.famc}) {
    for (XrefLine& ref : *list) ref.target = family_index_.find(ref.xref);
  }
}

const ImportSubmitter* Applier::chosen_submitter() const {
  const std::vector<ImportSubmitter>& all = model_.submitters;
  for (const ImportSubmitter& s : all) {
    if (!model_.header_submitter.empty() && s.xref == model_.header_submitter) return &s;
  }
  return all.empty() ? nullptr : &all.front();
}

void Applier::apply_submitter() {
  const ImportSubmitter* chosen = chosen_submitter();
  for (const ImportSubmitter& s : model_.submitters) {
    if (&s != chosen) {
      log_.dropped(s.line, "submitter " + at_xref(s.xref) +
                               " is not read: the file's submitter is " + at_xref(chosen->xref));
    }
  }
  if (chosen == nullptr || !chosen->present) return;
  const ImportSubmitter& s = *chosen;
  progress_.message("Loading User Data...");
  USR usr;
  data_.usr.get(1, &usr);
  // Into an empty data set the file's submitter comes whole; otherwise the user's own details
  // stay, and only blank ones are filled.
  const bool empty = base_rin_ == 1 && base_mrin_ == 1;
  std::vector<std::string> kept;
  auto take = [&](auto& field, const auto& value, const char* what) {
    if (!value) return;
    if (empty || field.blank()) {
      field = *value;
    } else if (field.clip() != value->clip()) {
      kept.push_back(what);
    }
  };
  take(usr.UNAME, s.name, "name");
  take(usr.UADD1, s.address1, "address");
  take(usr.UADD2, s.address2, "second address line");
  take(usr.PHONE, s.phone, "telephone");
  take(usr.USTAKE, s.stake, "stake");
  take(usr.STAKENO, s.stake_number, "stake number");
  if (!kept.empty()) {
    std::string list;
    for (size_t i = 0; i < kept.size(); ++i) list += (i ? ", " : "") + kept[i];
    log_.note("The user information keeps its own " + list + "; the file's submitter " +
              at_xref(s.xref) + " filled only blank fields.");
  }
  if (data_.usr.count() == 0) {
    data_.usr.add(usr);
  } else {
    data_.usr.put(1, usr);
  }
}

void Applier::show(const char* what, int number) {
  shown_what_ = what;
  shown_number_ = number;
  shown_ = false;
  if (number % kMessageEvery == 0) show_last();
}

void Applier::show_last() {
  if (shown_) return;
  message_.assign(shown_what_);
  message_ += five_digits(shown_number_);
  progress_.message(message_);
  shown_ = true;
}

int Applier::place_number(int name_id) {
  if (place_numbers_[name_id] < 0) return 0;
  if (place_numbers_[name_id] != 0) return place_numbers_[name_id];
  const std::string& name = model_.place_names[name_id];
  // The key folds case, so look among its equal entries for the name exactly as written.
  std::string key = text_key(name);
  int n = 0;
  for (int ord = data_.pla.key_lower_bound_value(PLACE_KEY, key);
       ord <= data_.pla.key_size(PLACE_KEY) && data_.pla.key_value_at(PLACE_KEY, ord) == key;
       ++ord) {
    int candidate = data_.pla.key_record(PLACE_KEY, ord);
    if (data_.pla.at(candidate).NAME.clip() == name) {
      n = candidate;
      break;
    }
  }
  if (n == 0) {
    // New places are written with the other records at the end.
    n = data_.pla.count() + 1 + static_cast<int>(new_places_.size());
    if (n > kMaxRecords) {
      // Logged once; every later use of the name finds -1 and is left blank.
      place_numbers_[name_id] = -1;
      file_full(data_.pla.path());
      ++out_.not_held.places;
      log_.not_held(0, "place \"" + cp437_to_utf8(name) +
                           "\" (its events are left without a place): place.dat is full");
      return 0;
    }
    PLA place;
    place.NAME = name;
    new_places_.push_back(place);
    ++out_.counts.places;
  }
  place_numbers_[name_id] = n;
  return n;
}

bool Applier::collect_note_lines(const ImportIndividual& person) {
  std::vector<std::string_view>& out = note_lines_;
  out.clear();
  for (const ImportNote& note : person.notes) {
    const std::vector<std::string>* lines = &note.lines;
    if (note.pointer) {
      auto it = model_.notes.find(note.pointer->xref);
      if (it == model_.notes.end()) {
        log_.unlinked(note.line, "NOTE " + at_xref(note.pointer->xref) + " names no NOTE record");
        continue;
      }
      it->second.used = true;
      lines = &it->second.lines;
    }
    for (const std::string& line : *lines) wrap_note_line(line, kNoteWidth, &out);
  }
  if (out.size() > static_cast<size_t>(kNotesLines)) {
    log_.dropped(person.notes.front().line, "individual " + at_xref(person.xref) + ": " +
                                                std::to_string(out.size() - kNotesLines) +
                                                " note lines beyond the ten an individual holds");
    out.resize(kNotesLines);
  }
  return !out.empty();
}

int Applier::add_notes_chain(int rin) {
  const std::vector<std::string_view>& lines = note_lines_;
  // One record a line: the notes editor lengthens a short chain when it opens it.
  int first = next_note_line();
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < count; ++i) {
    HIS line;
    line.INDIV = static_cast<int16_t>(rin);
    line.NOTE = lines[i];
    line.NEXTPTR = static_cast<int16_t>(i + 1 < count ? first + i + 1 : 0);
    notes_.push_back(line);
  }
  return first;
}

void Applier::make_room_for_notes() {
  size_t lines = 0;
  for (const ImportIndividual& person : model_.individuals) {
    for (const ImportNote& note : person.notes) lines += note.lines.size();
  }
  lines = std::min(lines, static_cast<size_t>(kMaxRecords));
  notes_.reserve(lines);
}

void Applier::add_notes(int index) {
  const ImportIndividual& person = model_.individuals[index];
  if (!collect_note_lines(person)) return;
  const int rin = rin_of_[index];
  const int count = static_cast<int>(note_lines_.size());
  if (next_note_line() - 1 > kMaxRecords - count) {
    file_full(data_.his.path());
    ++out_.not_held.notes;
    log_.not_held(person.notes.front().line,
                  "the " + std::to_string(count) + (count == 1 ? " note line" : " note lines") +
                      " of individual " + at_xref(person.xref) + " (RIN " + five_digits(rin) +
                      "): history.dat is full");
    return;
  }
  ind_of(rin).HISTORY = static_cast<int16_t>(add_notes_chain(rin));
  out_.counts.note_lines += count;
}

void Applier::create_individual(int index) {
  const ImportIndividual& person = model_.individuals[index];
  const int rin = base_rin_ + written_inds_;
  if (rin > kMaxRecords) {
    file_full(data_.ind.path());
    ++out_.not_held.individuals;
    log_.not_held(person.line, "individual " + at_xref(person.xref) + ": individ.dat is full");
    return;
  }
  IND& ind = model_.inds[index];
  ++written_inds_;
  // A BAPM is the christening of a record without CHR.
  const bool baptism_for_christening = !person.christened;
  if (baptism_for_christening && !person.baptism_date.blank()) ind.CHRDATE = person.baptism_date;
  for (int i = person.places.begin; i < person.places.end; ++i) {
    const ImportPlace& place = model_.places[i];
    PlaceField field = place.field;
    if (field == kBaptismPlace) {
      if (!baptism_for_christening) continue;
      field = kChristeningPlace;
    }
    int n = place_number(place.name);
    if (n != 0) *place_field(ind, field) = static_cast<int16_t>(n);
  }
  ind.BIRTHDAY = static_cast<int16_t>(day_of_year(ind.BIRTHDATE.view()));
  rin_of_[index] = rin;
  for (ADD address : person.addresses) {
    address.RIN = static_cast<int16_t>(rin);
    address.NAME = ind.NAME;
    addresses_.push_back(address);
  }
  ++out_.counts.individuals;
  show("Loading Individual ", rin);
}

bool Applier::has_member(const ImportFamily& family) const {
  auto written = [this](const XrefLine& ref) {
    return ref.target >= 0 && rin_of_[ref.target] != 0;
  };
  if (family.husband && written(*family.husband)) return true;
  if (family.wife && written(*family.wife)) return true;
  for (int c = family.children.begin; c < family.children.end; ++c) {
    if (written(model_.children[c].ref)) return true;
  }
  return false;
}

void Applier::create_family(int index) {
  const ImportFamily& family = model_.families[index];
  const bool names_anyone = family.husband || family.wife || family.children.size() > 0;
  if (names_anyone && out_.not_held.individuals > 0 && !has_member(family)) {
    // Its members were left out, so it would be an empty marriage.
    ++out_.not_held.families;
    log_.not_held(family.line,
                  "family " + at_xref(family.xref) + ": none of its members could be held");
    return;
  }
  const int mrin = base_mrin_ + static_cast<int>(mars_.size());
  if (mrin > kMaxRecords) {
    file_full(data_.mar.path());
    ++out_.not_held.families;
    log_.not_held(family.line, "family " + at_xref(family.xref) + ": marriage.dat is full");
    return;
  }
  MAR mar = model_.mars[index];
  if (family.place >= 0) {
    int n = place_number(family.place);
    if (n != 0) mar.MARPLACE = static_cast<int16_t>(n);
  }
  mars_.push_back(mar);
  mrin_of_[index] = mrin;
  ++out_.counts.families;
  show("Loading Marriage ", mrin);
}

int Applier::find_rin(const XrefLine& ref, const char* tag) {
  int index = ref.target;
  // A link to an individual the full file left out is not made, as for one written too late.
  if (index < 0 && model_.individuals_not_held > 0) return 0;
  if (index < 0) {
    log_.unlinked(ref.line, std::string(tag) + " " + at_xref(ref.xref) + " names no individual");
    return 0;
  }
  return rin_of_[index];  // 0 when the import stopped before it
}

bool Applier::take_marriage(int rin, int mrin) {
  for (int16_t& slot : ind_of(rin).MRIN) {
    if (slot == mrin) return true;
    if (slot == 0) {
      slot = static_cast<int16_t>(mrin);
      return true;
    }
  }
  return false;
}

void Applier::link_family(int index) {
  const ImportFamily& family = model_.families[index];
  const int mrin = mrin_of_[index];
  MAR& mar = mar_of(mrin);
  // Only a line that is logged needs the names.
  auto which = [&family] { return "family " + at_xref(family.xref); };
  if (family.husband) {
    int rin = find_rin(*family.husband, "HUSB");
    if (rin != 0 && take_marriage(rin, mrin)) {
      mar.HUSBAND = static_cast<int16_t>(rin);
    } else if (rin != 0) {
      log_.dropped(family.husband->line, "HUSB " + at_xref(family.husband->xref) + " of " +
                                             which() + " already has 8 marriages");
    }
  }
  if (family.wife) {
    int rin = find_rin(*family.wife, "WIFE");
    if (rin != 0 && rin == mar.HUSBAND) {
      log_.dropped(family.wife->line,
                   "WIFE " + at_xref(family.wife->xref) + " of " + which() + " is its husband too");
    } else if (rin != 0 && take_marriage(rin, mrin)) {
      mar.WIFE = static_cast<int16_t>(rin);
    } else if (rin != 0) {
      log_.dropped(family.wife->line, "WIFE " + at_xref(family.wife->xref) + " of " + which() +
                                          " already has 8 marriages");
    }
  }
  put_roles_right(family, mar);
  int slot = 0;
  for (int c = family.children.begin; c < family.children.end; ++c) {
    const ImportChild& child = model_.children[c];
    int rin = find_rin(child.ref, "CHIL");
    if (rin == 0) continue;
    auto name = [&] { return "CHIL " + at_xref(child.ref.xref) + " of " + which(); };
    IND& ind = ind_of(rin);
    if (rin == mar.HUSBAND || rin == mar.WIFE) {
      log_.dropped(child.ref.line, name() + " is a spouse in it");
    } else if (ind.PAR_MRIN != 0) {
      const std::string& other = model_.families[ind.PAR_MRIN - base_mrin_].xref;
      log_.dropped(child.ref.line, name() + " is already a child of family " + at_xref(other));
    } else {
      ind.PAR_MRIN = static_cast<int16_t>(mrin);
      mar.CHILD[slot++] = static_cast<int16_t>(rin);
      // A sealing written in the family counts when the individual's record has none.
      if (ind.SEALDATE.blank() && ind.SEALTEMP.blank()) {
        if (child.seal_date) ind.SEALDATE = *child.seal_date;
        if (child.seal_temple) ind.SEALTEMP = *child.seal_temple;
      }
    }
  }
}

void Applier::put_roles_right(const ImportFamily& family, MAR& mar) {
  Str<1> husband = mar.HUSBAND != 0 ? ind_of(mar.HUSBAND).SEX : Str<1>();
  Str<1> wife = mar.WIFE != 0 ? ind_of(mar.WIFE).SEX : Str<1>();
  if (fits_role(husband, Role::kHusband) && fits_role(wife, Role::kWife)) return;
  // Two spouses of one sex keep the places the file gave them: no swap would fit.
  if (!fits_role(wife, Role::kHusband) || !fits_role(husband, Role::kWife)) return;
  std::swap(mar.HUSBAND, mar.WIFE);
  log_.note("Family " + at_xref(family.xref) +
            ": its HUSB and WIFE are stored the other way round, as their sexes say.");
}

// A family line that makes someone their own ancestor cannot stand: each such child link is
// undone, found by one walk up the ancestors of everyone imported.
void Applier::break_cycles() {
  const int n = written_inds_;
  enum State : char { kNew, kOpen, kDone };
  std::vector<char> state(n, kNew);
  auto parent = [&](int rin, int which) {
    int mrin = ind_of(rin).PAR_MRIN;
    if (mrin < base_mrin_) return 0;
    const MAR& mar = mar_of(mrin);
    return static_cast<int>(which == 0 ? mar.HUSBAND : mar.WIFE);
  };
  for (int start = 0; start < n; ++start) {
    if (state[start] != kNew) continue;
    std::vector<std::pair<int, int>> stack{{base_rin_ + start, 0}};
    state[start] = kOpen;
    while (!stack.empty()) {
      auto& [rin, tried] = stack.back();
      if (tried == 2) {
        state[rin - base_rin_] = kDone;
        stack.pop_back();
        continue;
      }
      int up = parent(rin, tried++);
      if (up < base_rin_) continue;
      if (state[up - base_rin_] == kOpen) {
        unlink_child(rin);  // rin's parents are among its own descendants
        tried = 2;
      } else if (state[up - base_rin_] == kNew) {
        state[up - base_rin_] = kOpen;
        stack.push_back({up, 0});
      }
    }
  }
}

// A couple of whom one is the other's child, as a damaged file can give: the child's link to
// its parents is dropped (and logged), as for a cycle, so no one is married to their own child.
void Applier::break_parent_marriages() {
  const int end_rin = base_rin_ + written_inds_;
  auto imported = [&](int rin) { return rin >= base_rin_ && rin < end_rin; };
  for (size_t m = 0; m < mars_.size(); ++m) {
    const int mrin = base_mrin_ + static_cast<int>(m);
    const MAR& mar = mars_[m];
    for (auto [parent, child] :
         {std::pair<int, int>{mar.HUSBAND, mar.WIFE}, std::pair<int, int>{mar.WIFE, mar.HUSBAND}}) {
      if (!imported(parent) || !imported(child) || parent == child) continue;
      const int up = ind_of(child).PAR_MRIN;
      if (up < base_mrin_ || up == mrin) continue;
      const MAR& parents = mar_of(up);
      if (parents.HUSBAND == parent || parents.WIFE == parent)
        unlink_child(child, "it would be married to its own parent");
    }
  }
}

void Applier::unlink_child(int rin, const char* why) {
  IND& ind = ind_of(rin);
  MAR& mar = mar_of(ind.PAR_MRIN);
  auto end = std::remove(mar.CHILD.begin(), mar.CHILD.end(), static_cast<int16_t>(rin));
  std::fill(end, mar.CHILD.end(), static_cast<int16_t>(0));
  // Found by a search: this happens at most once a cycle in a damaged file.
  auto family = std::find(mrin_of_.begin(), mrin_of_.end(), ind.PAR_MRIN) - mrin_of_.begin();
  auto person = std::find(rin_of_.begin(), rin_of_.end(), rin) - rin_of_.begin();
  const ImportFamily& f = model_.families[family];
  log_.dropped(f.line, "CHIL " + at_xref(model_.individuals[person].xref) + " of family " +
                           at_xref(f.xref) + ": " + why);
  ind.PAR_MRIN = 0;
}

void Applier::order_marriages(int index) {
  const ImportIndividual& person = model_.individuals[index];
  std::vector<int>& listed = listed_;  // the MRIN of each FAMS line, 0 for one naming no family
  listed.clear();
  for (int f = person.fams.begin; f < person.fams.end; ++f) {
    const XrefLine& ref = model_.fams[f];
    int family = ref.target;
    if (family < 0 && model_.families_not_held > 0) {
      listed.push_back(0);
    } else if (family < 0) {
      log_.unlinked(ref.line, "FAMS " + at_xref(ref.xref) + " names no family");
      listed.push_back(0);
    } else {
      listed.push_back(mrin_of_[family]);
    }
  }
  const int rin = rin_of_[index];
  show("Checking individual marriages ", rin);
  if (person.fams.size() < 2) return;
  // The marriages the families gave, in the order of the FAMS lines; one without a FAMS line
  // keeps its place after them.
  IND& ind = ind_of(rin);
  std::array<std::pair<int, int16_t>, kMarriageSlots> ranked;
  int used = 0;
  for (; used < kMarriageSlots && ind.MRIN[used] != 0; ++used) {
    auto it = std::find(listed.begin(), listed.end(), ind.MRIN[used]);
    int rank = it == listed.end() ? kMarriageSlots + used : static_cast<int>(it - listed.begin());
    ranked[used] = {rank, ind.MRIN[used]};
  }
  std::stable_sort(ranked.begin(), ranked.begin() + used,
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int s = 0; s < used; ++s) ind.MRIN[s] = ranked[s].second;
}

void Applier::check_parents(int index) {
  const ImportIndividual& person = model_.individuals[index];
  const IND& ind = ind_of(rin_of_[index]);
  for (int f = person.famc.begin; f < person.famc.end; ++f) {
    const XrefLine& ref = model_.famc[f];
    int family = ref.target;
    if (family < 0 && model_.families_not_held > 0) {
      continue;  // a family the full file left out
    } else if (family < 0) {
      log_.unlinked(ref.line, "FAMC " + at_xref(ref.xref) + " names no family");
    } else if (mrin_of_[family] != 0 && ind.PAR_MRIN != mrin_of_[family]) {
      log_.dropped(ref.line, "FAMC " + at_xref(ref.xref) + " of individual " +
                                 at_xref(person.xref) +
                                 ": the family does not list the individual as a child");
    }
  }
}

// Each file's records go in at once, so its keys are built once rather than at every record.
// The records were numbered as they were made, within the files' limit, so all of them fit; the
// address book alone can fill here.
void Applier::write() {
  model_.inds.resize(written_inds_);
  data_.ind.add_all(model_.inds);
  data_.pla.add_all(new_places_);
  data_.his.add_all(notes_);
  data_.mar.add_all(mars_);
  out_.counts.addresses = data_.add.add_all(addresses_);
  if (out_.counts.addresses < static_cast<int>(addresses_.size())) {
    log_.note(
        "The address book is full: " + std::to_string(addresses_.size() - out_.counts.addresses) +
        " addresses of the file were not added.");
  }
}

}  // namespace

void wrap_note_line(std::string_view line, size_t width, std::vector<std::string_view>* out) {
  std::string_view rest = line;
  while (rest.size() > width) {
    // Break at the last blank that leaves at most width characters before it.
    size_t cut = rest.find_last_of(' ', width);
    size_t next = cut;
    if (cut == std::string_view::npos || cut == 0) {
      cut = width;
      next = width;
    }
    out->push_back(rtrim_blanks(rest.substr(0, cut)));
    rest = rest.substr(next);
    size_t start = rest.find_first_not_of(' ');
    rest = start == std::string_view::npos ? std::string_view() : rest.substr(start);
    if (rest.empty()) return;
  }
  out->push_back(rest);
}

ApplyOutcome apply_records(ImportModel& model, DataSet& data, ImportLog& log,
                           GedcomProgress& progress) {
  return Applier(model, data, log, progress).run();
}

}  // namespace kledg
