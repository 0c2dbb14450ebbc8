#include "gedcom/import_keep.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "gedcom/export_records.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom/gedcom_text.h"
#include "store/clock.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {

namespace {

// One line of a file with the lines under it. The texts are views into the text read (or into
// the stream's own copies of values it rewrote), which outlives the node.
struct Node {
  int level = 0;
  std::string_view xref;
  std::string_view tag;
  std::string_view value;
  std::vector<Node> kids;
};

bool continues(const Node& n) {
  return n.tag == "CONC" || n.tag == "CONT";
}

bool same_facts(std::vector<std::string>* a, std::vector<std::string>* b) {
  if (a->size() != b->size()) return false;
  std::sort(a->begin(), a->end());
  std::sort(b->begin(), b->end());
  return *a == *b;
}

// The export writes a sealing to parents without a parents' family as _SLGC: it stands for the
// file's SLGC.
bool same_tag(std::string_view exported, std::string_view original) {
  return exported == original || (exported == "_SLGC" && original == "SLGC");
}

// A GEDCOM 7 sealing's FAMC @VOID@ says only that there is no family: nothing to keep.
bool says_nothing(const Node& n, std::string_view path) {
  return n.tag == "FAMC" && n.value == "@VOID@" && path.size() >= 5 &&
         path.compare(path.size() - 5, 5, ".SLGC") == 0;
}

// The records of a text one at a time, up to its TRLR: a file's records are never all held.
class RecordStream {
 public:
  // seven: the text is GEDCOM 7; its values are read in the 5.5 form the export writes.
  explicit RecordStream(std::string_view text, bool seven = false) : lines_(text), seven_(seven) {
    advance();
  }
  // The next record; false after the last. The values the stream rewrote for the record before
  // are gone.
  bool next(Node* out) {
    while (have_ && line_.level != 0) advance();  // lines outside any record
    if (!have_ || line_.tag == "TRLR") return false;
    // The record's own list keeps its room from the record before.
    out->kids.clear();
    rewritten_.clear();
    fill(out);
    std::vector<Node*>& stack = stack_;
    stack.assign(1, out);
    for (advance(); have_ && line_.level > 0; advance()) {
      while (stack.size() > 1 && stack.back()->level >= line_.level) stack.pop_back();
      stack.back()->kids.emplace_back();
      stack.push_back(&stack.back()->kids.back());
      fill(stack.back());
    }
    if (seven_ && out->tag == "INDI") lift_addresses(out);
    return true;
  }

 private:
  void advance() {
    std::string_view raw;
    int number = 0;
    have_ = false;
    while (lines_.next(&raw, &number)) {
      if (parse_gedcom_line(raw, &line_)) {
        have_ = true;
        return;
      }
    }
  }
  void fill(Node* n) {
    n->level = line_.level;
    n->xref = line_.xref;
    // A GEDCOM 7 shared note and date text are kept as the 5.5 note and date they are.
    n->tag = !seven_                    ? line_.tag
             : line_.tag == "SNOTE"     ? std::string_view("NOTE")
             : line_.tag == "_DATETEXT" ? std::string_view("DATE")
                                        : line_.tag;
    n->value = line_.value;
    // Only a value with "@@" in it reads otherwise in the 5.5 form.
    if (seven_ && line_.value.find("@@") != std::string_view::npos) {
      rewritten_.push_back(seven_value_as_55(line_.value));
      n->value = rewritten_.back();
    }
  }

