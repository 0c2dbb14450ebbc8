#include "gedcom/import_records.h"

#include <array>

#include "gedcom/gedcom_text.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int kMaxMarriages = 8;
constexpr int kMaxChildren = 20;

// The individual's events, in the order of their tags.
enum Event { kBirth, kChristening, kDeath, kBurial, kBaptism, kEndowment };
constexpr std::array<const char*, 6> kEventTags = {"BIRT", "CHR", "DEAT", "BURI", "BAPL", "ENDL"};

int event_of(std::string_view tag) {
  for (size_t e = 0; e < kEventTags.size(); ++e) {
    if (tag == kEventTags[e]) return static_cast<int>(e);
  }
  return -1;
}

Str<11>* event_date(IND& ind, int event) {
  switch (event) {
    case kBirth:
      return &ind.BIRTHDATE;
    case kChristening:
      return &ind.CHRDATE;
    case kDeath:
      return &ind.DEATHDATE;
    case kBurial:
      return &ind.BURDATE;
    case kBaptism:
      return &ind.BAPDATE;
    default:
      return &ind.ENDDATE;
  }
}

std::string rtrim(std::string_view s) {
  return std::string(rtrim_blanks(s));
}

void unescape_at_signs(std::string_view value, std::string* out) {
  out->clear();
  for (size_t i = 0; i < value.size(); ++i) {
    out->push_back(value[i]);
    if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
  }
}

// True when every byte is a printable ASCII character, which code page 437 holds as it is.
bool printable_ascii(std::string_view s) {
  for (char c : s) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}

// An empty span at the end of a list.
Span at_end(size_t size) {
  int n = static_cast<int>(size);
  return Span{n, n};
}

// The stored sex of a SEX value: M and F (either case), "?" for unknown (U or ?), blank for
// none; *other is set for a value that means none of these.
Str<1> sex_of(std::string_view value, bool* other) {
  char c = value.empty() ? ' ' : value[0];
  *other = false;
  if (c == 'M' || c == 'm') return "M";
  if (c == 'F' || c == 'f') return "F";
  if (c == ' ') return " ";
  if (c != '?' && c != 'U' && c != 'u') *other = true;
  return "?";
}

std::string at_xref(std::string_view xref) {
  return "@" + std::string(xref) + "@";
}

}  // namespace

RecordReader::RecordReader(const Cp437Encoder& encoder, ImportModel* model, ImportLog* log)
    : encoder_(encoder), model_(model), log_(log), unnamed_(stored_name("", "")) {}

std::string_view RecordReader::text(const GedcomLine& line) {
  std::string_view value = line.value;
  if (value.find("@@") != std::string_view::npos) {
    unescape_at_signs(value, &unescaped_);
    value = unescaped_;
  }
  // Most values are plain ASCII and come through as they are.
  if (printable_ascii(value)) return value;
  lost_.clear();
  converted_ = encoder_.convert(value, &lost_);
  log_->replaced(line.number, lost_);
  return converted_;
}

std::string_view RecordReader::field(const GedcomLine& line, int width) {
  std::string_view value = text(line);
  if (static_cast<int>(rtrim_blanks(value).size()) > width) {
    log_->cut(line.number, line.tag, width, rtrim_blanks(value));
  }
  return value;
}

int RecordReader::place_id(std::string_view name) {
  auto it = model_->place_ids.find(name);
  if (it != model_->place_ids.end()) return it->second;
  int id = static_cast<int>(model_->place_names.size());
  model_->place_names.emplace_back(name);
  model_->place_ids.emplace(model_->place_names.back(), id);
  return id;
}

Str<11> RecordReader::date(const GedcomLine& line) {
  return stored_date(field(line, Str<11>::kWidth));
}

bool RecordReader::pointer(const GedcomLine& line, XrefLine* out) {
  std::string_view xref = pointer_of(line.value);
  if (xref.empty()) {
    log_->unlinked(line.number, std::string(line.tag) + " \"" + std::string(line.value) +
                                    "\" is not a pointer to a record");
    return false;
  }
  *out = XrefLine{std::string(xref), line.number};
  return true;
}

int RecordReader::ignored_group(std::string_view tag) {
  path_.clear();
  for (const Frame& f : frames_) {
    path_ += f.tag;
    path_ += '.';
  }
  path_ += tag;
  return log_->ignored_group(path_);
}

