/*
 * Turns an individual's record into the lines of a chart box and chooses the type size and detail
 * that fit it. fit_person_box ties this together: it takes a size from name_text_size, splits a
 * long name if the height allows, picks the richest detail that fits and swaps its own name lines
 * into the result of person_lines. Text comes from the whole text kept beside a field where there
 * is one, else from the field, converted from CP437 to UTF-8. Widths here are estimates, so
 * nothing has to be drawn to fit a box.
 */
#include "pictures/person_lines.h"

#include <algorithm>

#include "pictures/picture.h"
#include "screen/cp437.h"
#include "store/text.h"
#include "store/whole_text.h"

namespace kledg {

namespace {

// Only blanks are cut, and before the conversion; a field of nothing but blanks gives "".
std::string trimmed(std::string_view s) {
  size_t from = s.find_first_not_of(' ');
  if (from == std::string_view::npos) return "";
  size_t to = s.find_last_not_of(' ');
  return cp437_to_utf8(s.substr(from, to - from + 1));
}

// One event as "b. 12 Mar 1850" and its place name.
struct Event {
  std::string label;
  std::string date;
  std::string place;
  bool empty() const { return date.empty() && place.empty(); }
};

Event event(const DataSet& d, const WholeTexts& w, const char* label, int slot, const Str<11>& date,
            int place) {
  return Event{label, whole_date_text(w, slot, date), whole_place_text(d, w, slot, place)};
}

// The christening needs a date to stand in. With both dates blank the birth is kept, so its place
// can still be shown.
Event birth(const DataSet& d, const WholeTexts& w, const IND& ind) {
  bool chr = ind.BIRTHDATE.blank() && !ind.CHRDATE.blank();
  return chr ? event(d, w, "c.", kSlotChr, ind.CHRDATE, ind.CHRPLACE)
             : event(d, w, "b.", kSlotBirt, ind.BIRTHDATE, ind.BIRTHPLACE);
}

// The same rule as for birth: a burial replaces a death without a date only when the burial has
// one.
Event death(const DataSet& d, const WholeTexts& w, const IND& ind) {
  bool bur = ind.DEATHDATE.blank() && !ind.BURDATE.blank();
  return bur ? event(d, w, "bur.", kSlotBuri, ind.BURDATE, ind.BURPLACE)
             : event(d, w, "d.", kSlotDeat, ind.DEATHDATE, ind.DEATHPLACE);
}

// The year of a date when it has one, else the date as written.
std::string year_text(const Str<11>& date) {
  int year = known_year(date.view());
  return year != 0 ? std::to_string(year) : date_text(date);
}

// A place without a date still gets the label's line above it, so an event takes at most two
// lines.
void add_full(const Event& e, std::vector<std::string>* lines) {
  if (e.empty()) return;
  lines->push_back(e.label + " " + e.date);
  if (!e.place.empty()) lines->push_back("    " + e.place);
}

// Gives "b. 1850, Leeds", or "b. Leeds" when there is no date.
void add_short(const Event& e, std::vector<std::string>* lines) {
  if (e.empty()) return;
  std::string line = e.label + " " + e.date;
  if (!e.place.empty()) line += (e.date.empty() ? "" : ", ") + e.place;
  lines->push_back(line);
}

}  // namespace

int detail_lines(Detail detail) {
  switch (detail) {
    case Detail::kFull:
      return 5;
    case Detail::kShort:
      return 3;
    case Detail::kYears:
      return 2;
    case Detail::kName:
      return 1;
  }
  return 1;
}

// Tried from most to least detail, so the first that fits is the answer.
Detail detail_for_height(double height) {
  for (Detail d : {Detail::kFull, Detail::kShort, Detail::kYears}) {
    if (box_height(detail_lines(d)) <= height) return d;
  }
  return Detail::kName;
}

std::string date_text(const Str<11>& date) {
  // The field lays a date out in columns ("ABT    1850"); a picture wants single blanks.
  std::string out;
  for (char c : trimmed(date.view())) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

std::string whole_date_text(const WholeTexts& w, int slot, const Str<11>& date) {
  std::string whole = w.date(slot, date);
  return whole.empty() ? date_text(date) : whole;
}

std::string whole_place_text(const DataSet& d, const WholeTexts& w, int slot, int place) {
  std::string text = place_text(d, place);
  // An empty result also covers a place number that has no live record, so at() below is reached
  // only for a real one.
  if (text.empty()) return text;
  std::string whole = w.place(slot, d.pla.at(place).NAME.clip());
  return whole.empty() ? text : whole;
}

bool is_live_person(const DataSet& d, int rin) {
  // The order matters: the number and live() are checked before the record is read.
  return rin >= 1 && d.ind.live(rin) && !is_deleted(d.ind.at(rin));
}

std::string person_name(const DataSet& d, int rin) {
  if (rin == 0) return "";
  return whole_display_name(d, rin, d.ind.at(rin).NAME);
}

std::string whole_display_name(const DataSet& d, int rin, const Str<32>& name) {
  WholeName parts;
  // Without a kept whole name the field itself is used. A name with one part gets no stray blank.
  if (!whole_name(WholeTexts(d.kept, KeptOwner::kIndividual, rin), name, &parts))
    return cp437_to_utf8(display_name(name));
  if (parts.given.empty()) return parts.surname;
  return parts.surname.empty() ? parts.given : parts.given + " " + parts.surname;
}

std::string place_text(const DataSet& d, int place) {
  if (place < 1 || !d.pla.live(place)) return "";
  PLA pla = d.pla.at(place);
  if (is_freed_place(pla)) return "";
  return trimmed(pla.NAME.view());
}

namespace {

// The name in two lines at the last blank that leaves the first line within width; the whole
// name as one line when it has no blank.
std::vector<std::string> two_name_lines(const std::string& name, double size, double width) {
  // The first blank is taken even if the text before it is too wide; a later one replaces it only
  // if it fits. "Anna Maria Lee" becomes "Anna Maria" and "Lee", or "Anna" and "Maria Lee" when
  // "Anna Maria" is too wide. The second line's width is not checked.
  size_t cut = std::string::npos;
  for (size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1)) {
    if (cut == std::string::npos || estimated_text_width(name.substr(0, at), size, true) <= width)
      cut = at;
  }
  if (cut == std::string::npos) return {name};
  return {name.substr(0, cut), name.substr(cut + 1)};
}

}  // namespace

double name_text_size(const DataSet& d, int rin, double width) {
  const double room = width - 2 * kBoxPadding;
  const std::string name = person_name(d, rin);
  // Goes down in half points; the 0.01 keeps rounding from skipping the smallest size.
  for (double s = kBoxTextSize; s >= kMinBoxTextSize - 0.01; s -= 0.5) {
    if (estimated_text_width(name, s, true) <= room) return s;
  }
  return kMinBoxTextSize;
}

void fit_person_box(const DataSet& d, int rin, double max_h, double largest, Box* box) {
  const double room = box->r.w - 2 * kBoxPadding;
  const std::string name = person_name(d, rin);
  const double size = std::min(largest, name_text_size(d, rin, box->r.w));
  std::vector<std::string> name_lines{name};
  // When two lines would be too high, the name stays on one and is cut with an ellipsis when
  // drawn.
  if (estimated_text_width(name, size, true) > room && box_height(2, size) <= max_h) {
    name_lines = two_name_lines(name, size, room);
  }
  // The most detail whose lines, after the name's, fit the height.
  const int extra = static_cast<int>(name_lines.size()) - 1;
  // The fallback is not tested against the height, which is why the final height is held to max_h.
  Detail detail = Detail::kName;
  for (Detail dt : {Detail::kFull, Detail::kShort, Detail::kYears}) {
    if (box_height(detail_lines(dt) + extra, size) <= max_h) {
      detail = dt;
      break;
    }
  }
  std::vector<std::string> lines = person_lines(d, rin, detail);
  // person_lines puts the name first, always as one line; it gives way to the name as split here.
  lines.erase(lines.begin());
  lines.insert(lines.begin(), name_lines.begin(), name_lines.end());
  box->lines = std::move(lines);
  box->text_size = size;
  box->name_lines = static_cast<int>(name_lines.size());
  // Counts the most lines the detail can have, not those present, so a missing date does not make
  // the box lower.
  box->r.h = std::min(max_h, box_height(detail_lines(detail) + extra, size));
}

std::string user_title(const DataSet& d) {
  if (!d.usr.live(1)) return "";
  return trimmed(d.usr.at(1).RTITLE.view());
}

std::vector<std::string> person_lines(const DataSet& d, int rin, Detail detail) {
  IND ind = d.ind.at(rin);
  const WholeTexts w(d.kept, KeptOwner::kIndividual, rin);
  std::vector<std::string> lines{person_name(d, rin)};
  switch (detail) {
    case Detail::kFull:
      add_full(birth(d, w, ind), &lines);
      add_full(death(d, w, ind), &lines);
      break;
    case Detail::kShort:
      add_short(birth(d, w, ind), &lines);
      add_short(death(d, w, ind), &lines);
      break;
    case Detail::kYears: {
      bool chr = ind.BIRTHDATE.blank() && !ind.CHRDATE.blank();
      bool bur = ind.DEATHDATE.blank() && !ind.BURDATE.blank();
      std::string from = year_text(chr ? ind.CHRDATE : ind.BIRTHDATE);
      std::string to = year_text(bur ? ind.BURDATE : ind.DEATHDATE);
      // Gives "1850–1912", or "1850–" when only the first is known; with neither there is no line.
      if (!from.empty() || !to.empty()) lines.push_back(from + "\u2013" + to);
      break;
    }
    case Detail::kName:
      break;
  }
  return lines;
}

}  // namespace kledg