  static void one_level_up(Node* n) {
    --n->level;
    for (Node& k : n->kids) one_level_up(&k);
  }
  // A GEDCOM 7 person's address stands on a residence, as its first line; the reader reads it
  // as the 5.5 address, so it is compared as one.
  static void lift_addresses(Node* r) {
    std::vector<Node> kids;
    for (Node& k : r->kids) {
      if (k.tag != "RESI" || k.kids.empty() || k.kids[0].tag != "ADDR") {
        kids.push_back(std::move(k));
        continue;
      }
      std::vector<Node> rest;
      for (Node& a : k.kids) {
        if (a.tag == "ADDR" || a.tag == "PHON") {
          one_level_up(&a);
          kids.push_back(std::move(a));
        } else {
          rest.push_back(std::move(a));
        }
      }
      k.kids = std::move(rest);
      if (!k.kids.empty() || !k.value.empty()) kids.push_back(std::move(k));
    }
    r->kids = std::move(kids);
  }

  LineSplitter lines_;
  GedcomLine line_;
  bool have_ = false;
  bool seven_ = false;
  std::deque<std::string> rewritten_;  // a deque: its strings stay where they are
  std::vector<Node*> stack_;
};

bool has_continuation(const Node& n) {
  for (const Node& k : n.kids) {
    if (continues(k)) return true;
  }
  return false;
}

// The value with its CONC and CONT lines, CONT as a line break.
std::string joined(const Node& n) {
  std::string v(n.value);
  for (const Node& k : n.kids) {
    if (k.tag == "CONT") {
      v += '\n';
      v += k.value;
    }
    if (k.tag == "CONC") v += k.value;
  }
  return v;
}

// A value as two readers see the same fact: "@@" as "@", blanks and line breaks as one blank,
// letters in capitals.
std::string norm(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  bool blank = false;
  for (size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    if (c == '@' && i + 1 < v.size() && v[i + 1] == '@') ++i;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

// norm(joined(n)) without the copy when there is nothing to join.
std::string normed(const Node& n) {
  return has_continuation(n) ? norm(joined(n)) : norm(n.value);
}

std::string dotted(std::string_view path, std::string_view tag) {
  std::string p(path);
  p += '.';
  p += tag;
  return p;
}

int event_slot(std::string_view tag) {
  if (tag == "BIRT") return kSlotBirt;
  if (tag == "CHR") return kSlotChr;
  if (tag == "DEAT") return kSlotDeat;
  if (tag == "BURI") return kSlotBuri;
  if (tag == "BAPL") return kSlotBapl;
  if (tag == "ENDL") return kSlotEndl;
  if (tag == "SLGC" || tag == "_SLGC") return kSlotSlgc;
  if (tag == "MARR") return kSlotMarr;
  if (tag == "SLGS") return kSlotSlgs;
  return -1;
}

int pointer_number(std::string_view value) {
  // "@I00012@" or "@F00012@", as the export writes them.
  int n = 0;
  for (char c : value.substr(2, value.size() >= 3 ? value.size() - 3 : 0)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Where under its record a level-1 line of the export stands.
void slot_of(KeptOwner owner, const Node& e, int* slot, int* index) {
  *index = 0;
  const std::string_view t = e.tag;
  int event = event_slot(t);
  if (event >= 0) {
    *slot = event;
  } else if (owner == KeptOwner::kIndividual) {
    *slot = t == "NAME"   ? kSlotName
            : t == "SEX"  ? kSlotSex
            : t == "OCCU" ? kSlotOccu
            : t == "NOTE" ? kSlotNote
            : t == "ADDR" ? kSlotAddr
            : t == "FAMS" ? kSlotFams
            : t == "FAMC" ? kSlotFamc
                          : kSlotRecord;
    if (*slot == kSlotFams || *slot == kSlotFamc) *index = pointer_number(e.value);
  } else if (owner == KeptOwner::kFamily) {
    *slot = t == "HUSB"   ? kSlotHusb
            : t == "WIFE" ? kSlotWife
            : t == "CHIL" ? kSlotChil
                          : kSlotRecord;
    if (*slot == kSlotChil) *index = pointer_number(e.value);
  } else if (owner == KeptOwner::kSubmitter) {
    *slot = t == "NAME"   ? kSlotSubmName
            : t == "ADDR" ? kSlotSubmAddr
            : t == "PHON" ? kSlotSubmPhon
                          : kSlotRecord;
  } else {
    *slot = kSlotRecord;
  }
}

class Keeper {
 public:
  Keeper(const KeepInput& in, DataSet& data, const Cp437Encoder& encoder, ImportLog* log)
      : in_(in), data_(data), encoder_(encoder), log_(log) {}

  KeepOutcome run();

 private:
  struct Ctx {
    KeptOwner kind = KeptOwner::kNone;
    int owner = 0;
    int slot = kSlotRecord;
    int index = 0;
    std::string path;  // the log's tag path of the line above
  };

  void map_identifiers();
  // A pointer as the export writes it; any other value as it is.
  std::string_view mapped_view(std::string_view value) const;
  std::string mapped(std::string_view value) const { return std::string(mapped_view(value)); }
  // norm(mapped(joined(o))): a line of the file as it is compared with the export's.
  std::string compared(const Node& o) const;
  void keep_individual(const Node& o, int rin);
  void keep_family(const Node& o, int mrin);
  void keep_submitter(const Node& o);
  void keep_record(const Node& o, int number);
  void match_kids(const Node& e, const Node& o, const Ctx& c, bool top);
  // want and got: normed(e) and compared(o).
  void match_node(const Node& e, const Node& o, const Ctx& c, const std::string& want,
                  const std::string& got);
  void value_differs(const Node& e, const Node& o, const Ctx& c);
  bool stored_of(const Ctx& c, std::string_view tag, std::string* out);
  // Keeps a line and everything under it; counted in the log under its path.
  void keep_subtree(const Node& n, const Ctx& c);
  void keep_lines(const Node& n, const Ctx& c, int* count);
  // Adds a line (its value given) with its CONT lines, each with the CONC lines that join it.
  void add_text_lines(const Node& n, const Ctx& c, std::string_view first, int* count);
  // Keeps the line alone, with its CONC and CONT lines.
  void keep_line_only(const Node& n, const Ctx& c);
  void add(const Ctx& c, char kind, int level, std::string text, int place = 0);
  int place_for(std::string_view value);
  // The facts of some lines, as a comparison of what two files hold sees them.
  // Sorted, they compare as two multisets would.
  void facts(const Node& n, const std::string& path, std::vector<std::string>* out) const;
  std::string resolved(const Node& n) const;
  void keep_group(const std::vector<const Node*>& group, const Ctx& c, int slot,
                  const std::string& stored, const char* tag);

  const KeepInput& in_;
  DataSet& data_;
  const Cp437Encoder& encoder_;
  ImportLog* log_;
  std::unordered_map<std::string, std::string> ids_;  // file identifier -> written identifier
  std::unordered_map<std::string, std::string> note_texts_;  // by identifier
  GedcomWriter writer_;                                      // reused for the export of each record
  Node export_;  // the export read back, reused likewise
  std::vector<bool> families_;
  std::vector<KEPT> pending_;  // the records to add, in order
  std::set<std::string> unwritten_;
  IND ind_;
  MAR mar_;
  USR usr_;
  KeepOutcome out_;
};

KeepOutcome Keeper::run() {
  map_identifiers();
  size_t indi = 0, fam = 0;
  int own = last_kept_record(data_.kept);
  bool submitter_seen = false;
  RecordStream stream(in_.utf8, in_.gedcom7);
  Node r;
  while (!out_.full && stream.next(&r)) {
    if (r.tag == "HEAD") continue;
    if (r.tag == "INDI") {
      int rin = indi < in_.rins.size() ? in_.rins[indi] : 0;
      ++indi;
      if (rin > 0) keep_individual(r, rin);
    } else if (r.tag == "FAM") {
      int mrin = fam < in_.mrins.size() ? in_.mrins[fam] : 0;
      ++fam;
      if (mrin > 0 && family_is_exported(data_, mrin)) keep_family(r, mrin);
    } else if (r.tag == "SUBM" && !submitter_seen && !in_.submitter.empty() &&
               r.xref == in_.submitter) {
      submitter_seen = true;
      keep_submitter(r);
    } else {
      keep_record(r, ++own);
    }
  }
  // All at once: the owner key is built with one sort rather than a record at a time.
  data_.kept.add_all(pending_);
  return out_;
}

// The identifiers of the file's records, from their level-0 lines alone, and the text of each
// note record (for a pointer to it compared with a note written out).
void Keeper::map_identifiers() {
  size_t indi = 0, fam = 0;
  int own = last_kept_record(data_.kept);
  bool submitter_seen = false;
  LineSplitter lines(in_.utf8);
  std::string_view raw;
  int number = 0;
  std::string* note = nullptr;  // the text of the note record being read
  ids_.reserve(in_.rins.size() + in_.mrins.size());
  while (lines.next(&raw, &number)) {
    GedcomLine line;
    if (!parse_gedcom_line(raw, &line)) continue;
    if (line.level != 0) {
      if (note != nullptr && line.level == 1 && (line.tag == "CONC" || line.tag == "CONT")) {
        *note += (line.tag == "CONT" ? "\n" : "") + std::string(line.value);
      } else {
        note = nullptr;
      }
      continue;
    }
    note = nullptr;
    if (line.tag == "TRLR") break;
    if (line.tag == "HEAD") continue;
    const std::string xref(line.xref);
    std::string id;
    if (line.tag == "INDI") {
      int rin = indi < in_.rins.size() ? in_.rins[indi] : 0;
      ++indi;
      if (rin > 0) id = gedcom_pointer('I', rin);
    } else if (line.tag == "FAM") {
      int mrin = fam < in_.mrins.size() ? in_.mrins[fam] : 0;
      ++fam;
      // A family no one of the data set is in is not written, so nothing can be kept for it.
      if (mrin > 0 && family_is_exported(data_, mrin)) id = gedcom_pointer('F', mrin);
    } else if (line.tag == "SUBM" && !submitter_seen && !in_.submitter.empty() &&
               xref == in_.submitter) {
      submitter_seen = true;
      id = "@S1@";
    } else {
      id = kept_record_xref(line.tag, ++own);
      if (line.tag == "NOTE" && !xref.empty() && note_texts_.count(xref) == 0) {
        note = &note_texts_[xref];
        *note = std::string(line.value);
      }
    }
    if (!xref.empty() && !id.empty()) ids_.emplace(xref, id);
    // A person or family the data set could not hold: lines pointing to it have nothing to
    // point to.
    if (!xref.empty() && id.empty()) unwritten_.insert(xref);
  }
}

std::string_view Keeper::mapped_view(std::string_view value) const {
  std::string_view xref = pointer_of(value);
  if (xref.empty()) return value;
  auto it = ids_.find(std::string(xref));
  return it == ids_.end() ? value : std::string_view(it->second);
}

std::string Keeper::compared(const Node& o) const {
  if (!has_continuation(o)) return norm(mapped_view(o.value));
  const std::string whole = joined(o);
  return norm(mapped_view(whole));
}

std::string Keeper::resolved(const Node& n) const {
  std::string_view xref = pointer_of(n.value);
  if (!xref.empty()) {
    auto it = note_texts_.find(std::string(xref));
    if (it != note_texts_.end()) return norm(it->second);
    return mapped(n.value);
  }
  return norm(joined(n));
}

void Keeper::facts(const Node& n, const std::string& path, std::vector<std::string>* out) const {
  const std::string p = dotted(path, n.tag);
  out->push_back(p + "=" + resolved(n));
  for (const Node& k : n.kids) {
    if (!continues(k)) facts(k, p, out);
  }
}

void Keeper::add(const Ctx& c, char kind, int level, std::string text, int place) {
  if (out_.full) return;
  KeptLine line;
  line.owner_kind = c.kind;
  line.owner = c.owner;
  line.slot = c.slot;
  line.index = c.index;
  line.kind = kind;
  line.level = level;
  line.place = place;
  line.text = std::move(text);
  if (!add_kept_line(data_.kept, line)) {
    out_.full = true;
    log_->not_held(0, std::string(kKeptFile) +
                          " is full: the rest of what the file holds beyond "
                          "the records is not kept");
  }
}

int Keeper::place_for(std::string_view value) {
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    unescaped.push_back(value[i]);
    if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
  }
  std::string cp437;
  std::vector<Replacement> lost;
  encoder_.convert(unescaped, &cp437, &lost);
  std::string name(rtrim_blanks(std::string_view(cp437).substr(0, 32)));
  if (name.empty() || is_freed_place_name(name)) return 0;
  PLA probe;
  probe.NAME = name;
  int n = data_.pla.key_find(PLACE_KEY, probe);
  if (n != 0 && data_.pla.at(n).NAME.clip() == name) return n;
  int added = new_place(data_.pla, name);
  if (added > 0) ++out_.places;
  return added;
}

void Keeper::add_text_lines(const Node& n, const Ctx& c, std::string_view value, int* count) {
  // A CONC joins the text of the line before it, so the export splits the whole line where it
  // may: split as the file had it, the blanks at the ends of its pieces would be lost.
  if (!has_continuation(n)) {
    std::string text(n.tag);
    if (!value.empty()) {
      text += ' ';
      text += value;
    }
    add(c, 'L', n.level, std::move(text));
    return;
  }
  struct Text {
    int level;
    std::string tag;
    std::string value;
  };
  std::vector<Text> lines = {{n.level, std::string(n.tag), std::string(value)}};
  for (const Node& k : n.kids) {
    if (k.tag == "CONC") {
      lines.back().value += k.value;
      ++*count;
    } else if (k.tag == "CONT") {
      lines.push_back({k.level, "CONT", std::string(k.value)});
      ++*count;
    }
  }
  for (Text& t : lines) add(c, 'L', t.level, t.value.empty() ? t.tag : t.tag + " " + t.value);
}

void Keeper::keep_lines(const Node& n, const Ctx& c, int* count) {
  ++*count;
  const bool owned_event = c.kind == KeptOwner::kIndividual || c.kind == KeptOwner::kFamily;
  int place = 0;
  if (owned_event && n.tag == "PLAC") place = place_for(n.value);
  if (place > 0) {
    std::string whole(n.value);
    // A place's CONC lines belong to its name.
    for (const Node& k : n.kids) {
      if (k.tag == "CONC") whole += k.value;
    }
    add(c, 'P', n.level, whole_text("PLAC", data_.pla.at(place).NAME.clip(), whole), place);
    for (const Node& k : n.kids) {
      if (k.tag == "CONC") {
        ++*count;
        continue;
      }
      keep_lines(k, c, count);
    }
    return;
  }
  add_text_lines(n, c, mapped(n.value), count);
  for (const Node& k : n.kids) {
    if (!continues(k)) keep_lines(k, c, count);
  }
}

void Keeper::keep_subtree(const Node& n, const Ctx& c) {
  std::string_view xref = pointer_of(n.value);
  if (!xref.empty() && unwritten_.count(std::string(xref)) != 0) return;
  int count = 0;
  keep_lines(n, c, &count);
  out_.lines += count;
  log_->kept(c.path.empty() ? std::string(n.tag) : dotted(c.path, n.tag), count);
}

void Keeper::keep_line_only(const Node& n, const Ctx& c) {
  int count = 1;
  add_text_lines(n, c, mapped(n.value), &count);
  out_.lines += count;
  log_->kept(dotted(c.path, n.tag), count);
}

bool Keeper::stored_of(const Ctx& c, std::string_view tag, std::string* out) {
  const bool lds =
      c.slot == kSlotBapl || c.slot == kSlotEndl || c.slot == kSlotSlgc || c.slot == kSlotSlgs;
  if (c.kind == KeptOwner::kIndividual) {
    const IND& i = ind_;
    switch (c.slot) {
      case kSlotName:
        if (tag != "NAME") return false;
        *out = i.NAME.clip();
        return true;
      case kSlotSex:
        if (tag != "SEX") return false;
        *out = std::string(i.SEX.view());
        return true;
      case kSlotOccu:
        if (tag != "OCCU") return false;
        *out = i.OCCUP.clip();
        return true;
      default:
        break;
    }
    const Str<11>* date = c.slot == kSlotBirt   ? &i.BIRTHDATE
                          : c.slot == kSlotChr  ? &i.CHRDATE
                          : c.slot == kSlotDeat ? &i.DEATHDATE
                          : c.slot == kSlotBuri ? &i.BURDATE
                          : c.slot == kSlotBapl ? &i.BAPDATE
                          : c.slot == kSlotEndl ? &i.ENDDATE
                          : c.slot == kSlotSlgc ? &i.SEALDATE
                                                : nullptr;
    if (date == nullptr) return false;
    int place = c.slot == kSlotBirt   ? i.BIRTHPLACE
                : c.slot == kSlotChr  ? i.CHRPLACE
                : c.slot == kSlotDeat ? i.DEATHPLACE
                : c.slot == kSlotBuri ? i.BURPLACE
                                      : 0;
    const Str<3>* temple = c.slot == kSlotBapl   ? &i.BAPTEMP
                           : c.slot == kSlotEndl ? &i.ENDTEMP
                                                 : &i.SEALTEMP;
    if (tag == "DATE") {
      *out = date->clip();
      return true;
    }
    if (tag == "PLAC" && !lds) return place_name(data_, place, out);
    if (tag == "TEMP" && lds) {
      *out = temple->clip();
      return true;
    }
    if (event_slot(tag) == c.slot) {
      out->clear();
      return true;
    }
    return false;
  }
  if (c.kind == KeptOwner::kSubmitter) {
    if (c.slot == kSlotSubmName && tag == "NAME") {
      *out = usr_.UNAME.clip();
      return true;
    }
    if (c.slot == kSlotSubmPhon && tag == "PHON") {
      *out = usr_.PHONE.clip();
      return true;
    }
    return false;
  }
  if (c.kind == KeptOwner::kFamily && (c.slot == kSlotMarr || c.slot == kSlotSlgs)) {
    if (tag == "DATE") {
      *out = (c.slot == kSlotMarr ? mar_.MARDATE : mar_.SEALDATE).clip();
      return true;
    }
    if (tag == "PLAC" && c.slot == kSlotMarr) return place_name(data_, mar_.MARPLACE, out);
    if (tag == "TEMP" && c.slot == kSlotSlgs) {
      *out = mar_.SEALPLACE.clip();
      return true;
    }
    if (event_slot(tag) == c.slot) {
      out->clear();
      return true;
    }
  }
  return false;
}

void Keeper::value_differs(const Node& e, const Node& o, const Ctx& c) {
  (void)e;
  std::string whole(o.value);
  bool line_breaks = false;
  for (const Node& k : o.kids) {
    if (k.tag == "CONC") whole += k.value;
    if (k.tag == "CONT") line_breaks = true;
  }
  std::string stored;
  if (!line_breaks && stored_of(c, o.tag, &stored)) {
    add(c, 'W', o.level, whole_text(o.tag, stored, mapped(whole)));
    ++out_.wholes;
    log_->kept(dotted(c.path, o.tag) + " (whole text)", 1);
    return;
  }
  keep_line_only(o, c);
}

void Keeper::match_node(const Node& e, const Node& o, const Ctx& c, const std::string& want,
                        const std::string& got) {
  if (want != got) value_differs(e, o, c);
  Ctx below = c;
  below.path = dotted(c.path, o.tag);
  match_kids(e, o, below, false);
}

void Keeper::match_kids(const Node& e, const Node& o, const Ctx& c, bool top) {
  std::vector<bool> used(o.kids.size(), false);
  // compared() of the file's lines, each worked out once.
  std::vector<std::string> keys(o.kids.size());
  std::vector<bool> keyed(o.kids.size(), false);
  const bool person = top && c.kind == KeptOwner::kIndividual;
  const bool submitter = top && c.kind == KeptOwner::kSubmitter;
  for (size_t j = 0; j < o.kids.size(); ++j) {
    // CONC and CONT belong to the value above; a person's notes and first address are
    // compared as groups.
    if (continues(o.kids[j])) used[j] = true;
    if (person && o.kids[j].tag == "NOTE") used[j] = true;
  }
  if (person) {
    std::vector<const Node*> e_notes, o_notes;
    const Node* e_addr = nullptr;
    const Node* o_addr = nullptr;
    for (const Node& k : e.kids) {
      if (k.tag == "NOTE") e_notes.push_back(&k);
      if (k.tag == "ADDR" && e_addr == nullptr) e_addr = &k;
    }
    for (size_t j = 0; j < o.kids.size(); ++j) {
      if (o.kids[j].tag == "NOTE") o_notes.push_back(&o.kids[j]);
      if (o.kids[j].tag == "ADDR" && o_addr == nullptr && e_addr != nullptr) {
        o_addr = &o.kids[j];
        used[j] = true;
      }
    }
    std::vector<std::string> ef, of;
    for (const Node* n : e_notes) facts(*n, "", &ef);
    for (const Node* n : o_notes) facts(*n, "", &of);
    if (!same_facts(&ef, &of)) {
      std::vector<std::string> lines = exported_note_lines(data_, c.owner, ind_);
      std::string stored;
      for (size_t i = 0; i < lines.size(); ++i) stored += (i > 0 ? "\n" : "") + lines[i];
      keep_group(o_notes, c, kSlotNote, stored, "NOTE");
    }
    if (o_addr != nullptr) {
      ef.clear();
      of.clear();
      facts(*e_addr, "", &ef);
      facts(*o_addr, "", &of);
      ADD address;
      if (!same_facts(&ef, &of) && find_address(data_, c.owner, ind_, &address)) {
        const std::string stored = address.ADD1.clip() + "|" + address.ADD2.clip() + "|" +
                                   address.ADD3.clip() + "|" + address.PHONE.clip();
        keep_group({o_addr}, c, kSlotAddr, stored, "ADDR");
      }
    }
  }
  if (submitter) {
    // The address as a whole, as a person's: the user information holds two lines of it.
    const Node* e_addr = nullptr;
    for (const Node& k : e.kids) {
      if (k.tag == "ADDR" && e_addr == nullptr) e_addr = &k;
    }
    for (size_t j = 0; j < o.kids.size() && e_addr != nullptr; ++j) {
      if (o.kids[j].tag != "ADDR") continue;
      used[j] = true;
      std::vector<std::string> ef, of;
      facts(*e_addr, "", &ef);
      facts(o.kids[j], "", &of);
      if (!same_facts(&ef, &of)) {
        keep_group({&o.kids[j]}, c, kSlotSubmAddr, usr_.UADD1.clip() + "|" + usr_.UADD2.clip(),
                   "ADDR");
      }
      break;
    }
  }
  for (const Node& ek : e.kids) {
    if (continues(ek)) continue;
    if (person && (ek.tag == "NOTE" || ek.tag == "ADDR")) continue;
    if (submitter && ek.tag == "ADDR") continue;
    const std::string want = normed(ek);
    int best = -1, first = -1;
    for (size_t j = 0; j < o.kids.size(); ++j) {
      if (used[j] || !same_tag(ek.tag, o.kids[j].tag)) continue;
      if (!keyed[j]) {
        keys[j] = compared(o.kids[j]);
        keyed[j] = true;
      }
      if (keys[j] == want) {
        best = static_cast<int>(j);
        break;
      }
      if (first < 0) first = static_cast<int>(j);
    }
    if (best < 0) best = first;
    if (best < 0) continue;
    used[best] = true;
    Ctx below = c;
    if (top) slot_of(c.kind, ek, &below.slot, &below.index);
    match_node(ek, o.kids[best], below, want, keys[best]);
  }
  for (size_t j = 0; j < o.kids.size(); ++j) {
    if (used[j] || says_nothing(o.kids[j], c.path)) continue;
    Ctx here = c;
    if (top) {
      here.slot = kSlotRecord;
      here.index = 0;
    }
    keep_subtree(o.kids[j], here);
  }
}

void Keeper::keep_group(const std::vector<const Node*>& group, const Ctx& c, int slot,
                        const std::string& stored, const char* tag) {
  Ctx here = c;
  here.slot = slot;
  here.index = 0;
  add(here, 'W', 1, whole_text(tag, stored, ""));
  ++out_.wholes;
  for (const Node* n : group) keep_subtree(*n, here);
}

// The export of what the data set holds for a record, read back as lines (views into text).
const Node& exported(std::string_view text, Node* r) {
  RecordStream stream(text);
  while (stream.next(r)) {
    if (r->tag == "INDI" || r->tag == "FAM" || r->tag == "SUBM") return *r;
  }
  *r = Node();
  return *r;
}

void Keeper::keep_individual(const Node& o, int rin) {
  if (!data_.ind.get(rin, &ind_)) return;
  GedcomWriter& w = writer_;
  w.clear();
  families_.assign(static_cast<size_t>(data_.mar.count()) + 1, false);
  // Without an ADDR or PHON line in the file, what the export writes of the address is
  // compared with nothing (a kept line beside it is compared, so it is still written then).
  bool address = false;
  for (const Node& k : o.kids) address = address || k.tag == "ADDR" || k.tag == "PHON";
  write_individual(w, data_, rin, ind_, &families_, address);
  Ctx c;
  c.kind = KeptOwner::kIndividual;
  c.owner = rin;
  c.path = "INDI";
  match_kids(exported(w.text(), &export_), o, c, true);
}

void Keeper::keep_family(const Node& o, int mrin) {
  if (!data_.mar.get(mrin, &mar_)) return;
  GedcomWriter& w = writer_;
  w.clear();
  write_family(w, data_, mrin, mar_);
  Ctx c;
  c.kind = KeptOwner::kFamily;
  c.owner = mrin;
  c.path = "FAM";
  match_kids(exported(w.text(), &export_), o, c, true);
}

void Keeper::keep_submitter(const Node& o) {
  data_.usr.get(1, &usr_);
  GedcomWriter& w = writer_;
  w.clear();
  write_header(w, "", DateTime(), usr_);
  Ctx c;
  c.kind = KeptOwner::kSubmitter;
  c.owner = 1;
  c.path = "SUBM";
  match_kids(exported(w.text(), &export_), o, c, true);
}

void Keeper::keep_record(const Node& o, int number) {
  Ctx c;
  c.kind = KeptOwner::kRecord;
  c.owner = number;
  c.path = std::string(o.tag) + " records";
  int count = 1;
  add_text_lines(o, c, o.value, &count);
  for (const Node& k : o.kids) {
    if (!continues(k)) keep_lines(k, c, &count);
  }
  out_.lines += count;
  ++out_.records;
  log_->kept(c.path, count);
}

}  // namespace

KeepOutcome keep_the_rest(const KeepInput& in, DataSet& data, const Cp437Encoder& encoder,
                          ImportLog* log) {
  Keeper keeper(in, data, encoder, log);
  return keeper.run();
}

}  // namespace kledg