void RecordReader::read(const GedcomLine& line) {
  if (kind_ == Kind::kTrailer) {
    if (lines_after_trailer_++ == 0) first_line_after_trailer_ = line.number;
    return;
  }
  ++model_->lines;
  if (line.level == 0) {
    start_record(line);
    return;
  }
  while (!frames_.empty() && frames_.back().level >= line.level) frames_.pop_back();
  if (frames_.empty()) {
    log_->ignored("(lines outside any record)");
    return;
  }
  const Frame& parent = frames_.back();
  Role role = Role::kIgnored;
  int detail = 0;
  if (parent.role != Role::kIgnored) {
    switch (kind_) {
      case Kind::kHeader:
        role = header_line(line);
        break;
      case Kind::kSubmitter:
        role = submitter_line(line, parent);
        break;
      case Kind::kIndividual:
        role = individual_line(line, parent);
        if (role == Role::kEvent) detail = event_of(line.tag);
        break;
      case Kind::kFamily:
        role = family_line(line, parent);
        if (role == Role::kChild) detail = model_->families.back().children.size() - 1;
        if (role == Role::kSealParents)
          detail = parent.role == Role::kChild ? parent.detail : last_child_;
        break;
      case Kind::kNote:
        role = parent.role == Role::kNoteRecord ? note_record_line(line) : Role::kIgnored;
        break;
      default:
        break;
    }
  }
  Frame frame{line.level, line.tag, role, detail, -1};
  if (role == Role::kIgnored) {
    frame.ignored_as = parent.role == Role::kIgnored ? parent.ignored_as : ignored_group(line.tag);
    log_->ignored(frame.ignored_as);
  }
  frames_.push_back(frame);
}

void RecordReader::start_record(const GedcomLine& line) {
  frames_.clear();
  note_record_ = nullptr;
  address_memory_ = false;
  last_child_ = -1;
  Frame record{0, line.tag, Role::kRecord, 0, -1};
  std::string_view tag = line.tag;
  if (!any_record_) began_with_header_ = tag == "HEAD";
  any_record_ = true;
  model_->trailer = tag == "TRLR";
  if (tag == "HEAD") {
    kind_ = Kind::kHeader;
  } else if (tag == "SUBM") {
    kind_ = Kind::kSubmitter;
  } else if (tag == "INDI") {
    kind_ = Kind::kIndividual;
    model_->order.push_back(RecordRef{false, static_cast<int>(model_->individuals.size())});
    ImportIndividual& person = model_->individuals.emplace_back();
    person.xref = std::string(line.xref);
    person.line = line.number;
    person.ind.NAME = unnamed_;
    person.places = at_end(model_->places.size());
    person.fams = at_end(model_->fams.size());
    person.famc = at_end(model_->famc.size());
  } else if (tag == "FAM") {
    kind_ = Kind::kFamily;
    model_->order.push_back(RecordRef{true, static_cast<int>(model_->families.size())});
    ImportFamily& family = model_->families.emplace_back();
    family.xref = std::string(line.xref);
    family.line = line.number;
    family.children = at_end(model_->children.size());
  } else if (tag == "NOTE" && !line.xref.empty() && !model_->notes.count(std::string(line.xref))) {
    kind_ = Kind::kNote;
    NoteRecord& note = model_->notes[std::string(line.xref)];
    note.line = line.number;
    note.lines.emplace_back(text(line));
    note.line_count = 1;
    note_record_ = &note;
    record.role = Role::kNoteRecord;
  } else if (tag == "TRLR") {
    kind_ = Kind::kTrailer;
  } else {
    kind_ = Kind::kOther;
    record.role = Role::kIgnored;
    record.ignored_as = log_->ignored_group(std::string(tag) + " records");
    log_->ignored(record.ignored_as);
  }
  frames_.push_back(record);
}

RecordReader::Role RecordReader::header_line(const GedcomLine& line) {
  // The header describes the file, not its data; its CHAR was read before the lines were.
  (void)line;
  ++header_lines_;
  return Role::kUsed;
}

RecordReader::Role RecordReader::submitter_line(const GedcomLine& line, const Frame& parent) {
  ImportSubmitter& s = model_->submitter;
  std::string_view tag = line.tag;
  Role role = Role::kIgnored;
  if (parent.role == Role::kRecord) {
    role = Role::kUsed;
    if (tag == "NAME") {
      s.name = field(line, 32);
    } else if (tag == "ADDR") {
      s.address1 = field(line, 32);
      role = Role::kSubmitterAddress;
    } else if (tag == "PHON") {
      s.phone = field(line, 14);
    } else if (tag == "STAL") {
      role = Role::kStake;
    } else {
      role = Role::kIgnored;
    }
  } else if (parent.role == Role::kSubmitterAddress && tag == "CONT") {
    s.address2 = field(line, 32);
    role = Role::kUsed;
  } else if (parent.role == Role::kStake && tag == "NAME") {
    s.stake = field(line, 32);
    role = Role::kUsed;
  } else if (parent.role == Role::kStake && tag == "NUMB") {
    s.stake_number = field(line, 12);
    role = Role::kUsed;
  }
  if (role != Role::kIgnored) s.present = true;
  return role;
}

