#include "gedcom7/gedcom7_lines.h"

#include <array>

#include "gedcom/gedcom_text.h"
#include "store/date_text.h"

namespace kledg {

namespace {

constexpr int kDateWidth = 11;
constexpr int kHeaderLinesSearched = 200;

struct Calendar {
  std::string_view keyword;
  std::string_view escape;
};
constexpr std::array<Calendar, 4> kCalendars = {{{"GREGORIAN", ""},
                                                 {"JULIAN", "@#DJULIAN@"},
                                                 {"FRENCH_R", "@#DFRENCH R@"},
                                                 {"HEBREW", "@#DHEBREW@"}}};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The date with its calendar keywords written as the escapes of GEDCOM 5.5.
std::string with_escapes(std::string_view value) {
  std::string out;
  size_t i = 0;
  while (i < value.size()) {
    size_t end = value.find(' ', i);
    if (end == std::string_view::npos) end = value.size();
    std::string_view word = value.substr(i, end - i);
    for (const Calendar& c : kCalendars) {
      if (word == c.keyword) word = c.escape;
    }
    if (word == "BCE") word = "B.C.";
    // The word is empty after a doubled blank and for GREGORIAN, whose escape is empty: "GREGORIAN
    // 1 MAR 1700" becomes "1 MAR 1700".
    if (!word.empty()) {
      if (!out.empty()) out += ' ';
      out += word;
    }
    i = end + 1;
  }
  return out;
}

// The last year a text names (a word of four digits), "" when none.
std::string_view year_in(std::string_view text) {
  std::string_view year;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    bool digits = word.size() == 4;
    for (char c : word) digits = digits && c >= '0' && c <= '9';
    // A later year replaces an earlier one, so "BET 1850 AND 1860" gives 1860.
    if (digits) year = word;
    i = end + 1;
  }
  return year;
}

bool is_void(std::string_view value) {
  return trimmed(value) == "@VOID@";
}

}  // namespace

bool is_gedcom7_text(std::string_view utf8) {
  GedcomLineReader lines(utf8);
  GedcomLine line;
  bool in_head = false;
  bool in_gedc = false;
  // Results that are no proper line count too, so the search stays short in a file of any other
  // kind.
  for (int n = 0; n < kHeaderLinesSearched; ++n) {
    GedcomLineReader::Result r = lines.next(&line);
    if (r == GedcomLineReader::Result::kEnd) return false;
    if (r != GedcomLineReader::Result::kLine) continue;
    if (line.level == 0) {
      if (in_head) return false;  // the header ended without saying so
      in_head = line.tag == "HEAD";
      if (!in_head) return false;
      continue;
    }
    // Changes only at level 1, so a VERS under another header structure, such as SOUR, is not
    // taken for the standard's version.
    if (line.level == 1) in_gedc = line.tag == "GEDC";
    if (in_gedc && line.level == 2 && line.tag == "VERS") {
      return trimmed(line.value).starts_with("7.");
    }
  }
  return false;
}

// A deque does not move its strings when it grows, so the views handed out earlier in the same
// call stay good.
std::string_view Gedcom7Lines::keep(std::string text) {
  texts_.push_back(std::move(text));
  return texts_.back();
}

GedcomLine& Gedcom7Lines::emit(std::vector<GedcomLine>* out, const GedcomLine& line) {
  out->push_back(line);
  GedcomLine& added = out->back();
  added.id = tag_of(added.tag);
  // A "@@" inside the value is two signs in this standard; the 5.5 reader halves them.
  std::string_view v = added.value;
  if (v.find("@@") != std::string_view::npos) added.value = keep(seven_value_as_55(v));
  return added;
}

// When one DATE follows another, a single call releases the first and then overwrites held_text_
// with the second, so the released line cannot go on pointing there.
void Gedcom7Lines::release_date(std::vector<GedcomLine>* out) {
  if (!holding_date_) return;
  holding_date_ = false;
  // A copy among this call's texts, so the line stays good as long as they do.
  held_.value = keep(std::string(held_.value));
  out->push_back(held_);
}

void Gedcom7Lines::translate(const GedcomLine& line, std::vector<GedcomLine>* out) {
  out->clear();
  texts_.clear();
  translate_one(line, out);
}

void Gedcom7Lines::finish(std::vector<GedcomLine>* out) {
  out->clear();
  texts_.clear();
  release_date(out);
}

void Gedcom7Lines::translate_one(const GedcomLine& line, std::vector<GedcomLine>* out) {
  if (holding_date_) {
    if (line.level == held_.level + 1 && line.tag == "PHRASE") {
      std::string_view phrase = trimmed(line.value);
      std::string_view year = year_in(held_.value);
      // The phrase stands for the date when the field can hold it and it names the same year.
      if (!phrase.empty() && phrase.size() <= kDateWidth &&
          (year.empty() || year_in(phrase) == year)) {
        held_text_.assign(phrase);
        held_.value = held_text_;
        release_date(out);
        return;
      }
    }
    release_date(out);
  }
  if (line.level <= resi_level_) resi_level_ = -1;
  // A residence is the person's address when its first line is the address; a residence of
  // some date or place keeps its address.
  if (resi_pending_ >= 0 && line.level == resi_pending_ + 1 && line.tag == "ADDR") {
    resi_level_ = resi_pending_;
  }
  resi_pending_ = -1;
  if (line.level == 0) in_submitter_ = line.tag == "SUBM";

  if (is_void(line.value)) {
    // The pointer names nothing: the reader lists it, with the lines under it, as not read.
    emit(out, line).unread = true;
    return;
  }
  if (line.tag == "SNOTE") {
    GedcomLine& l = emit(out, line);
    l.tag = "NOTE";
    l.id = Tag::kNote;
    return;
  }
  if (line.tag == "DATE" || line.tag == "_DATETEXT") {
    holding_date_ = true;
    held_ = line;
    held_.tag = "DATE";
    held_.id = Tag::kDate;
    held_text_ = line.tag == "DATE" ? with_escapes(line.value) : std::string(line.value);
    held_.value = held_text_;
    return;
  }
  if (line.tag == "RESI") {
    resi_pending_ = line.level;
    emit(out, line);
    return;
  }
  if (resi_level_ >= 0 && line.level > resi_level_ &&
      (line.tag == "ADDR" || line.tag == "PHON" || line.tag == "CONT") &&
      !(line.level == resi_level_ + 1 && line.tag == "CONT")) {
    // The residence's address, one level up: where the reader keeps an individual's address.
    GedcomLine& l = emit(out, line);
    l.level = line.level - 1;
    return;
  }
  if (in_submitter_ && line.tag == "_STAKE" && line.level == 1) {
    GedcomLine stal = line;
    stal.tag = "STAL";
    stal.value = std::string_view();
    emit(out, stal);
    GedcomLine name = line;
    name.level = 2;
    name.tag = "NAME";
    emit(out, name);
    return;
  }
  if (in_submitter_ && line.tag == "_STAKENO" && line.level == 2) {
    GedcomLine& l = emit(out, line);
    l.tag = "NUMB";
    l.id = Tag::kNumb;
    return;
  }
  emit(out, line);
}

}  // namespace kledg
