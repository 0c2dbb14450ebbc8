#include "reports/whole_notes.h"

#include <algorithm>
#include <deque>

#include "reports/report_text.h"
#include "screen/cp437.h"
#include "store/text.h"
#include "store/whole_text.h"

namespace kledg {

namespace {

// The notes of the records read last: a report prints a record soon after it reads it.
constexpr size_t kMostPending = 128;
// A printed text cut by its column still matches from this many characters on.
constexpr size_t kShortestCut = 8;

// What one record's field prints as and what it stands for. A field printed alike by another
// record read near it gets a note too, whose whole text is empty (the field is itself), so a
// line takes the note of the record read first among those not yet printed: reports print
// records in about the order they read them.
struct Note {
  KeptOwner kind = KeptOwner::kNone;
  int owner = 0;
  std::string printed;
  std::string whole;  // "" for the field itself
  bool used = false;  // a line printed it already
};

std::deque<Note>& pending() {
  static std::deque<Note> notes;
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

// The record's field printed as `printed` stands for `whole` ("" for itself). A record read
// again keeps its place among the notes and is to be printed again.
void note(KeptOwner kind, int owner, std::string_view printed, std::string_view whole) {
  if (printed.empty()) return;
  auto& notes = pending();
  bool alike = false;
  for (Note& n : notes) {
    if (n.printed != printed) continue;
    if (n.kind == kind && n.owner == owner) {
      n.whole = one_line(whole);
      n.used = false;
      return;
    }
    alike = true;
  }
  // A field printed as itself needs no note unless another record prints alike.
  if (whole.empty() && !alike) return;
  notes.push_back(Note{kind, owner, std::string(printed), one_line(whole), false});
  if (notes.size() > kMostPending) notes.pop_front();
}

// One record's fields.
struct Noter {
  KeptOwner kind;
  int owner;
  const WholeTexts& w;

  void field(std::string_view printed, std::string_view whole) const {
    note(kind, owner, printed, whole);
  }
  void date(int slot, const Str<11>& date) const { field(date.clip(), w.date(slot, date)); }
  void place(const DataSet& d, int slot, int place) const {
    if (place < 1 || !d.pla.live(place) || is_freed_place(d.pla.at(place))) return;
    const std::string name = d.pla.at(place).NAME.clip();
    field(name, w.place(slot, name));
  }
  void temple(int slot, const Str<3>& temple) const {
    field(temple.clip(), w.of(slot, "TEMP", temple.clip()));
  }
};

// Where the printed text (or, cut by a column, its first part up to a blank) stands in the line;
// the length found is set in *length.
// True when the text at..at+n stands as words of its own: "SLA" in "SLATER" is not a temple.
bool stands_alone(std::string_view line, size_t at, size_t n) {
  auto letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  return (at == 0 || !letter(line[at - 1])) && (at + n >= line.size() || !letter(line[at + n]));
}

size_t find_printed(std::string_view line, std::string_view printed, size_t* length) {
  // One search for the text's start; a line without it costs no more.
  const std::string_view head = printed.substr(0, std::min(printed.size(), kShortestCut));
  for (size_t at = line.find(head); at != std::string_view::npos; at = line.find(head, at + 1)) {
    size_t n = 0;
    while (n < printed.size() && at + n < line.size() && line[at + n] == printed[n]) ++n;
    const size_t end = at + n;
    const bool whole = n == printed.size() && stands_alone(line, at, n);
    if (whole || (n >= kShortestCut && (end == line.size() || line[end] == ' '))) {
      *length = n;
      return at;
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
  const Noter n{KeptOwner::kIndividual, rin, w};
  WholeName name;
  std::string whole;
  if (whole_name(w, ind.NAME, &name)) {
    whole = name.given + (name.given.empty() || name.surname.empty() ? "" : " ") + name.surname;
  }
  n.field(report_name(ind.NAME), whole);
  n.field(ind.OCCUP.clip(), w.of(kSlotOccu, "OCCU", ind.OCCUP.clip()));
  n.date(kSlotBirt, ind.BIRTHDATE);
  n.date(kSlotChr, ind.CHRDATE);
  n.date(kSlotDeat, ind.DEATHDATE);
  n.date(kSlotBuri, ind.BURDATE);
  n.date(kSlotBapl, ind.BAPDATE);
  n.date(kSlotEndl, ind.ENDDATE);
  n.date(kSlotSlgc, ind.SEALDATE);
  n.place(d, kSlotBirt, ind.BIRTHPLACE);
  n.place(d, kSlotChr, ind.CHRPLACE);
  n.place(d, kSlotDeat, ind.DEATHPLACE);
  n.place(d, kSlotBuri, ind.BURPLACE);
  n.temple(kSlotBapl, ind.BAPTEMP);
  n.temple(kSlotEndl, ind.ENDTEMP);
  n.temple(kSlotSlgc, ind.SEALTEMP);
}

void note_marriage_wholes(const DataSet& d, int mrin) {
  if (d.kept.count() == 0 || mrin < 1 || !d.mar.live(mrin)) return;
  const WholeTexts w(d.kept, KeptOwner::kFamily, mrin);
  if (w.empty() && pending().empty()) return;
  const MAR mar = d.mar.at(mrin);
  const Noter n{KeptOwner::kFamily, mrin, w};
  n.date(kSlotMarr, mar.MARDATE);
  n.place(d, kSlotMarr, mar.MARPLACE);
  n.date(kSlotSlgs, mar.SEALDATE);
  n.temple(kSlotSlgs, mar.SEALPLACE);
}

void clear_whole_notes() {
  pending().clear();
}

std::vector<std::pair<std::string, std::string>> take_whole_notes(std::string_view line) {
  std::vector<std::pair<std::string, std::string>> taken;
  auto& notes = pending();
  std::vector<std::string_view> seen;  // printed texts this line has had its note for
  for (Note& first : notes) {
    if (std::find(seen.begin(), seen.end(), first.printed) != seen.end()) continue;
    size_t length = 0;
    size_t at = find_printed(line, first.printed, &length);
    if (at == std::string_view::npos) continue;
    seen.push_back(first.printed);
    // The first record printed alike that is still to be printed; else the one printed last,
    // printed again (a page header, a spouse's second line).
    Note* pick = nullptr;
    for (Note& n : notes) {
      if (n.printed != first.printed) continue;
      if (!n.used) {
        pick = &n;
        break;
      }
      pick = &n;
    }
    pick->used = true;
    // Output lines drop their trailing blanks: a text cut at a blank is found without it.
    std::string_view got = line.substr(at, length);
    while (!got.empty() && got.back() == ' ') got.remove_suffix(1);
    if (!pick->whole.empty()) taken.emplace_back(std::string(got), pick->whole);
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
    while (at != std::string::npos &&
           (inside(at, printed.size()) || !stands_alone(line, at, printed.size()))) {
      at = line.find(printed, at + 1);
    }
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
