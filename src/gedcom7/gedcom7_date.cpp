/*
 * Tests whether text is a GEDCOM 7 date and turns a stored 11-character date into a DATE payload
 * and a PHRASE. The test splits the text at blanks and walks the words once, with a position that
 * each date read moves forward. The conversion uses that same test as its gate, first on the whole
 * 5.5 form, then on the date behind a qualifier, and at last falls back on a bare year. Words are
 * matched in upper case only, so callers with other text must convert it first.
 */
#include "gedcom7/gedcom7_date.h"

#include <array>
#include <vector>

#include "gedcom/gedcom_date.h"
#include "store/date_text.h"
#include "store/str.h"

namespace kledg {

namespace {

constexpr std::array<std::string_view, 12> kGregorianMonths = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 13> kFrenchMonths = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV",
                                                            "VENT", "GERM", "FLOR", "PRAI", "MESS",
                                                            "THER", "FRUC", "COMP"};
constexpr std::array<std::string_view, 13> kHebrewMonths = {
    "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};

enum class Calendar { kGregorian, kJulian, kFrench, kHebrew };

// The words are views into text, so text must outlive them. Runs of blanks give no empty words.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    if (end > i) words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool all_digits(std::string_view w, size_t max_length) {
  if (w.empty() || w.size() > max_length) return false;
  for (char c : w) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool is_month(Calendar calendar, std::string_view w) {
  auto in = [w](const auto& months) {
    for (std::string_view m : months) {
      if (m == w) return true;
    }
    return false;
  };
  switch (calendar) {
    case Calendar::kGregorian:
    case Calendar::kJulian:
      return in(kGregorianMonths);
    case Calendar::kFrench:
      return in(kFrenchMonths);
    case Calendar::kHebrew:
      return in(kHebrewMonths);
  }
  return false;
}

// date = [calendar] [[day] month] year [epoch], read from words[*at]; *at moves past it.
bool read_date(const std::vector<std::string_view>& words, size_t* at) {
  // Works on a copy of the position, so *at stays as it was when no date fits.
  size_t i = *at;
  Calendar calendar = Calendar::kGregorian;
  if (i < words.size()) {
    if (words[i] == "GREGORIAN") {
      ++i;
    } else if (words[i] == "JULIAN") {
      calendar = Calendar::kJulian;
      ++i;
    } else if (words[i] == "FRENCH_R") {
      calendar = Calendar::kFrench;
      ++i;
    } else if (words[i] == "HEBREW") {
      calendar = Calendar::kHebrew;
      ++i;
    }
  }
  // The longest form that fits: day month year, month year, year.
  if (i + 2 < words.size() && all_digits(words[i], 2) && is_month(calendar, words[i + 1]) &&
      all_digits(words[i + 2], 4)) {
    i += 3;
  } else if (i + 1 < words.size() && is_month(calendar, words[i]) && all_digits(words[i + 1], 4)) {
    i += 2;
  } else if (i < words.size() && all_digits(words[i], 4)) {
    i += 1;
  } else {
    return false;
  }
  if (i < words.size() && words[i] == "BCE") ++i;
  *at = i;
  return true;
}

}  // namespace

bool is_gedcom7_date(std::string_view text) {
  std::vector<std::string_view> words = words_of(text);
  if (words.empty()) return false;
  size_t at = 0;
  std::string_view first = words[0];
  if (first == "ABT" || first == "CAL" || first == "EST" || first == "BEF" || first == "AFT" ||
      first == "TO") {
    at = 1;
    if (!read_date(words, &at)) return false;
  } else if (first == "BET" || first == "FROM") {
    at = 1;
    if (!read_date(words, &at)) return false;
    std::string_view joiner = first == "BET" ? "AND" : "TO";
    // BET must have its AND and a second date, while FROM may stand alone. "FROM 1850 TO 1860"
    // reads 1850 at word 1, TO at word 2 and 1860 at word 3, ending at 4.
    if (at < words.size() && words[at] == joiner) {
      ++at;
      if (!read_date(words, &at)) return false;
    } else if (first == "BET") {
      return false;
    }
  } else if (!read_date(words, &at)) {
    return false;
  }
  // Words left over make the whole text no date: "3 FEB 1870 X" stops at 3 of 4 words.
  return at == words.size();
}

Gedcom7Date gedcom7_date(std::string_view stored) {
  Gedcom7Date out;
  // The 5.5 form is a DateValue of the standard too, unless it is a phrase "(...)".
  std::string value = write_gedcom_date(Str<11>(stored));
  if (is_gedcom7_date(value)) {
    out.value = value;
    return out;
  }
  // The text as it reads, its words apart by single blanks, not the field's padding.
  for (std::string_view word : words_of(stored)) {
    out.phrase += (out.phrase.empty() ? "" : " ") + std::string(word);
  }
  // A range that kept only its first date is a date after that one; an interpreted date is the
  // date itself, without the text it was read from.
  DateParts parts = read_date_text(stored);
  // The phrase filled above stays beside the value here, so the stored text is kept even though
  // only its date goes into the value. "BET" followed by 1850 becomes "AFT 1850"; for "INT" the
  // date stands alone.
  if (parts.is_date && (parts.qualifier == "BET" || parts.qualifier == "INT")) {
    std::string date = write_gedcom_date(Str<11>(stored.substr(parts.qualifier.size())));
    if (is_gedcom7_date(date)) {
      out.value = (parts.qualifier == "BET" ? "AFT " : "") + date;
      return out;
    }
  }
  // In "03 Feb 1870" the four characters from offset 7 are "1870". Shorter text yields an empty
  // view, which all_digits refuses, and "0000" counts as no year; the value then stays empty and
  // only the phrase is returned.
  std::string_view year = stored.size() >= 11 ? stored.substr(7, 4) : std::string_view();
  if (all_digits(year, 4) && year != "0000") out.value = std::string(year);
  return out;
}

}  // namespace kledg
