/*
 * Turns GEDCOM lines, handed to read() one at a time and in file order, into the records of an
 * import model, and logs what is cut, replaced, dropped or ignored on the way. A level 0 line
 * starts a record and sets kind_; a deeper line finds its parent on the stack frames_, and the
 * handler for kind_ decides by the parent's role what the line means. The handler stores the value
 * and returns the line's own role, which its children are judged by in turn. Values pass through
 * text_of(), which shares scratch buffers between calls, so a returned view must be used or copied
 * before the next one. finish() adds the closing notes once the lines are read.
 */
#include "gedcom/import_records.h"

#include <array>
#include <utility>

#include "gedcom/gedcom_date.h"
#include "gedcom/gedcom_text.h"
#include "screen/cp437.h"
#include "store/text.h"

namespace kledg {

namespace {

// The log messages in family_link() and child() spell out 8 and 20 as text, so a change of either
// limit has to be made there too.
constexpr int kMaxMarriages = 8;
constexpr int kMaxChildren = 20;

// The constructor gives paths_ this one entry at the start, so no real path has index 0 and
// child_path() can take 0 to mean "not made yet".
constexpr int kAboveRecords = 0;
constexpr std::string_view kFractionSlash =
    "\xE2\x81\x84";  // U+2044 in UTF-8  // the entry of paths_ above every record

// The individual's events; the first four are in the order of PlaceField.
// kChristeningByBaptism is a BAPM, kChildSealing the SLGC of an individual record.
enum Event {
  // These numbers also index the table in event_name() and serve as bit positions in
  // ImportIndividual::seen. They run from 0 to 7; an event numbered 8 would share its bit with
  // kOccupationSeen.
  kBirth,
  kChristening,
  kDeath,
  kBurial,
  kBaptism,
  kEndowment,
  kChristeningByBaptism,
  kChildSealing,
};
// The bit of ImportIndividual::seen for an occupation; the events take the bits by number.
constexpr unsigned kOccupationSeen = 1u << 8;

// Gives -1 for a tag that is no event. The callers come here with event tags alone, so the result
// can be used as an index or a shift count.
int event_of(Tag tag) {
  switch (tag) {
    case Tag::kBirt:
      return kBirth;
    case Tag::kChr:
      return kChristening;
    case Tag::kDeat:
      return kDeath;
    case Tag::kBuri:
      return kBurial;
    case Tag::kBapl:
      return kBaptism;
    case Tag::kEndl:
      return kEndowment;
    case Tag::kBapm:
      return kChristeningByBaptism;
    case Tag::kSlgc:
      return kChildSealing;
    default:
      return -1;
  }
}

// What the log calls an event.
const char* event_name(int event) {
  static constexpr const char* kNames[] = {"birth",   "christening",       "death",
                                           "burial",  "LDS baptism",       "endowment",
                                           "baptism", "sealing to parents"};
  return kNames[event];
}

// Finds where the DATE under an event is stored. The date of a BAPM goes into the ImportIndividual
// instead of the IND, apart from the LDS baptism's BAPDATE; the default case is the endowment.
Str<11>* event_date(IND& ind, ImportIndividual& person, int event) {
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
    case kChristeningByBaptism:
      return &person.baptism_date;
    case kChildSealing:
      return &ind.SEALDATE;
    default:
      return &ind.ENDDATE;
  }
}

std::string rtrim(std::string_view s) {
  return std::string(rtrim_blanks(s));
}

// Turns each pair "@@" into one "@" by copying the first and stepping over the second. Pairs are
// taken from the left, so "@@@" gives "@@".
void unescape_at_signs(std::string_view value, std::string* out) {
  out->clear();
  for (size_t i = 0; i < value.size(); ++i) {
    out->push_back(value[i]);
    if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
  }
}

// True when every byte is a printable ASCII character, which code page 437 holds as it is.
bool printable_ascii(std::string_view s) {
  // The byte goes through unsigned char because a plain char may be signed, and UTF-8 bytes from
  // 0x80 up would then compare as negative.
  for (char c : s) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}

// True when a value comes through as it is: printable ASCII without "@@".
bool as_it_is(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b > 0x7E) return false;
    if (b == '@' && i + 1 < s.size() && s[i + 1] == '@') return false;
  }
  return true;
}

