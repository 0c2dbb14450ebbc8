/*
 * Scans one file in record order for a word and returns at the first hit. find_word picks the
 * reader for the code, and each reader moves pos->next on before it tests a record, so calling
 * again with the same position continues after the hit. Pass folds only the record's text, so the
 * word must already have gone through search_word. A WordHit with found false means that the end
 * was reached or the request was refused.
 */
#include "notes_places/word_search.h"

#include <array>
#include <cstdio>
#include <initializer_list>

#include "screen/cp437.h"

namespace kledg {

namespace {

constexpr const char* kFound = "FOUND-> ";

std::string number5(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", n);
  return text;
}

// The upper-case form of every code, looked up in a table during a pass.
struct Fold {
  Fold() {
    for (int c = 0; c < 256; ++c)
      upper[c] = static_cast<char>(cp437_upper(static_cast<uint8_t>(c)));
  }
  std::array<char, 256> upper;
};

// One pass: the word, the case table and a text buffer reused from record to record, so a
// pass allocates nothing per record.
struct Pass {
  const std::string& word;
  Fold fold;
  std::string buffer;

  bool holds(std::string_view text) {
    buffer.assign(text);
    // The cast matters where char is signed: code 130 would otherwise index the table at -126.
    for (char& c : buffer) c = fold.upper[static_cast<uint8_t>(c)];
    return buffer.find(word) != std::string::npos;
  }
};

// Deleted individuals' names begin with "@^@".
bool deleted(const IND& person) {
  // A name shorter than three characters is compared whole and so never matches.
  return person.NAME.view().substr(0, 3) == "@^@";
}

// The four dates with four blanks between them, into *text.
void dates_text(const IND& p, std::string* text) {
  // The blanks keep neighbouring dates apart: a match can span two of them only if the word itself
  // contains those four blanks.
  text->assign(p.BIRTHDATE.view());
  for (std::string_view date : {p.CHRDATE.view(), p.DEATHDATE.view(), p.BURDATE.view()}) {
    text->append(4, ' ');
    text->append(date);
  }
}

std::string dates_text(const IND& p) {
  std::string text;
  dates_text(p, &text);
  return text;
}

WordHit individual_hit(const IND& p, int rin, int code) {
  WordHit hit{true, rin, {}};
  hit.lines[0] = kFound + number5(rin) + " " + p.NAME.clip();
  if (code == kSearchOccupation) hit.lines[1] = "Occupation: " + p.OCCUP.clip();
  if (code == kSearchDates) {
    // The headings start 15 columns apart, which fits dates_text when a date fills 11 characters
    // before its four blanks.
    hit.lines[1] = "Birth          Chr            Death          Burial ";
    hit.lines[2] = dates_text(p);
  }
  return hit;
}

WordHit find_individual(DataSet& data, int code, Pass& pass, SearchPosition* pos) {
  IND person;
  std::string dates;
  while (pos->next <= data.ind.count()) {
    // Advancing before the read means an unreadable or deleted record is passed once and not met
    // again.
    int rin = pos->next++;
    if (!data.ind.get(rin, &person) || deleted(person)) continue;
    ++pos->count;
    // Names are the default text. The view points into person or dates, so it holds only until the
    // next record is read.
    std::string_view text = person.NAME.view();
    if (code == kSearchOccupation) text = person.OCCUP.view();
    if (code == kSearchDates) {
      dates_text(person, &dates);
      text = dates;
    }
    if (pass.holds(text)) return individual_hit(person, rin, code);
  }
  return WordHit();
}

WordHit find_note(DataSet& data, Pass& pass, SearchPosition* pos) {
  HIS line;
  while (pos->next <= data.his.count()) {
    int n = pos->next++;
    if (!data.his.get(n, &line)) continue;
    ++pos->count;
    if (!pass.holds(line.NOTE.view())) continue;
    // The hit's record is the number of the note line, while the result line shows the number and
    // name of the individual it belongs to.
    WordHit hit{true, n, {}};
    hit.lines[0] = kFound + number5(line.INDIV) + " " + data.ind.at(line.INDIV).NAME.clip();
    hit.lines[1] = line.NOTE.clip();
    return hit;
  }
  return WordHit();
}

WordHit find_place(DataSet& data, Pass& pass, SearchPosition* pos) {
  PLA place;
  while (pos->next <= data.pla.count()) {
    int n = pos->next++;
    if (!data.pla.get(n, &place)) continue;
    ++pos->count;
    if (!pass.holds(place.NAME.view())) continue;
    WordHit hit{true, n, {}};
    hit.lines[0] = kFound + number5(n) + " " + place.NAME.clip();
    return hit;
  }
  return WordHit();
}

}  // namespace

std::string word_search_title(int code) {
  switch (code) {
    case kSearchNames:
      return "Individual Names";
    case kSearchOccupation:
      return "Occupation field";
    case kSearchDates:
      return "Individual Dates";
    case kSearchNotes:
      return "History Notes";
    case kSearchPlaceNames:
      return "Place Names";
    default:
      return "";
  }
}

std::string search_word(std::string_view typed) {
  // Only trailing blanks go. A leading blank stays part of the word, so " son" is found in "Ole
  // son" but not in "Olson".
  std::string word(rtrim_blanks(typed));
  for (char& c : word) c = static_cast<char>(cp437_upper(static_cast<uint8_t>(c)));
  return word;
}

WordHit find_word(DataSet& data, int code, const std::string& word, SearchPosition* pos) {
  // An empty word would be found in every record. A code without a title, such as 4, would
  // otherwise end up as a name search. Either way pos is left alone.
  if (word.empty() || word_search_title(code).empty()) return WordHit();
  // Pass keeps a reference to word, and its case table is built once per call, not per record.
  Pass pass{word, Fold(), std::string()};
  if (code == kSearchNotes) return find_note(data, pass, pos);
  if (code == kSearchPlaceNames) return find_place(data, pass, pos);
  return find_individual(data, code, pass, pos);
}

}  // namespace kledg