RecordReader::Role RecordReader::individual_line(const GedcomLine& line, const Frame& parent) {
  ImportIndividual& person = model_->individuals.back();
  switch (parent.role) {
    case Role::kRecord: {
      std::string_view tag = line.tag;
      Role role = individual_fact(line);
      address_memory_ = tag == "ADDR" || (address_memory_ && (tag == "PHON" || tag == "CONT"));
      return role;
    }
    case Role::kEvent:
      return event_detail(line, parent.detail);
    case Role::kNote:
      return note_detail(line, &person.notes.back());
    case Role::kAddress:
      return address_detail(line);
    default:
      return Role::kIgnored;
  }
}

RecordReader::Role RecordReader::individual_fact(const GedcomLine& line) {
  ImportIndividual& person = model_->individuals.back();
  std::string_view tag = line.tag;
  if (tag == "NAME") {
    if (person.named) return Role::kIgnored;  // only the first NAME names the individual
    std::string full;
    person.ind.NAME = stored_name_of(text(line), &full);
    if (full.size() > 32) log_->cut(line.number, tag, 32, full);
    person.named = true;
    return Role::kUsed;
  }
  if (tag == "SEX") {
    bool other = false;
    person.ind.SEX = sex_of(line.value, &other);
    if (other) log_->dropped(line.number, "SEX \"" + std::string(line.value) + "\" read as ?");
    return Role::kUsed;
  }
  if (tag == "OCCU") {
    person.ind.OCCUP = field(line, 32);
    return Role::kUsed;
  }
  if (event_of(tag) >= 0) return Role::kEvent;
  if (tag == "NOTE") {
    ImportNote note;
    note.line = line.number;
    std::string_view xref = pointer_of(line.value);
    if (!xref.empty()) {
      note.pointer = XrefLine{std::string(xref), line.number};
    } else {
      note.lines.emplace_back(text(line));
    }
    person.notes.push_back(std::move(note));
    return Role::kNote;
  }
  if (tag == "FAMS" || tag == "FAMC") {
    XrefLine ref;
    if (!pointer(line, &ref)) return Role::kUsed;
    if (tag == "FAMC") {
      model_->famc.push_back(std::move(ref));
      person.famc.end = static_cast<int>(model_->famc.size());
    } else if (person.fams.size() < kMaxMarriages) {
      model_->fams.push_back(std::move(ref));
      person.fams.end = static_cast<int>(model_->fams.size());
    } else {
      log_->dropped(line.number, "FAMS " + at_xref(ref.xref) + " of individual " +
                                     at_xref(person.xref) + ": an individual holds 8 marriages");
    }
    return Role::kUsed;
  }
  if (tag == "ADDR") {
    ADD address;
    address.ADD1 = field(line, 40);
    person.addresses.push_back(address);
    address_lines_ = 1;
    return Role::kAddress;
  }
  if (tag == "PHON" && address_memory_ && !person.addresses.empty()) {
    person.addresses.back().PHONE = field(line, 20);
    return Role::kUsed;
  }
  if (tag == "CONT" && address_memory_ && !person.addresses.empty()) {
    continue_address(line);
    return Role::kUsed;
  }
  if (tag == "CONT" && !person.notes.empty() && !person.notes.back().pointer) {
    person.notes.back().lines.emplace_back(text(line));
    return Role::kUsed;
  }
  return Role::kIgnored;
}

RecordReader::Role RecordReader::event_detail(const GedcomLine& line, int event) {
  IND& ind = model_->individuals.back().ind;
  std::string_view tag = line.tag;
  const bool lds = event == kBaptism || event == kEndowment;
  if (tag == "DATE") {
    *event_date(ind, event) = date(line);  // BIRTHDAY is set from it when the record is made
    return Role::kUsed;
  }
  if (tag == "PLAC" && !lds) {
    std::string_view name = rtrim_blanks(field(line, 32).substr(0, 32));
    if (!name.empty()) {
      model_->places.push_back(ImportPlace{static_cast<PlaceField>(event), place_id(name)});
      model_->individuals.back().places.end = static_cast<int>(model_->places.size());
    }
    return Role::kUsed;
  }
  if (tag == "TEMP" && lds) {
    (event == kBaptism ? ind.BAPTEMP : ind.ENDTEMP) = field(line, 3);
    return Role::kUsed;
  }
  return Role::kIgnored;
}

RecordReader::Role RecordReader::note_detail(const GedcomLine& line, ImportNote* note) {
  if (note->pointer || (line.tag != "CONT" && line.tag != "CONC")) return Role::kIgnored;
  std::string_view value = text(line);
  if (line.tag == "CONT") {
    note->lines.emplace_back(value);
  } else {
    note->lines.back() += value;
  }
  return Role::kUsed;
}