// The stored form of the commonest GEDCOM date, "D MON YYYY" or "DD MON YYYY" with a day from 1
// to 28 (in every month), as read_gedcom_date lays it out: "01 Jan 1900". False for any other
// value, which read_gedcom_date reads. Most dates of a file are of this form, and they are read
// for tens of thousands of events.
bool plain_date(std::string_view v, Str<11>* out) {
  // The month is looked up by its offset in this run of names: "MAR" is found at 6. An offset that
  // is no multiple of 3 straddles two names, as "ANF" at 1 does, and is refused.
  static constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (v.size() == 10) {
    if (!digit(v[0])) return false;
  } else if (v.size() == 11) {
    if (!digit(v[0]) || !digit(v[1])) return false;
  } else {
    return false;
  }
  // With 10 characters d is 0 and with 11 it is 1, and what follows the day is addressed from it
  // in both forms. In "5 MAR 1900" the month starts at d + 2 = 2 and the year at d + 6 = 6.
  const size_t d = v.size() - 10;  // the day's second digit, or its only one
  const int day = (d == 1 ? (v[0] - '0') * 10 : 0) + (v[d] - '0');
  if (!digit(v[d]) || day < 1 || day > 28 || v[d + 1] != ' ' || v[d + 5] != ' ') return false;
  // A year that starts with 0 is left to read_gedcom_date.
  if (v[d + 6] == '0' || !digit(v[d + 6]) || !digit(v[d + 7]) || !digit(v[d + 8]) ||
      !digit(v[d + 9])) {
    return false;
  }
  const std::string_view month = v.substr(d + 2, 3);
  const size_t m = kMonths.find(month);
  if (m == std::string_view::npos || m % 3 != 0) return false;
  // The day is written with two digits and the month's last two letters in lower case, so "5 MAR
  // 1900" becomes "05 Mar 1900". The array has no closing zero, which is why its size is passed
  // along below.
  char text[11] = {static_cast<char>('0' + day / 10),
                   static_cast<char>('0' + day % 10),
                   ' ',
                   month[0],
                   static_cast<char>(month[1] - 'A' + 'a'),
                   static_cast<char>(month[2] - 'A' + 'a'),
                   ' ',
                   v[d + 6],
                   v[d + 7],
                   v[d + 8],
                   v[d + 9]};
  *out = std::string_view(text, sizeof text);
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
  // The first character alone decides, so "Male" is read as M. A value such as "X" is stored as
  // "?" with *other set, which makes the caller log it.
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

// The key is the value as it stands in the file, before conversion and trimming, so two spellings
// that end up as one stored name have an entry each here. The pointer is meant for use at once,
// before the next add().
const SeenPlaces::Place* SeenPlaces::find(std::string_view value) const {
  int n = index_.find(value);
  return n < 0 ? nullptr : &places_[n];
}

void SeenPlaces::add(std::string_view value, Place place) {
  // values_ and places_ grow together, and the index holds the position the two share. The key is
  // taken from the stored copy, not from the caller's view of the line.
  values_.emplace_back(value);
  places_.push_back(std::move(place));
  index_.add(values_.back(), static_cast<int>(places_.size()) - 1);
}

// The stored form of an empty name is worked out once here; start_record() gives it to each
// individual until a NAME replaces it.
RecordReader::RecordReader(const Cp437Encoder& encoder, ImportModel* model, ImportLog* log)
    : encoder_(encoder), model_(model), log_(log), paths_(1), unnamed_(stored_name("", "")) {}

std::string_view RecordReader::text(const GedcomLine& line) {
  return text_of(line.value, line.number);
}

std::string_view RecordReader::text_of(std::string_view value, int line_number) {
  // lost_ describes the latest call and no earlier one. place() relies on this when it copies
  // lost_ straight after text().
  lost_.clear();
  // Most values are plain ASCII and come through as they are.
  if (as_it_is(value)) return value;
  // The pairs are undone before the conversion. The result may now be plain ASCII, which the next
  // test catches so that the encoder is not called.
  if (value.find("@@") != std::string_view::npos) {
    unescape_at_signs(value, &unescaped_);
    value = unescaped_;
  }
  if (printable_ascii(value)) return value;
  encoder_.convert(value, &converted_, &lost_);
  log_->replaced(line_number, lost_);
  // The view returned may point into the caller's value, unescaped_ or converted_. The last two
  // are overwritten by later calls, so a caller that needs the text longer has to copy it.
  return converted_;
}

Str<32> RecordReader::name(const GedcomLine& line) {
  std::string_view value = line.value;
  if (as_it_is(value)) return stored_name_of(value, &full_name_, &name_made_safe_);
  // The file's own slashes mark the surname; they are found before the text is converted, so
  // that a slash the conversion gives (from a fraction slash) stays in the name.
  size_t a = value.find('/');
  // Without a first slash b is npos as well, and the whole value becomes the given name. In "José
  // /Smith/ Jr" a is 6 and b is 12, since é takes two bytes: the pieces are "José ", "Smith" and "
  // Jr".
  size_t b = a == std::string_view::npos ? a : value.find('/', a + 1);
  // A fraction slash inside a piece is how a slash of the name is written.
  auto piece = [&](std::string_view raw) {
    std::string utf8(raw);
    // Each pass replaces one fraction slash by a plain one, which the search does not match, so
    // the loop ends. It has to run after the surname's slashes were found, or the new slash would
    // be taken for one of them.
    for (size_t at; (at = utf8.find(kFractionSlash)) != std::string::npos;) {
      utf8.replace(at, kFractionSlash.size(), "/");
    }
    // The copy is needed: text_of() may return a view of the local utf8, which ends with this
    // call, or of a buffer that the next piece overwrites.
    return std::string(text_of(utf8, line.number));
  };
  std::string given = piece(value.substr(0, a));
  std::string surname;
  std::string suffix;
  if (a != std::string_view::npos) {
    // With one slash and no second, the surname runs to the end of the value and there is no
    // suffix.
    size_t end = b == std::string_view::npos ? value.size() : b;
    surname = piece(value.substr(a + 1, end - a - 1));
    if (b != std::string_view::npos) suffix = piece(value.substr(b + 1));
  }
  return stored_name_from(given, surname, suffix, &full_name_, &name_made_safe_);
}

std::string_view RecordReader::field(const GedcomLine& line, int width) {
  std::string_view value = text(line);
  // Trailing blanks do not count as lost, so a value that is too long by blanks alone is not
  // logged. The value is returned untrimmed and at its full length; the log gets the trimmed text.
  if (static_cast<int>(rtrim_blanks(value).size()) > width) {
    log_->cut(line.number, line.tag, width, rtrim_blanks(value));
  }
  return value;
}

int RecordReader::place(const GedcomLine& line) {
  if (const SeenPlaces::Place* seen = places_seen_.find(line.value)) {
    // Named before: the log gets what it got then.
    log_->replaced(line.number, seen->lost);
    if (!seen->cut.empty()) log_->cut(line.number, line.tag, 32, seen->cut);
    if (!seen->freed_mark.empty()) freed_mark_dropped(line, seen->freed_mark);
    return seen->id;
  }
  // A new place collects, besides its id, what was logged for it, so that a repeat of the same
  // value can log the same again under its own line number without converting the text.
  SeenPlaces::Place place;
  std::string_view value = text(line);
  // Copied now because lost_ is cleared by the next text_of().
  place.lost = lost_;
  std::string_view trimmed = rtrim_blanks(value);
  if (trimmed.size() > 32) {
    place.cut = trimmed;
    log_->cut(line.number, line.tag, 32, trimmed);
  }
  // Trimmed a second time, because the cut at 32 may fall just after a blank inside the name.
  std::string_view name = rtrim_blanks(value.substr(0, 32));
  // That name is the mark of a freed record, which the next new place would take over.
  const bool freed_mark = is_freed_place_name(name);
  if (freed_mark) {
    place.freed_mark = name;
    freed_mark_dropped(line, place.freed_mark);
  }
  // An id of -1 stands for no place. It is remembered like another id, so the callers test for id
  // >= 0 before they store anything.
  place.id = name.empty() || freed_mark ? -1 : place_name_id(model_, name);
  int id = place.id;
  places_seen_.add(line.value, std::move(place));
  return id;
}

void RecordReader::freed_mark_dropped(const GedcomLine& line, std::string_view name) {
  log_->dropped(line.number, "PLAC \"" + cp437_to_utf8(name) +
                                 "\" reads as a freed place record: no place stored");
}

int place_name_id(ImportModel* model, std::string_view name) {
  // Each stored name is kept once and its id is its position in place_names. Values that differ
  // only in trailing blanks therefore share an id, though places_seen_ holds them apart.
  int id = model->place_ids.find(name);
  if (id >= 0) return id;
  id = static_cast<int>(model->place_names.size());
  model->place_names.emplace_back(name);
  model->place_ids.add(model->place_names.back(), id);
  return id;
}

Str<11> RecordReader::date(const GedcomLine& line) {
  Str<11> stored;
  // Tried on the raw value, which spares the common dates the conversion. A value it accepts holds
  // digits, capitals and blanks alone, so text() would not have changed it.
  if (plain_date(line.value, &stored)) return stored;
  return read_gedcom_date(text(line), line.number, log_);
}

// On false *out is left as it was and the log already has the line, so callers report such a line
// as used and it is not counted as ignored as well.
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

// The paths form a tree: a known tag finds its child by slot in an array, another one by its text
// in a map. An entry is made the first time a path is asked for.
int RecordReader::child_path(int parent, const Frame& line) {
  const bool known = line.id != Tag::kOther;
  const int slot = static_cast<int>(line.id);
  if (known && paths_[parent].known[slot] != 0) return paths_[parent].known[slot];
  if (!known) {
    auto it = paths_[parent].other.find(line.tag);
    if (it != paths_[parent].other.end()) return it->second;
  }
  const int path = static_cast<int>(paths_.size());
  // The text is built in a local first and the parent is looked up by index again after the
  // append, so no reference into paths_ has to outlive its growth.
  std::string text(line.tag);
  if (parent != kAboveRecords) text = paths_[parent].text + "." + text;
  paths_.emplace_back().text = std::move(text);
  if (known) {
    paths_[parent].known[slot] = path;
  } else {
    paths_[parent].other.emplace(line.tag, path);
  }
  return path;
}

int RecordReader::group_under(int path, std::string_view tag) {
  TagPath& p = paths_[path];
  // A run of the same ignored tag under one path is answered here without a search of the map.
  if (p.last_group >= 0 && p.last_tag == tag) return p.last_group;
  auto it = p.groups.find(tag);
  if (it == p.groups.end()) {
    // The text is what the log calls the group: the tag with " records" after it at level 0,
    // otherwise the path and the tag, such as "INDI.BIRT.AGE".
    std::string text =
        path == kAboveRecords ? std::string(tag) + " records" : p.text + "." + std::string(tag);
    it = p.groups.emplace(tag, log_->ignored_group(text)).first;
  }
  p.last_tag = tag;
  p.last_group = it->second;
  return it->second;
}

int RecordReader::ignored_group(std::string_view tag) {
  // Each frame's path is found once, from the one above it.
  int path = kAboveRecords;
  for (Frame& f : frames_) {
    // A path found for a frame stays in it for the later lines of the same record. A negative path
    // means it has not been looked up, so records without ignored lines do no path work.
    if (f.path < 0) f.path = child_path(path, f);
    path = f.path;
  }
  return group_under(path, tag);
}

void RecordReader::read(const GedcomLine& line) {
  // Lines after the TRLR are counted for finish() and go no further; they are not part of
  // model_->lines either.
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
  // This happens before the first level 0 line. Once a record is started its own frame stays at
  // the bottom, because deeper lines do not pop level 0.
  if (frames_.empty()) {
    log_->ignored("(lines outside any record)");
    return;
  }
  const Frame& parent = frames_.back();
  Role role = Role::kIgnored;
  int detail = 0;
  // Under an ignored line no handler is asked, so the whole subtree stays ignored.
  if (parent.role != Role::kIgnored) {
    switch (kind_) {
      case Kind::kHeader:
        role = header_line(line, parent);
        break;
      case Kind::kSubmitter:
        role = submitter_line(line, parent);
        break;
      case Kind::kIndividual:
        role = individual_line(line, parent);
        if (role == Role::kEvent) detail = event_of(line.id);
        break;
      case Kind::kFamily:
        role = family_line(line, parent);
        if (role == Role::kChild) detail = family_->children.size() - 1;
        // An SLGC under a CHIL belongs to that child, while one directly under the family belongs
        // to the CHIL before it. The detail is the child's index within the family: 2 for the
        // third child, -1 when there is none to seal.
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
  int ignored_as = -1;
  if (role == Role::kIgnored) {
    // What stands below an ignored line is counted in that line's group. A SOUR of an individual
    // and the PAGE beneath it both go to "INDI.SOUR".
    ignored_as = parent.role == Role::kIgnored ? parent.ignored_as : ignored_group(line.tag);
    log_->ignored(ignored_as);
  }
  push_frame(line, role, detail, ignored_as);
}

void RecordReader::push_frame(const GedcomLine& line, Role role, int detail, int ignored_as) {
  // Filled in place: a frame built aside and copied in costs a stalled load at every line.
  Frame& frame = frames_.emplace_back();
  frame.level = line.level;
  frame.tag = line.tag;
  frame.id = line.id;
  frame.role = role;
  frame.detail = detail;
  frame.ignored_as = ignored_as;
}

void RecordReader::start_record(const GedcomLine& line) {
  // What was remembered from the record before is cleared first, so that a line of this record
  // cannot continue its address, child or note.
  frames_.clear();
  note_record_ = nullptr;
  address_memory_ = false;
  last_child_ = -1;
  Role role = Role::kRecord;
  int ignored_as = -1;
  const Tag tag = line.id;
  if (!any_record_) began_with_header_ = tag == Tag::kHead;
  any_record_ = true;
  // Set anew at each record, it tells in the end whether the last one begun was the TRLR; reading
  // stops there, so nothing resets it afterwards.
  model_->trailer = tag == Tag::kTrlr;
  if (tag == Tag::kHead) {
    kind_ = Kind::kHeader;
  } else if (tag == Tag::kSubm) {
    kind_ = Kind::kSubmitter;
    ImportSubmitter& submitter = model_->submitters.emplace_back();
    submitter.xref = std::string(line.xref);
    submitter.line = line.number;
  } else if (tag == Tag::kIndi) {
    kind_ = Kind::kIndividual;
    model_->order.push_back(RecordRef{false, static_cast<int>(model_->individuals.size())});
    ImportIndividual& person = model_->individuals.emplace_back();
    // The pointers to the current record stay usable while its lines are read, because
    // individuals, inds, families and mars grow only here.
    person_ = &person;
    person.xref = std::string(line.xref);
    person.line = line.number;
    // inds gains its entry together with individuals, so the two lists match by position; mars and
    // families do the same.
    ind_ = &model_->inds.emplace_back();
    ind_->NAME = unnamed_;
    // The individuals' places and links lie end to end in lists shared by the model. A span starts
    // at the current end and grows as this record's lines append, which keeps it unbroken because
    // records are read one after another.
    person.places = at_end(model_->places.size());
    person.fams = at_end(model_->fams.size());
    person.famc = at_end(model_->famc.size());
  } else if (tag == Tag::kFam) {
    kind_ = Kind::kFamily;
    model_->order.push_back(RecordRef{true, static_cast<int>(model_->families.size())});
    ImportFamily& family = model_->families.emplace_back();
    family_ = &family;
    family.xref = std::string(line.xref);
    family.line = line.number;
    family.children = at_end(model_->children.size());
    mar_ = &model_->mars.emplace_back();
  } else if (tag == Tag::kNote && !line.xref.empty() &&
             !model_->notes.count(std::string(line.xref))) {
    // The first NOTE record of an identifier is kept. One without an identifier, or with one met
    // before, falls through to the last branch and is counted as ignored.
    kind_ = Kind::kNote;
    NoteRecord& note = model_->notes[std::string(line.xref)];
    note.line = line.number;
    note.lines.emplace_back(text(line));
    note.line_count = 1;
    note_record_ = &note;
    role = Role::kNoteRecord;
  } else if (tag == Tag::kTrlr) {
    kind_ = Kind::kTrailer;
  } else {
    kind_ = Kind::kOther;
    role = Role::kIgnored;
    // A record that is not read is counted by its tag, and its lines join that count through the
    // parent's ignored_as.
    ignored_as = group_under(kAboveRecords, line.tag);
    log_->ignored(ignored_as);
  }
  push_frame(line, role, 0, ignored_as);
}

RecordReader::Role RecordReader::header_line(const GedcomLine& line, const Frame& parent) {
  // The header describes the file, not its data; its CHAR was read before the lines were. Of
  // its links, the submitter's says whose details the file's are.
  ++header_lines_;
  // The first SUBM link that holds a pointer wins; one without a pointer leaves the field empty
  // for a later one.
  if (parent.role == Role::kRecord && line.id == Tag::kSubm && model_->header_submitter.empty()) {
    model_->header_submitter = std::string(pointer_of(line.value));
  }
  return Role::kUsed;
}

RecordReader::Role RecordReader::submitter_line(const GedcomLine& line, const Frame& parent) {
  ImportSubmitter& s = model_->submitters.back();
  const Tag tag = line.id;
  Role role = Role::kIgnored;
  if (parent.role == Role::kRecord) {
    role = Role::kUsed;
    if (tag == Tag::kName) {
      s.name = field(line, 32);
    } else if (tag == Tag::kAddr) {
      s.address1 = field(line, 32);
      role = Role::kSubmitterAddress;
    } else if (tag == Tag::kPhon) {
      s.phone = field(line, 14);
    } else if (tag == Tag::kStal || tag == Tag::kStalCustom) {
      // A stake line stores nothing itself; its role lets the NAME and NUMB beneath it be read.
      role = Role::kStake;
    } else {
      role = Role::kIgnored;
    }
  } else if (parent.role == Role::kSubmitterAddress && tag == Tag::kCont) {
    s.address2 = field(line, 32);
    role = Role::kUsed;
  } else if (parent.role == Role::kStake && tag == Tag::kName) {
    s.stake = field(line, 32);
    role = Role::kUsed;
  } else if (parent.role == Role::kStake && tag == Tag::kNumb) {
    s.stake_number = field(line, 12);
    role = Role::kUsed;
  }
  // A submitter whose lines were all ignored is not marked as present.
  if (role != Role::kIgnored) s.present = true;
  return role;
}

RecordReader::Role RecordReader::individual_line(const GedcomLine& line, const Frame& parent) {
  ImportIndividual& person = *person_;
  switch (parent.role) {
    case Role::kRecord: {
      const Tag tag = line.id;
      Role role = individual_fact(line);
      // Some files put the PHON and CONT of an address at the level of the ADDR. They count as
      // part of it until another tag comes: after ADDR, CONT, SEX, a PHON is ignored. This is
      // updated after individual_fact(), which needs the state the earlier lines left.
      address_memory_ =
          tag == Tag::kAddr || (address_memory_ && (tag == Tag::kPhon || tag == Tag::kCont));
      return role;
    }
    case Role::kEvent:
      return event_detail(line, parent.detail);
    case Role::kNote:
      // The last note is the one this frame opened, since a further NOTE of the individual would
      // have closed the frame.
      return note_detail(line, &person.notes.back());
    case Role::kAddress:
      return address_detail(line);
    default:
      return Role::kIgnored;
  }
}

RecordReader::Role RecordReader::individual_fact(const GedcomLine& line) {
  ImportIndividual& person = *person_;
  switch (line.id) {
    case Tag::kName:
      if (person.named) return Role::kIgnored;  // only the first NAME names the individual
      ind_->NAME = name(line);
      // name() leaves the uncut name in full_name_, from which the loss is measured and logged.
      if (full_name_.size() > 32) log_->cut(line.number, line.tag, 32, full_name_);
      if (name_made_safe_) {
        log_->dropped(line.number, "NAME stored as \"" + cp437_to_utf8(full_name_) +
                                       "\": a \"^\" inside a name, or \"@\" \"@\", would "
                                       "change its meaning");
      }
      person.named = true;
      return Role::kUsed;
    case Tag::kSex: {
      bool other = false;
      ind_->SEX = sex_of(line.value, &other);
      if (other) log_->dropped(line.number, "SEX \"" + std::string(line.value) + "\" read as ?");
      return Role::kUsed;
    }
    case Tag::kOccu:
      if (!first_of_its_kind(line, kOccupationSeen, "occupation")) return Role::kIgnored;
      ind_->OCCUP = field(line, 32);
      return Role::kUsed;
    case Tag::kBirt:
    case Tag::kChr:
    case Tag::kDeat:
    case Tag::kBuri:
    case Tag::kBapl:
    case Tag::kEndl:
    case Tag::kBapm:
    case Tag::kSlgc: {
      const int event = event_of(line.id);
      // When a second event of a kind is refused, the lines below it are ignored with it, so its
      // date and place cannot overwrite the first one's.
      if (!first_of_its_kind(line, 1u << event, event_name(event))) return Role::kIgnored;
      if (event == kChristening) person.christened = true;
      return Role::kEvent;
    }
    case Tag::kNote: {
      ImportNote& note = person.notes.emplace_back();
      note.line = line.number;
      std::string_view xref = pointer_of(line.value);
      if (!xref.empty()) {
        note.pointer = XrefLine{std::string(xref), line.number};
      } else {
        note.lines.emplace_back(text(line));
      }
      return Role::kNote;
    }
    case Tag::kFams:
    case Tag::kFamc:
      family_link(line);
      // Used even when the link was refused, because family_link() has logged it by then.
      return Role::kUsed;
    case Tag::kAddr: {
      ADD& address = person.addresses.emplace_back();
      address.ADD1 = field(line, 40);
      address_lines_ = 1;
      return Role::kAddress;
    }
    case Tag::kPhon:
      if (!address_memory_ || person.addresses.empty()) return Role::kIgnored;
      person.addresses.back().PHONE = field(line, 20);
      return Role::kUsed;
    case Tag::kCont:
      // A CONT after an address continues it, else one after a note's text continues that.
      if (address_memory_ && !person.addresses.empty()) {
        continue_address(line);
        return Role::kUsed;
      }
      // A note that points to a record has no text here to continue.
      if (person.notes.empty() || person.notes.back().pointer) return Role::kIgnored;
      person.notes.back().lines.emplace_back(text(line));
      return Role::kUsed;
    default:
      return user_flag(line) ? Role::kUsed : Role::kIgnored;
  }
}

bool RecordReader::user_flag(const GedcomLine& line) {
  // _FLAG1 to _FLAG4: the four yes/no flags, as this program's GEDCOM 7 export writes them.
  std::string_view tag = line.tag;
  // The test of the last character also keeps the index below within 0 to 3: "_FLAG3" gives 2, the
  // entry of FLAG3.
  if (tag.size() != 6 || !tag.starts_with("_FLAG") || tag[5] < '1' || tag[5] > '4') return false;
  IND& ind = *ind_;
  Str<1>* flags[4] = {&ind.FLAG1, &ind.FLAG2, &ind.FLAG3, &ind.FLAG4};
  *flags[tag[5] - '1'] = field(line, 1);
  return true;
}

void RecordReader::family_link(const GedcomLine& line) {
  ImportIndividual& person = *person_;
  XrefLine ref;
  if (!pointer(line, &ref)) return;
  if (line.id == Tag::kFamc) {
    model_->famc.push_back(std::move(ref));
    person.famc.end = static_cast<int>(model_->famc.size());
  } else if (person.fams.size() < kMaxMarriages) {
    model_->fams.push_back(std::move(ref));
    person.fams.end = static_cast<int>(model_->fams.size());
  } else {
    log_->dropped(line.number, "FAMS " + at_xref(ref.xref) + " of individual " +
                                   at_xref(person.xref) + ": an individual holds 8 marriages");
  }
}

RecordReader::Role RecordReader::event_detail(const GedcomLine& line, int event) {
  IND& ind = *ind_;
  // These three ordinances take a temple code and no place; for the other events it is the other
  // way round.
  const bool lds = event == kBaptism || event == kEndowment || event == kChildSealing;
  switch (line.id) {
    case Tag::kDate:
      *event_date(ind, *person_, event) =
          date(line);  // BIRTHDAY is set from it when the record is made
      return Role::kUsed;
    case Tag::kPlac:
      if (lds) return Role::kIgnored;
      if (int id = place(line); id >= 0) {
        // The cast holds for the first four events, whose numbers match PlaceField. The LDS events
        // have returned above and the BAPM is handled apart, so no other number gets here.
        PlaceField field =
            event == kChristeningByBaptism ? kBaptismPlace : static_cast<PlaceField>(event);
        model_->places.push_back(ImportPlace{field, id});
        person_->places.end = static_cast<int>(model_->places.size());
      }
      return Role::kUsed;
    case Tag::kTemp:
      if (!lds) return Role::kIgnored;
      (event == kBaptism     ? ind.BAPTEMP
       : event == kEndowment ? ind.ENDTEMP
                             : ind.SEALTEMP) = field(line, 3);
      return Role::kUsed;
    case Tag::kFamc:
      // The family of a sealing to parents: the one the individual is a child of.
      return event == kChildSealing ? Role::kUsed : Role::kIgnored;
    default:
      return Role::kIgnored;
  }
}

bool RecordReader::first_of_its_kind(const GedcomLine& line, unsigned bit, const char* what) {
  // Families and individuals have separate bits, so bit 0 is the marriage in one and the birth in
  // the other.
  unsigned& seen = kind_ == Kind::kFamily ? family_->seen : person_->seen;
  if ((seen & bit) == 0) {
    seen |= bit;
    return true;
  }
  const std::string& xref = kind_ == Kind::kFamily ? family_->xref : person_->xref;
  log_->dropped(line.number, std::string(line.tag) + ": a second " + what + " of " +
                                 (kind_ == Kind::kFamily ? "family " : "individual ") +
                                 at_xref(xref) + " is left out; the first is kept");
  return false;
}

RecordReader::Role RecordReader::note_detail(const GedcomLine& line, ImportNote* note) {
  if (note->pointer || (line.id != Tag::kCont && line.id != Tag::kConc)) return Role::kIgnored;
  std::string_view value = text(line);
  if (line.id == Tag::kCont) {
    note->lines.emplace_back(value);
  } else {
    // A CONC joins the last line without a blank, while a CONT starts a new one. There is a last
    // line to join, because a note without a pointer gets its first line when it is made.
    note->lines.back() += value;
  }
  return Role::kUsed;
}

void RecordReader::continue_address(const GedcomLine& line) {
  ADD& address = person_->addresses.back();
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
  switch (line.id) {
    case Tag::kCont:
      continue_address(line);
      return Role::kUsed;
    case Tag::kPhon:
      person_->addresses.back().PHONE = field(line, 20);
      return Role::kUsed;
    default:
      return Role::kIgnored;
  }
}

RecordReader::Role RecordReader::family_line(const GedcomLine& line, const Frame& parent) {
  ImportFamily& family = *family_;
  const Tag tag = line.id;
  switch (parent.role) {
    case Role::kRecord:
      return family_fact(line);
    case Role::kMarriage:
      if (tag == Tag::kDate) {
        mar_->MARDATE = date(line);
        // Worked out from the date as stored, so it has to follow the assignment above.
        mar_->ANNIV = static_cast<int16_t>(day_of_year(mar_->MARDATE.view()));
        return Role::kUsed;
      }
      if (tag == Tag::kPlac) {
        if (int id = place(line); id >= 0) family.place = id;
        return Role::kUsed;
      }
      return Role::kIgnored;
    case Role::kSealSpouse:
      if (tag == Tag::kDate) {
        mar_->SEALDATE = date(line);
        return Role::kUsed;
      }
      if (tag == Tag::kTemp) {
        mar_->SEALPLACE = field(line, 3);
        return Role::kUsed;
      }
      return Role::kIgnored;
    case Role::kChild:
      return tag == Tag::kSlgc && parent.detail >= 0 ? Role::kSealParents : Role::kIgnored;
    case Role::kSealParents: {
      // The sealing has no child to go to: no CHIL came before it, or the last one was refused.
      if (parent.detail < 0) return Role::kIgnored;
      // The detail counts from the family's first child, so the span's begin is added to reach the
      // entry in the list shared by the families. An index also stays right when that list grows.
      ImportChild& child = model_->children[family.children.begin + parent.detail];
      if (tag == Tag::kDate) {
        child.seal_date = date(line);
        return Role::kUsed;
      }
      if (tag == Tag::kTemp) {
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
  ImportFamily& family = *family_;
  switch (line.id) {
    case Tag::kHusb:
    case Tag::kWife: {
      std::optional<XrefLine>& spouse = line.id == Tag::kHusb ? family.husband : family.wife;
      // Only a valid pointer fills the field, so after a HUSB without one a second HUSB can still
      // be taken.
      if (spouse) return Role::kIgnored;  // one husband and one wife a family
      XrefLine ref;
      if (pointer(line, &ref)) spouse = std::move(ref);
      return Role::kUsed;
    }
    case Tag::kChil:
      return child(line);
    case Tag::kMarr:
      return first_of_its_kind(line, 1u << 0, "marriage") ? Role::kMarriage : Role::kIgnored;
    case Tag::kSlgs:
      return first_of_its_kind(line, 1u << 1, "sealing to spouse") ? Role::kSealSpouse
                                                                   : Role::kIgnored;
    case Tag::kSlgc:
      return Role::kSealParents;
    default:
      return Role::kIgnored;
  }
}

RecordReader::Role RecordReader::child(const GedcomLine& line) {
  ImportFamily& family = *family_;
  XrefLine ref;
  // Cleared before the checks, so that a sealing after a refused CHIL is not given to the child
  // before it.
  last_child_ = -1;
  if (!pointer(line, &ref)) return Role::kUsed;
  if (family.children.size() >= kMaxChildren) {
    log_->dropped(line.number, "CHIL " + at_xref(ref.xref) + " of family " + at_xref(family.xref) +
                                   ": a family holds 20 children");
    // With this role the lines below the refused child find no handler and are ignored.
    return Role::kUsed;
  }
  model_->children.push_back(ImportChild{std::move(ref), std::nullopt, std::nullopt});
  family.children.end = static_cast<int>(model_->children.size());
  last_child_ = family.children.size() - 1;
  return Role::kChild;
}

RecordReader::Role RecordReader::note_record_line(const GedcomLine& line) {
  if (line.id != Tag::kCont && line.id != Tag::kConc) return Role::kIgnored;
  std::string_view value = text(line);
  if (line.id == Tag::kCont) {
    note_record_->lines.emplace_back(value);
  } else {
    // start_record() has put the NOTE line's own text into lines, so there is a last line even if
    // this CONC comes first.
    note_record_->lines.back() += value;
  }
  // Counts the lines of the file, a CONC included, so it can be larger than the number of text
  // lines.
  ++note_record_->line_count;
  return Role::kUsed;
}

// Writes to the log it is given, not to log_, and changes nothing in the reader.
void RecordReader::finish(ImportLog* log) const {
  // The HEAD line is not in this count, which header_line() raises for the lines below it.
  if (header_lines_ > 0) {
    log->note("The header's " + std::to_string(header_lines_) +
              " lines describe the file; only its CHAR line is used.");
  }
  if (lines_after_trailer_ > 0) {
    log->note("The reading ended at the TRLR record: " + std::to_string(lines_after_trailer_) +
              " lines after it, from line " + std::to_string(first_line_after_trailer_) +
              ", were not read.");
  }
}

}  // namespace kledg
