/*
 * Reads dates out of free text and lays them out in a fixed field of 11 characters, handing back
 * separately what the field cannot hold. read_date_text splits the text into words, takes off
 * calendar, phrase, qualifier and range end, and fills a DateParts; lay_out turns that into the
 * field. normalise_typed_date first tries the numeric and month-first forms people type, then
 * falls back on read_date_text. Text that no reader accepts passes through as it is, apart from a
 * leading calendar escape.
 */
#include "store/date_text.h"

#include <array>
#include <cctype>
#include <vector>

namespace kledg {

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 0x7F have where char is signed.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Checks neither digits nor overflow: callers make sure of the digits and pass four at most.
int number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// Takes off blanks only, not tabs. The result is a view into the same text, which read_date_text
// relies on when it computes offsets.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The month a word names: the English name or its first three letters or more ("Sept"), any
// case; 0 for none.
int month_named(std::string_view word) {
  static const std::array<const char*, 12> full = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                   "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                   "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
  std::string w = upper(word);
  if (!w.empty() && w.back() == '.') w.pop_back();
  // Two letters would be ambiguous: "Ma" would give March and hide May, "Ju" would give June and
  // hide July. The full stop is already off, so "Ma." is refused too.
  if (w.size() < 3) return 0;
  for (int m = 0; m < 12; ++m) {
    if (std::string_view(full[m]).starts_with(w)) return m + 1;
  }
  return 0;
}

// The stored qualifier a word stands for ("about", "Abt.", "circa" -> "ABT"); "" for none.
std::string qualifier_named(std::string_view word) {
  struct Spelling {
    const char* word;
    const char* qualifier;
  };
  static const Spelling spellings[] = {
      {"ABT", "ABT"}, {"ABOUT", "ABT"},   {"CA", "ABT"},         {"CIRCA", "ABT"},
      {"C", "ABT"},   {"APPROX", "ABT"},  {"BEF", "BEF"},        {"BEFORE", "BEF"},
      {"AFT", "AFT"}, {"AFTER", "AFT"},   {"EST", "EST"},        {"ESTIMATED", "EST"},
      {"CAL", "CAL"}, {"CALC", "CAL"},    {"CALCULATED", "CAL"}, {"INT", "INT"},
      {"BET", "BET"}, {"BETWEEN", "BET"}, {"FROM", "FROM"},      {"TO", "TO"},
  };
  std::string w = upper(word);
  if (!w.empty() && w.back() == '.') w.pop_back();
  for (const Spelling& s : spellings) {
    // The whole word must match, unlike month names, so "Abo" is no qualifier.
    if (w == s.word) return s.qualifier;
  }
  return "";
}

// The words are views into text, which must outlive them. A run of blanks gives no empty word.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Pieces are joined in the order they are taken off, not the order of the text: "1750/51 (about)"
// leaves "(about) /51", since the phrase goes before the year is read.
void add_dropped(DateParts* date, std::string_view piece) {
  if (piece.empty()) return;
  if (!date->dropped.empty()) date->dropped += ' ';
  date->dropped += piece;
}

// A year of three or four digits, with a second year after "/" ("1750/51") taken off.
bool read_year(std::string_view word, DateParts* date) {
  size_t slash = word.find('/');
  std::string_view digits = word.substr(0, slash);
  // Year 0 is refused because a zero year in DateParts means that there is none.
  if (digits.size() < 3 || digits.size() > 4 || !all_digits(digits) || number(digits) == 0) {
    return false;
  }
  if (slash != std::string_view::npos) {
    // A slash needs digits after it, so "1750/" is no year.
    if (!all_digits(word.substr(slash + 1))) return false;
    add_dropped(date, word.substr(slash));
  }
  date->year = number(digits);
  // The digits are kept as written, so that lay_out can put "0850" back with its leading zero.
  date->year_text = digits;
  return true;
}

// The first date of the words: [day] month [year], or a year alone.
bool read_first_date(const std::vector<std::string_view>& words, DateParts* date) {
  // i counts the words used so far. "12 Mar 1850" takes it to 1, 2 and 3; each part is optional
  // here, and the checks below refuse the combinations that make no date.
  size_t i = 0;
  if (i < words.size() && words[i].size() <= 2 && all_digits(words[i])) {
    int day = number(words[i]);
    if (day < 1 || day > 31) return false;
    date->day = day;
    ++i;
  }
  if (i < words.size()) date->month = month_named(words[i]);
  if (date->month != 0) ++i;
  // A day needs its month: "12 1850" stops here.
  if (date->day != 0 && date->month == 0) return false;
  if (i < words.size() && read_year(words[i], date)) ++i;
  // A word left over refuses the whole text, so that nothing is lost without notice.
  if (i != words.size()) return false;
  // A month alone is not a date, but "12 Mar" and "Mar 1850" are.
  return date->year != 0 || (date->day != 0 && date->month != 0);
}

// A stored "ABTMar 1850": the qualifier stands right before the month.
bool split_joined_qualifier(std::string_view word, std::vector<std::string_view>* words) {
  // Three characters of qualifier and at least three of month make six. "ABT1850" is long enough
  // but is not split, as "1850" names no month.
  if (word.size() < 6) return false;
  if (qualifier_named(word.substr(0, 3)).empty() || month_named(word.substr(3)) == 0) {
    return false;
  }
  words->push_back(word.substr(0, 3));
  words->push_back(word.substr(3));
  return true;
}

}  // namespace

