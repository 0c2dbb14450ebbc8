#include "reports/whole_notes.h"

#include <deque>

#include "reports/report_text.h"
#include "screen/cp437.h"
#include "store/text.h"
#include "store/whole_text.h"

namespace kledg {

namespace {

// The notes of the records read last: a report prints a record soon after it reads it.
constexpr size_t kMostPending = 64;
// A printed text cut by its column still matches from this many characters on.
constexpr size_t kShortestCut = 8;

std::deque<std::pair<std::string, std::string>>& pending() {
  static std::deque<std::pair<std::string, std::string>> notes;
  return notes;
}

// Tabs and line ends would break the notes file's lines.
std::string one_line(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

// The field printed as `printed` stands for `whole` ("" for itself) from now on: a note of an
// earlier record printed alike no longer holds, since the lines to come may be this record's.
void note(std::string_view printed, std::string_view whole) {
  if (printed.empty()) return;
  auto& notes = pending();
  for (auto it = notes.begin(); it != notes.end();) {
    it = it->first == printed ? notes.erase(it) : std::next(it);
  }
  if (whole.empty()) return;
  notes.emplace_back(std::string(printed), one_line(whole));
  if (notes.size() > kMostPending) notes.pop_front();
}

void note_date(const WholeTexts& w, int slot, const Str<11>& date) {
  note(date.clip(), w.date(slot, date));
}

void note_place(const DataSet& d, const WholeTexts& w, int slot, int place) {
  if (place < 1 || !d.pla.live(place) || is_freed_place(d.pla.at(place))) return;
  const std::string name = d.pla.at(place).NAME.clip();
  note(name, w.place(slot, name));
}

void note_temple(const WholeTexts& w, int slot, const Str<3>& temple) {
  note(temple.clip(), w.of(slot, "TEMP", temple.clip()));
}

// Where the printed text (or, cut by a column, its first part up to a blank) stands in the line;
// the length found is set in *length.
size_t find_printed(std::string_view line, std::string_view printed, size_t* length) {
  size_t at = line.find(printed);
  if (at != std::string_view::npos) {
    *length = printed.size();
    return at;
  }
  for (size_t n = printed.size() - 1; n >= kShortestCut && n + 1 > kShortestCut; --n) {
    std::string_view part = printed.substr(0, n);
    for (at = line.find(part); at != std::string_view::npos; at = line.find(part, at + 1)) {
      size_t end = at + n;
      if (end == line.size() || line[end] == ' ') {
        *length = n;
        return at;
      }
    }
  }
  return std::string_view::npos;
}

size_t letters(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string whole_notes_path(const std::string& report_path) {
  return report_path + ".utf";
}

void note_individual_wholes(const DataSet& d, int rin) {
  if (d.kept.count() == 0 || rin < 1 || !d.ind.live(rin)) return;
  const WholeTexts w(d.kept, KeptOwner::kIndividual, rin);
  if (w.empty() && pending().empty()) return;
  const IND ind = d.ind.at(rin);
  WholeName name;
  std::string whole;
  if (whole_name(w, ind.NAME, &name)) {
    whole = name.given + (name.given.empty() || name.surname.empty() ? "" : " ") + name.surname;
  }
  note(report_name(ind.NAME), whole);
  note(ind.OCCUP.clip(), w.of(kSlotOccu, "OCCU", ind.OCCUP.clip()));
  note_date(w, kSlotBirt, ind.BIRTHDATE);
  note_date(w, kSlotChr, ind.CHRDATE);
  note_date(w, kSlotDeat, ind.DEATHDATE);
  note_date(w, kSlotBuri, ind.BURDATE);
  note_date(w, kSlotBapl, ind.BAPDATE);
  note_date(w, kSlotEndl, ind.ENDDATE);
  note_date(w, kSlotSlgc, ind.SEALDATE);
  note_place(d, w, kSlotBirt, ind.BIRTHPLACE);
  note_place(d, w, kSlotChr, ind.CHRPLACE);
  note_place(d, w, kSlotDeat, ind.DEATHPLACE);
  note_place(d, w, kSlotBuri, ind.BURPLACE);
  note_temple(w, kSlotBapl, ind.BAPTEMP);
  note_temple(w, kSlotEndl, ind.ENDTEMP);
  note_temple(w, kSlotSlgc, ind.SEALTEMP);
}

void note_marriage_wholes(const DataSet& d, int mrin) {
  if (d.kept.count() == 0 || mrin < 1 || !d.mar.live(mrin)) return;
  const WholeTexts w(d.kept, KeptOwner::kFamily, mrin);
  if (w.empty() && pending().empty()) return;
  const MAR mar = d.mar.at(mrin);
  note_date(w, kSlotMarr, mar.MARDATE);
  note_place(d, w, kSlotMarr, mar.MARPLACE);
  note_date(w, kSlotSlgs, mar.SEALDATE);
  note_temple(w, kSlotSlgs, mar.SEALPLACE);
}

void clear_whole_notes() {
  pending().clear();
}

std::vector<std::pair<std::string, std::string>> take_whole_notes(std::string_view line) {
  std::vector<std::pair<std::string, std::string>> taken;
  auto& notes = pending();
  for (auto it = notes.begin(); it != notes.end();) {
    size_t length = 0;
    size_t at = find_printed(line, it->first, &length);
    if (at == std::string_view::npos) {
      ++it;
      continue;
    }
    // The note stays: the record may print on more lines (a page header, a spouse's line).
    taken.emplace_back(std::string(line.substr(at, length)), it->second);
    ++it;
  }
  return taken;
}

std::string put_wholes(std::string line, const std::vector<WholeNote>& notes) {
  // Whole texts already put in: a later note must not match inside one.
  std::vector<std::pair<size_t, size_t>> done;
  auto inside = [&](size_t at, size_t n) {
    for (const auto& [from, to] : done) {
      if (at < to && at + n > from) return true;
    }
    return false;
  };
  for (const WholeNote& n : notes) {
    const std::string printed = cp437_to_utf8(n.printed);
    size_t at = line.find(printed);
    while (at != std::string::npos && inside(at, printed.size())) at = line.find(printed, at + 1);
    if (at == std::string::npos) continue;
    line.replace(at, printed.size(), n.whole);
    const size_t end = at + n.whole.size();
    const size_t shown = letters(printed), whole = letters(n.whole);
    const size_t longer = whole > shown ? whole - shown : 0;
    // Blanks after the text make room, one kept before whatever follows.
    size_t blanks = 0;
    while (end + blanks < line.size() && line[end + blanks] == ' ') ++blanks;
    const bool more = end + blanks < line.size() && line[end + blanks] != '\n';
    const size_t eat = more ? std::min(longer, blanks > 0 ? blanks - 1 : 0) : 0;
    line.erase(end, eat);
    const long shift = static_cast<long>(n.whole.size()) - static_cast<long>(printed.size()) -
                       static_cast<long>(eat);
    for (auto& [from, to] : done) {
      if (from >= at) {
        from = static_cast<size_t>(static_cast<long>(from) + shift);
        to = static_cast<size_t>(static_cast<long>(to) + shift);
      }
    }
    done.emplace_back(at, end);
  }
  return line;
}

}  // namespace kledg
