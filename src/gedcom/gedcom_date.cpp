#include "gedcom/gedcom_date.h"

#include "screen/cp437.h"
#include "store/date_text.h"
#include "store/text.h"

namespace kledg {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A value that is a date phrase alone, "(...)", stands for its text.
std::string_view phrase_text(std::string_view value) {
  if (value.size() >= 2 && value.front() == '(' && value.back() == ')') {
    return trimmed(value.substr(1, value.size() - 2));
  }
  return value;
}

// Day, month in capitals and year, each only when there.
std::string date_words(const DateParts& d) {
  std::string out;
  auto add = [&out](const std::string& word) {
    if (!out.empty()) out += ' ';
    out += word;
  };
  if (d.day != 0) add(std::to_string(d.day));
  if (d.month != 0) {
    std::string month = month_text(d.month);
    for (char& c : month) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    add(month);
  }
  if (d.year != 0) add(d.year_text);
  return out;
}

}  // namespace

Str<11> read_gedcom_date(std::string_view value, int line, ImportLog* log) {
  std::string_view given = trimmed(value);
  NormalisedDate date = normalise_date(phrase_text(given));
  if (!date.dropped.empty()) {
    log->dropped(line, "DATE \"" + cp437_to_utf8(given) + "\" stored as \"" +
                           cp437_to_utf8(rtrim_blanks(date.text)) + "\" without \"" +
                           cp437_to_utf8(date.dropped) + "\"");
  }
  std::string_view kept = rtrim_blanks(date.text);
  if (static_cast<int>(kept.size()) > Str<11>::kWidth)
    log->cut(line, "DATE", Str<11>::kWidth, kept);
  Str<11> stored;
  stored = date.text;
  return stored;
}

std::string write_gedcom_date(const Str<11>& stored) {
  std::string text(trimmed(stored.view()));
  if (text.empty()) return text;
  DateParts d = read_date_text(text);
  // Without a year GEDCOM has no date, only a phrase.
  if (!d.is_date || d.year == 0) {
    // A calendar escape left by an older import goes; the phrase is what is left.
    text = rtrim_blanks(normalise_date(text).text);
    if (text.empty() || (text.front() == '(' && text.back() == ')')) return text;
    return "(" + text + ")";
  }
  std::string date = date_words(d);
  const std::string& q = d.qualifier;
  if (q.empty()) return date;
  // A range that kept only its first date, or an interpreted date without the text it was
  // read from, is no date value of its own: written as the phrase it is, which reads back the
  // same, rather than with an end or a text it never had.
  if (q == "BET" || q == "INT") return "(" + q + " " + date + ")";
  return q + " " + date;
}

}  // namespace kledg