void RecordReader::continue_address(const GedcomLine& line) {
  ADD& address = model_->individuals.back().addresses.back();
  std::string_view value = field(line, 40);
  // The first CONT is the second line and the next one the third, blank or not, so a blank
  // second line keeps the third in its place.
  if (address_lines_ == 1) {
    address.ADD2 = value;
  } else if (address_lines_ == 2) {
    address.ADD3 = value;
  } else {
    log_->dropped(line.number,
                  "address line \"" + rtrim(value) + "\": an address holds three lines");
  }
  ++address_lines_;
}

RecordReader::Role RecordReader::address_detail(const GedcomLine& line) {
  if (line.tag == "CONT") {
    continue_address(line);
    return Role::kUsed;
  }
  if (line.tag == "PHON") {
    model_->individuals.back().addresses.back().PHONE = field(line, 20);
    return Role::kUsed;
  }
  return Role::kIgnored;
}

RecordReader::Role RecordReader::family_line(const GedcomLine& line, const Frame& parent) {
  ImportFamily& family = model_->families.back();
  std::string_view tag = line.tag;
  switch (parent.role) {
    case Role::kRecord:
      return family_fact(line);
    case Role::kMarriage:
      if (tag == "DATE") {
        family.mar.MARDATE = date(line);
        family.mar.ANNIV = static_cast<int16_t>(day_of_year(family.mar.MARDATE.view()));
        return Role::kUsed;
      }
      if (tag == "PLAC") {
        std::string_view name = rtrim_blanks(field(line, 32).substr(0, 32));
        if (!name.empty()) family.place = place_id(name);
        return Role::kUsed;
      }
      return Role::kIgnored;
    case Role::kSealSpouse:
      if (tag == "DATE") {
        family.mar.SEALDATE = date(line);
        return Role::kUsed;
      }
      if (tag == "TEMP") {
        family.mar.SEALPLACE = field(line, 3);
        return Role::kUsed;
      }
      return Role::kIgnored;
    case Role::kChild:
      return tag == "SLGC" && parent.detail >= 0 ? Role::kSealParents : Role::kIgnored;
    case Role::kSealParents: {
      if (parent.detail < 0) return Role::kIgnored;
      ImportChild& child = model_->children[family.children.begin + parent.detail];
      if (tag == "DATE") {
        child.seal_date = date(line);
        return Role::kUsed;
      }
      if (tag == "TEMP") {
        child.seal_temple = Str<3>(field(line, 3));
        return Role::kUsed;
      }
      return Role::kIgnored;
    }
    default:
      return Role::kIgnored;
  }
}

RecordReader::Role RecordReader::family_fact(const GedcomLine& line) {
  ImportFamily& family = model_->families.back();
  std::string_view tag = line.tag;
  if (tag == "HUSB" || tag == "WIFE") {
    std::optional<XrefLine>& spouse = tag == "HUSB" ? family.husband : family.wife;
    if (spouse) return Role::kIgnored;  // one husband and one wife a family
    XrefLine ref;
    if (pointer(line, &ref)) spouse = ref;
    return Role::kUsed;
  }
  if (tag == "CHIL") {
    XrefLine ref;
    last_child_ = -1;
    if (!pointer(line, &ref)) return Role::kUsed;
    if (family.children.size() >= kMaxChildren) {
      log_->dropped(line.number, "CHIL " + at_xref(ref.xref) + " of family " +
                                     at_xref(family.xref) + ": a family holds 20 children");
      return Role::kUsed;
    }
    model_->children.push_back(ImportChild{std::move(ref), std::nullopt, std::nullopt});
    family.children.end = static_cast<int>(model_->children.size());
    last_child_ = family.children.size() - 1;
    return Role::kChild;
  }
  if (tag == "MARR") return Role::kMarriage;
  if (tag == "SLGS") return Role::kSealSpouse;
  if (tag == "SLGC") return Role::kSealParents;
  return Role::kIgnored;
}

RecordReader::Role RecordReader::note_record_line(const GedcomLine& line) {
  if (line.tag != "CONT" && line.tag != "CONC") return Role::kIgnored;
  std::string_view value = text(line);
  if (line.tag == "CONT") {
    note_record_->lines.emplace_back(value);
  } else {
    note_record_->lines.back() += value;
  }
  ++note_record_->line_count;
  return Role::kUsed;
}

void RecordReader::finish() {
  if (header_lines_ > 0) {
    log_->note("The header's " + std::to_string(header_lines_) +
               " lines describe the file; only its CHAR line is used.");
  }
  if (lines_after_trailer_ > 0) {
    log_->note("The reading ended at the TRLR record: " + std::to_string(lines_after_trailer_) +
               " lines after it, from line " + std::to_string(first_line_after_trailer_) +
               ", were not read.");
  }
}

}  // namespace kledg