DateParts read_date_text(std::string_view text) {
  DateParts date;
  std::string_view rest = trimmed(text);
  // A calendar escape comes first: "@#DJULIAN@", "@#DFRENCH R@".
  if (rest.starts_with("@#")) {
    size_t end = rest.find('@', 2);
    // Without its closing "@" the escape has no known end, so the text is not read as a date.
    if (end == std::string_view::npos) return DateParts{};
    date.calendar = rest.substr(0, end + 1);
    rest = trimmed(rest.substr(end + 1));
  }
  // A date phrase in brackets after the date is taken off.
  if (size_t open = rest.find('('); open != std::string_view::npos && open > 0) {
    std::string_view phrase = rest.substr(open);
    rest = trimmed(rest.substr(0, open));
    add_dropped(&date, phrase);
  }
  std::vector<std::string_view> words;
  for (std::string_view w : words_of(rest)) {
    // Only the first word may be a joined one; the split pushes both halves itself.
    if (words.empty() && split_joined_qualifier(w, &words)) continue;
    words.push_back(w);
  }
  if (!words.empty()) {
    date.qualifier = qualifier_named(words.front());
    if (!date.qualifier.empty()) words.erase(words.begin());
  }
  // A range or period keeps its first date.
  for (size_t i = 1; i < words.size(); ++i) {
    // The search starts at the second word, as a range needs a first date before its joining word.
    // "BET 1850 AND 1860" has lost BET by now; AND is found at index 1, "AND 1860" is dropped and
    // 1850 stays.
    std::string w = upper(words[i]);
    if (w == "AND" || w == "TO" || w == "-") {
      // The subtraction is valid only because every word is a view into rest; a copied word would
      // break it.
      std::string_view end = rest.substr(static_cast<size_t>(words[i].data() - rest.data()));
      add_dropped(&date, end);
      words.resize(i);
      break;
    }
  }
  // A fresh DateParts is returned so that no half-read day, qualifier or dropped text reaches the
  // caller.
  if (!read_first_date(words, &date)) return DateParts{};
  date.is_date = true;
  return date;
}

std::string month_text(int month) {
  if (month < 1 || month > 12) return "";
  return kMonths[month - 1];
}

