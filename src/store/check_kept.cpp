/*
 * Checks and mends the kept lines, which belong to an individual, a marriage, the submitter or a
 * kept record of their own. Both entry points first survey the table for its owners and for the
 * own records that can be pointed to, then go owner by owner. An owner without a home is dealt
 * with as a whole; otherwise line_faults judges its lines one at a time. Checking and repair share
 * these tests, so they agree on what is wrong. Repair removes an owner's lines and adds the good
 * ones again, so the survey has to be complete before the first change.
 */
#include "store/check_kept.h"

#include <set>

#include "store/text.h"

namespace kledg {

namespace {

using Problems = std::vector<std::string>;

struct Owner {
  KeptOwner kind = KeptOwner::kNone;
  int number = 0;
  // Orders by kind, then number. The set of owners needs this to hold each owner once, and it
  // fixes the order of the findings.
  bool operator<(const Owner& o) const {
    return kind != o.kind ? kind < o.kind : number < o.number;
  }
};

std::string owner_text(const Owner& o) {
  switch (o.kind) {
    case KeptOwner::kIndividual:
      return "individual " + std::to_string(o.number);
    case KeptOwner::kFamily:
      return "marriage " + std::to_string(o.number);
    case KeptOwner::kRecord:
      return "kept record " + std::to_string(o.number);
    case KeptOwner::kSubmitter:
      return "the submitter";
    default:
      return "owner kind " + std::to_string(static_cast<int>(o.kind));
  }
}

// A marriage without spouses still counts when it lists a child, so the lines kept for such a
// family are not taken for leftovers.
bool marriage_holds_someone(const MAR& mar) {
  if (!is_empty_marriage(mar)) return true;
  for (int16_t c : mar.CHILD) {
    if (c != 0) return true;
  }
  return false;
}

// Why the owner's lines have no home; empty when they have one.
std::string owner_missing(DataSet& d, const Owner& o, const std::set<int>& records) {
  switch (o.kind) {
    case KeptOwner::kIndividual: {
      IND ind;
      if (!d.ind.get(o.number, &ind)) return "names no individual";
      return is_deleted(ind) ? "belong to a deleted individual" : "";
    }
    case KeptOwner::kFamily: {
      MAR mar;
      if (!d.mar.get(o.number, &mar)) return "names no marriage";
      return marriage_holds_someone(mar) ? "" : "belong to a dissolved marriage";
    }
    case KeptOwner::kRecord:
      return records.count(o.number) != 0 ? "" : "have no level-0 line";
    case KeptOwner::kSubmitter:
      return o.number == 1 ? "" : "name a submitter other than 1";
    default:
      return "have an unknown owner kind";
  }
}

// The owners of every kept record, and the own records that begin with their level-0 line.
struct Survey {
  std::set<Owner> owners;
  std::set<int> records;
};

Survey survey(DataSet& d) {
  Survey s;
  for (int n = 1; n <= d.kept.count(); ++n) {
    if (!d.kept.live(n)) continue;
    KEPT r = d.kept.at(n);
    s.owners.insert({static_cast<KeptOwner>(r.OWNER_KIND), r.OWNER});
  }
  // This needs the complete owner set, because an own record is judged by its first line. One that
  // fails is left out of records, so its own lines have no home and pointers to it count as
  // missing.
  for (const Owner& o : s.owners) {
    if (o.kind != KeptOwner::kRecord) continue;
    std::vector<KeptLine> lines = kept_lines(d.kept, o.kind, o.number);
    if (!lines.empty() && lines.front().level == 0 && lines.front().kind == 'L') {
      s.records.insert(o.number);
    }
  }
  return s;
}

// Why a pointer value names nothing; empty when it names something (or is no pointer of ours).
std::string pointer_missing(DataSet& d, std::string_view value, const std::set<int>& records) {
  // At least one character must stand between the two signs; "@@" is no pointer and raises no
  // finding.
  if (value.size() < 3 || value.front() != '@' || value.back() != '@') return "";
  std::string_view id = value.substr(1, value.size() - 2);
  // Individuals and marriages are written as a letter and five digits: "@I00012@" gives the id
  // "I00012" and n = 12. Five digits at most keep n below 100000, so it cannot overflow. An id
  // with anything but digits after the letter is left alone.
  if (id.size() == 6 && (id[0] == 'I' || id[0] == 'F')) {
    int n = 0;
    for (char c : id.substr(1)) {
      if (c < '0' || c > '9') return "";
      n = n * 10 + (c - '0');
    }
    if (id[0] == 'I') {
      IND ind;
      return d.ind.get(n, &ind) && !is_deleted(ind) ? "" : "individual " + std::to_string(n);
    }
    MAR mar;
    return d.mar.get(n, &mar) && marriage_holds_someone(mar) ? "" : "marriage " + std::to_string(n);
  }
  char letter = 0;
  int n = kept_record_of_xref(id, &letter);
  if (n == 0) return "";
  if (records.count(n) == 0) return "kept record " + std::to_string(n);
  // The letter names the kind of record: a citation cites a source, a source's REPO a
  // repository. A record of another kind under that number is not what the line means.
  std::vector<KeptLine> lines = kept_lines(d.kept, KeptOwner::kRecord, n);
  // Building the reference again from the record's own tag and comparing it with the value shows
  // whether the letter fits as well as the number.
  if (!lines.empty() && kept_record_xref(lines[0].tag(), n) != value) {
    return "kept record " + std::to_string(n) + " as " + std::string(1, letter);
  }
  return "";
}

bool place_missing(DataSet& d, int place) {
  PLA pla;
  // Zero and below mean that no place is named, which is no fault.
  return place > 0 && (!d.pla.get(place, &pla) || is_freed_place(pla));
}

// What is wrong with the lines of one owner that has a home: one entry per line, by record.
struct LineFault {
  int n = 0;
  int level = 0;
  std::string text;
  bool pointer = false;  // the line and those under it go
};

// Gives at most one fault per line, in the order kept_lines returns them; repair_kept steps
// through both lists together and depends on that order.
std::vector<LineFault> line_faults(DataSet& d, const Owner& o, const std::set<int>& records) {
  std::vector<LineFault> out;
  for (const KeptLine& line : kept_lines(d.kept, o.kind, o.number)) {
    if (line.kind != 'L' && line.kind != 'W' && line.kind != 'P') {
      out.push_back({line.n, line.level, "has kind " + std::to_string(line.kind), true});
      continue;
    }
    if (line.kind == 'P' && place_missing(d, line.place)) {
      out.push_back({line.n, line.level,
                     "names place " + std::to_string(line.place) + ", which is not there", false});
    }
    if (line.kind != 'L') continue;
    std::string missing = pointer_missing(d, line.value(), records);
    if (!missing.empty()) {
      std::string what = line.tag() == "SOUR" ? "cites " : "points to ";
      out.push_back({line.n, line.level, what + missing + ", which is not there", true});
    }
  }
  return out;
}

}  // namespace

void check_kept(DataSet& data, Problems* out) {
  Survey s = survey(data);
  for (const Owner& o : s.owners) {
    std::string why = owner_missing(data, o, s.records);
    if (!why.empty()) {
      out->push_back("kept lines of " + owner_text(o) + " " + why);
      continue;
    }
    int first = data.kept.key_record(
        KEPT_OWNER_KEY,
        data.kept.key_lower_bound_value(KEPT_OWNER_KEY, kept_owner_value(o.kind, o.number)));
    // A '+' record carries on the one before it, so the first record found for an owner must not
    // be of that kind.
    if (first != 0 && data.kept.at(first).KIND == '+') {
      out->push_back("kept record " + std::to_string(first) + " of " + owner_text(o) +
                     " continues no line");
    }
    for (const LineFault& f : line_faults(data, o, s.records)) {
      out->push_back("kept line " + std::to_string(f.n) + " of " + owner_text(o) + " " + f.text);
    }
  }
}

void repair_kept(DataSet& data, Problems* out) {
  Survey s = survey(data);
  for (const Owner& o : s.owners) {
    std::string why = owner_missing(data, o, s.records);
    if (!why.empty()) {
      int n = remove_kept(data.kept, o.kind, o.number);
      out->push_back("removed the " + std::to_string(n) + " kept records of " + owner_text(o));
      continue;
    }
    std::vector<LineFault> faults = line_faults(data, o, s.records);
    // An owner without faulty lines is still written anew when its first record is a stray '+';
    // otherwise it is left untouched.
    if (faults.empty()) {
      int first = data.kept.key_record(
          KEPT_OWNER_KEY,
          data.kept.key_lower_bound_value(KEPT_OWNER_KEY, kept_owner_value(o.kind, o.number)));
      if (first == 0 || data.kept.at(first).KIND != '+') continue;
    }
    // The owner's lines are written anew without the faulty ones.
    std::vector<KeptLine> lines = kept_lines(data.kept, o.kind, o.number);
    // The lines must already be in memory here, since this removes every record they were read
    // from. Their n still holds the old numbers, which is what the faults are matched by.
    remove_kept(data.kept, o.kind, o.number);
    size_t next_fault = 0;
    int dropping_below = -1;  // lines deeper than this level go with a dropped pointer
    for (KeptLine& line : lines) {
      // If a dropped line has level 1, following lines of level 2 and 3 go with it. The next line
      // of level 1 or less ends the dropping and is judged for itself.
      if (dropping_below >= 0 && line.level > dropping_below) continue;
      dropping_below = -1;
      while (next_fault < faults.size() && faults[next_fault].n < line.n) ++next_fault;
      if (next_fault < faults.size() && faults[next_fault].n == line.n) {
        const LineFault& f = faults[next_fault];
        if (f.pointer) {
          out->push_back("removed kept line " + std::to_string(line.n) + " of " + owner_text(o) +
                         ", which " + f.text);
          dropping_below = line.level;
          continue;
        }
        out->push_back("kept line " + std::to_string(line.n) + " of " + owner_text(o) +
                       " no longer names place " + std::to_string(line.place));
        // Only the reference is cleared; the line itself is written back below.
        line.place = 0;
      }
      add_kept_line(data.kept, line);
    }
  }
}

}  // namespace kledg
