/*
 * Writes the lines that an import kept back into an export. A KeptSet loads the lines of one owner
 * when it is built; the record writers then ask whole() for a text to use in place of a field, and
 * call write() for the lines that follow a structure. A line of kind 'L' is written as kept, 'P'
 * is a place line whose name is looked up at export time, and 'W' holds a whole text that is
 * looked up but not written by write(). Kept records of their own go through kept_record_numbers
 * and write_kept_records instead.
 */
#include "gedcom/export_kept.h"

#include "gedcom/export_records.h"
#include "store/text.h"

namespace kledg {

namespace {

bool continues(std::string_view tag) {
  return tag == "CONC" || tag == "CONT";
}

// Tags whose text GEDCOM lets CONC lines go on with; any other value is written on one line.
bool takes_conc(std::string_view tag) {
  return continues(tag) || tag == "NOTE" || tag == "TEXT" || tag == "TITL" || tag == "AUTH" ||
         tag == "PUBL" || tag == "SOUR" || tag == "SNOTE";
}

}  // namespace

// The lines are read once, here, so later changes to the kept table do not show in this set. The
// data set is held by reference for place names and has to outlive it.
KeptSet::KeptSet(DataSet& data, KeptOwner kind, int owner)
    : data_(data), lines_(kept_lines(data.kept, kind, owner)) {}

bool KeptSet::has(int slot, int index) const {
  for (const KeptLine& line : lines_) {
    if (line.slot != slot || (index != -1 && line.index != index)) continue;
    // Lines of kind 'W' do not count, as write() puts out nothing for them.
    if (line.kind == 'L' || line.kind == 'P') return true;
  }
  return false;
}

bool KeptSet::whole(int slot, std::string_view tag, std::string_view stored,
                    std::string* out) const {
  for (const KeptLine& line : lines_) {
    if (line.kind != 'W' || line.slot != slot) continue;
    std::string_view t, s, whole;
    // The match on the stored value is what protects later edits: if the import stored "Smith" and
    // the field now holds "Smyth", nothing matches, *out stays untouched and the caller writes the
    // field itself.
    if (!split_whole(line.text, &t, &s, &whole) || t != tag || s != stored) continue;
    out->assign(whole);
    return true;
  }
  return false;
}

// Lets a caller find out cheaply whether it is worth building the stored value for whole(), as
// with notes, whose lines must first be joined.
bool KeptSet::has_whole(int slot, std::string_view tag) const {
  for (const KeptLine& line : lines_) {
    std::string_view t, s, whole;
    if (line.kind == 'W' && line.slot == slot && split_whole(line.text, &t, &s, &whole) && t == tag)
      return true;
  }
  return false;
}

void write_kept_line(GedcomWriter& w, int level, std::string_view text) {
  size_t sp = text.find(' ');
  std::string_view tag = text.substr(0, sp);
  std::string head = std::to_string(level) + " " + std::string(tag);
  std::string_view value = sp == std::string_view::npos ? std::string_view() : text.substr(sp + 1);
  // The third argument's overflow goes one level below the line, except under CONC and CONT, whose
  // continuations are their siblings: a long "1 NOTE" goes on at level 2, and a long "2 CONT" at
  // level 2 as well.
  w.raw_line(head, continues(tag) ? level : level + 1, value,
             takes_conc(tag) ? GedcomWriter::kWidth : GedcomWriter::kLongestLine);
}

bool kept_place_text(DataSet& data, const KeptLine& line, std::string* utf8, std::string* cp437) {
  std::string name;
  if (!place_name(data, line.place, &name)) return false;
  std::string_view tag, stored, whole;
  // A place that was renamed since the import no longer equals the stored name, so its present
  // name is used. One output gets the text and the other is cleared; callers tell them apart by
  // whether utf8 is empty.
  if (split_whole(line.text, &tag, &stored, &whole) && stored == name) {
    utf8->assign(whole);
    cp437->clear();
  } else {
    utf8->clear();
    *cp437 = name;
  }
  return true;
}

void KeptSet::write(GedcomWriter& w, int slot, int index) const {
  int skipping_below = -1;  // the lines under a place line that names no place any more
  for (const KeptLine& line : lines_) {
    if (line.slot != slot || (index != -1 && line.index != index)) continue;
    // If a level 2 place is gone, its lines at level 3 and deeper are dropped with it, since they
    // would otherwise attach to the line before. The next line of the slot at level 2 or above
    // ends the skipping.
    if (skipping_below >= 0 && line.level > skipping_below) continue;
    skipping_below = -1;
    if (line.kind == 'L') {
      write_kept_line(w, line.level, line.text);
    } else if (line.kind == 'P') {
      std::string utf8, cp437;
      const std::string head = std::to_string(line.level) + " PLAC";
      if (!kept_place_text(data_, line, &utf8, &cp437)) {
        skipping_below = line.level;
      } else if (!utf8.empty()) {
        w.raw_line(head, line.level + 1, utf8, GedcomWriter::kLongestLine);
      } else {
        w.long_line(head, line.level + 1, cp437);
      }
    }
  }
}

std::vector<int> kept_record_numbers(DataSet& data) {
  std::vector<int> out;
  const std::string from = kept_owner_value(KeptOwner::kRecord, 0);
  const std::string past = kept_owner_value(KeptOwner::kSubmitter, 0);
  const Table<KEPT>& kept = data.kept;
  // The record owners fill the key range from the first kRecord value up to, but not including,
  // the first kSubmitter value, so this relies on kSubmitter sorting after kRecord. Equal keys are
  // adjacent, which is why each owner is listed once.
  int ord = kept.key_lower_bound_value(KEPT_OWNER_KEY, from);
  const int end = kept.key_lower_bound_value(KEPT_OWNER_KEY, past);
  while (ord < end) {
    const int owner = kept.at(kept.key_record(KEPT_OWNER_KEY, ord)).OWNER;
    out.push_back(owner);
    // Past every record of this owner, continuations and all.
    const std::string key = kept_owner_value(KeptOwner::kRecord, owner);
    while (ord < end && kept.key_value_at(KEPT_OWNER_KEY, ord) == key) ++ord;
  }
  return out;
}

void write_kept_records(GedcomWriter& w, DataSet& data) {
  for (int owner : kept_record_numbers(data)) {
    KeptSet set(data, KeptOwner::kRecord, owner);
    for (const KeptLine& line : set.lines()) {
      // The line that opens a record needs its xref between level and tag, which write_kept_line
      // cannot add, so the head is built here. Deeper lines carry their own level and go out
      // unchanged.
      if (line.level == 0 && line.kind == 'L') {
        std::string xref = kept_record_xref(line.tag(), owner);
        std::string_view value = line.value();
        std::string head = "0 " + xref + " " + std::string(line.tag());
        w.raw_line(head, 1, value,
                   takes_conc(line.tag()) ? GedcomWriter::kWidth : GedcomWriter::kLongestLine);
      } else if (line.kind == 'L') {
        write_kept_line(w, line.level, line.text);
      } else if (line.kind == 'P') {
        std::string utf8, cp437;
        const std::string head = std::to_string(line.level) + " PLAC";
        if (kept_place_text(data, line, &utf8, &cp437)) {
          if (!utf8.empty()) {
            w.raw_line(head, line.level + 1, utf8, GedcomWriter::kLongestLine);
          } else {
            w.long_line(head, line.level + 1, cp437);
          }
        }
      }
    }
  }
}

}  // namespace kledg