namespace {

// The 11 characters of a date that was read, and what they could not hold.
NormalisedDate lay_out(const DateParts& date) {
  // Columns 1-2 hold the day, 4-6 the month, and the year ends at column 11, as in "12 Mar 1850".
  // Parts that are not known stay blank.
  std::string field(11, ' ');
  std::vector<std::string_view> lost;
  if (!date.calendar.empty()) lost.push_back(date.calendar);
  // The qualifier stands in characters 1-3 (1-4 before a lone year) unless a day holds them.
  const std::string& q = date.qualifier;
  // FROM has four letters and would run into the month at column 4, so "FROM Mar 1850" loses it
  // while "FROM 1850" keeps it. ABT before a month gives "ABTMar 1850", the form
  // split_joined_qualifier reads back.
  bool keep_qualifier = !q.empty() && date.day == 0 && (date.month == 0 || q.size() <= 3);
  if (keep_qualifier) {
    field.replace(0, q.size(), q);
  } else if (!q.empty()) {
    lost.push_back(q);
  }
  if (date.day != 0) {
    field[0] = static_cast<char>('0' + date.day / 10);
    field[1] = static_cast<char>('0' + date.day % 10);
  }
  if (date.month != 0) field.replace(3, 3, month_text(date.month));
  if (date.year != 0) {
    const std::string& year = date.year_text;
    // Counting from the right puts a three-digit year in columns 9-11.
    field.replace(11 - year.size(), year.size(), year);
  }
  if (!date.dropped.empty()) lost.push_back(date.dropped);
  std::string dropped;
  for (std::string_view piece : lost) {
    if (!dropped.empty()) dropped += ' ';
    dropped += piece;
  }
  return {field, dropped};
}

// Text that is not a date: as given, with a calendar escape taken off the front.
NormalisedDate not_a_date(std::string_view text) {
  std::string_view rest = trimmed(text);
  if (!rest.starts_with("@#")) return {std::string(text), ""};
  size_t end = rest.find('@', 2);
  if (end == std::string_view::npos) return {std::string(text), ""};
  return {std::string(trimmed(rest.substr(end + 1))), std::string(rest.substr(0, end + 1))};
}

// Splits "1850-03-12" or "12/03/1850" at sep into its numbers; false unless there are two
// or three of them, all digits.
bool split_numbers(std::string_view word, char sep, std::vector<std::string_view>* parts) {
  // read_numeric tries two separators with the same vector, so parts left by a failed try must go.
  parts->clear();
  size_t start = 0;
  for (;;) {
    size_t at = word.find(sep, start);
    std::string_view part = word.substr(start, at == std::string_view::npos ? at : at - start);
    // This also refuses an empty part, as in "1850--12".
    if (!all_digits(part)) return false;
    parts->push_back(part);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts->size() == 2 || parts->size() == 3;
}

// The digits must have been checked by the caller. The date is changed only on success.
bool set_year(std::string_view digits, DateParts* date) {
  if (digits.size() < 3 || digits.size() > 4 || number(digits) == 0) return false;
  date->year = number(digits);
  date->year_text = digits;
  return true;
}

bool set_day_month(int day, int month, DateParts* date) {
  // The day is checked against 31 whatever the month; day_exists tells whether that month has it.
  if (day < 1 || day > 31 || month < 1 || month > 12) return false;
  date->day = day;
  date->month = month;
  return true;
}

// 1850-03-12 or 1850-03.
bool read_iso(std::string_view word, DateParts* date) {
  std::vector<std::string_view> p;
  // The year must come first: "12-03-1850" fails in set_year because "12" is too short.
  if (!split_numbers(word, '-', &p) || !set_year(p[0], date)) return false;
  if (p[1].size() > 2) return false;
  if (p.size() == 2) {
    date->month = number(p[1]);
    return date->month >= 1 && date->month <= 12;
  }
  return p[2].size() <= 2 && set_day_month(number(p[2]), number(p[1]), date);
}

// 12/03/1850 or 12.03.1850: a day over 12 tells which number is the day; otherwise the order.
bool read_numeric(std::string_view word, DayMonthOrder order, DateParts* date) {
  std::vector<std::string_view> p;
  if (!split_numbers(word, '/', &p) && !split_numbers(word, '.', &p)) return false;
  if (p.size() != 3 || p[0].size() > 2 || p[1].size() > 2 || !set_year(p[2], date)) return false;
  int a = number(p[0]);
  int b = number(p[1]);
  // Equal numbers give the same date either way, so "05/05/1850" needs no order. "25/03/1850" and
  // "03/25/1850" both give 25 March, while "03/04/1850" is 3 April with kDayFirst and is refused
  // with kUnknown.
  bool day_first = a > 12 || (a == b && b <= 12);
  bool month_first = b > 12;
  if (!day_first && !month_first) {
    if (order == DayMonthOrder::kUnknown) return false;
    day_first = order == DayMonthOrder::kDayFirst;
  }
  return day_first ? set_day_month(a, b, date) : set_day_month(b, a, date);
}

// Mar 12, 1850 or March 12 1850: the month, its day, perhaps a year.
bool read_month_day(const std::vector<std::string_view>& words, DateParts* date) {
  if (words.size() < 2 || words.size() > 3) return false;
  int month = month_named(words[0]);
  // "Mar 1850" fails here, its second word being too long for a day, and is left to
  // read_date_text.
  if (month == 0 || words[1].size() > 2 || !all_digits(words[1])) return false;
  if (words.size() == 3 && (!all_digits(words[2]) || !set_year(words[2], date))) return false;
  return set_day_month(number(words[1]), month, date);
}

// The forms people type besides those read_date_text reads; is_date false for none of them.
DateParts read_typed_forms(std::string_view text, DayMonthOrder order) {
  DateParts date;
  std::vector<std::string_view> words;
  for (std::string_view w : words_of(trimmed(text))) {
    // A comma standing alone is kept as a word, so it makes these forms fail.
    if (w.size() > 1 && w.back() == ',') w.remove_suffix(1);
    words.push_back(w);
  }
  if (!words.empty()) {
    date.qualifier = qualifier_named(words.front());
    if (!date.qualifier.empty()) words.erase(words.begin());
  }
  bool read = words.size() == 1 ? read_iso(words[0], &date) || read_numeric(words[0], order, &date)
                                : read_month_day(words, &date);
  date.is_date = read;
  // The readers may have set a year before they failed, so a partly filled date is not handed on.
  return read ? date : DateParts{};
}

// The text with the commas after its words taken off ("12 March, 1850").
std::string without_commas(std::string_view text) {
  std::string out;
  for (std::string_view w : words_of(trimmed(text))) {
    if (w.size() > 1 && w.back() == ',') w.remove_suffix(1);
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

}  // namespace

NormalisedDate normalise_date(std::string_view text) {
  DateParts date = read_date_text(text);
  if (!date.is_date) return not_a_date(text);
  return lay_out(date);
}

NormalisedDate normalise_typed_date(std::string_view text, DayMonthOrder order) {
  DateParts parts = read_typed_forms(text, order);
  if (!parts.is_date) parts = read_date_text(text);
  if (!parts.is_date && text.find(',') != std::string_view::npos) {
    // Commas are taken off only after the plain text has failed.
    parts = read_date_text(without_commas(text));
  }
  NormalisedDate date = parts.is_date ? lay_out(parts) : not_a_date(text);
  std::string typed(text);
  // The field may end in blanks that nobody types: "12 mar" is padded to 11 characters to match
  // "12 Mar" in its field.
  if (typed.size() < date.text.size()) typed.resize(date.text.size(), ' ');
  bool same = typed.size() == date.text.size();
  for (size_t i = 0; same && i < typed.size(); ++i) {
    same = std::toupper(static_cast<unsigned char>(typed[i])) ==
           std::toupper(static_cast<unsigned char>(date.text[i]));
  }
  // Text that differs from the field only in case or end blanks is returned as typed, so "12 mar
  // 1850" keeps its small letter.
  if (same) return {std::string(text), ""};
  return date;
}

bool day_exists(const DateParts& date) {
  // A date without a day or month has nothing to contradict.
  if (date.day == 0 || date.month == 0) return true;
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.day > days[date.month - 1]) return false;
  // With no year, 29 February is accepted. Otherwise 1900 is refused, being divisible by 100 but
  // not by 400, and 2000 is accepted.
  if (date.month == 2 && date.day == 29 && date.year != 0) {
    int y = date.year;
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  }
  return true;
}

}  // namespace kledg
