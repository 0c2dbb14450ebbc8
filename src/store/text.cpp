/*
 * Splits, joins and checks stored names, reads numbers out of fixed-column dates, and recognises
 * the markers of deleted and freed records. Date readers cut a column range, turn it into a number
 * and let a range test reject whatever is not one. Name writers trim both parts first and then
 * make them safe, and the readers split at the first caret. The functions keep no state between
 * calls.
 */
#include "store/text.h"

#include <array>

namespace kledg {

namespace {

constexpr char kCaret = '^';
constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Characters from..from+len-1 of a text, counting from 1; missing characters are blanks.
std::string chars(std::string_view s, int from, int len) {
  std::string out(len, ' ');
  for (int i = 0; i < len; ++i) {
    size_t at = static_cast<size_t>(from - 1 + i);
    if (at < s.size()) out[i] = s[at];
  }
  return out;
}

// The number in a short field with blanks around the digits ignored; -1 when it holds none.
int field_number(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return -1;
  size_t last = s.find_last_not_of(' ');
  int value = 0;
  for (size_t i = first; i <= last; ++i) {
    // Only outer blanks were skipped, so "1 2" fails here while " 5" gives 5.
    if (s[i] < '0' || s[i] > '9') return -1;
    value = value * 10 + (s[i] - '0');
  }
  return value;
}

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string surname_of(const Str<32>& name) {
  std::string_view v = name.view();
  // Without a caret, find returns npos and substr then takes the whole field.
  return std::string(rtrim_blanks(v.substr(0, v.find(kCaret))));
}

std::string given_of(const Str<32>& name) {
  std::string_view v = name.view();
  size_t caret = v.find(kCaret);
  if (caret == std::string_view::npos) return std::string();
  return std::string(rtrim_blanks(v.substr(caret + 1)));
}

std::string display_name(const Str<32>& name) {
  std::string surname = surname_of(name);
  std::string given = given_of(name);
  if (given.empty()) return surname;
  if (surname.empty()) return given;
  return given + " " + surname;
}

Str<32> stored_name(std::string_view surname, std::string_view given) {
  std::string s(rtrim_blanks(surname));
  std::string g(rtrim_blanks(given));
  if (s.empty() && g.empty()) s = "?";
  // Must follow the trimming above, which would strip the blank that make_name_safe puts after "@"
  // to keep the pair from reading as deleted.
  make_name_safe(&s, &g);
  return Str<32>(s + kCaret + g);
}

namespace {

bool is_marker_name(std::string_view surname, std::string_view given) {
  return rtrim_blanks(surname) == "@" && rtrim_blanks(given) == "@";
}

}  // namespace

bool make_name_safe(std::string* surname, std::string* given) {
  bool changed = false;
  for (std::string* part : {surname, given}) {
    for (char& c : *part) {
      if (c != kCaret) continue;
      c = ' ';
      changed = true;
    }
  }
  // Tested after the carets are blanked, because that can create the marker: "@^" with "@" becomes
  // "@ " with "@", which trims to the marker pair.
  if (is_marker_name(*surname, *given)) {
    *surname = "@ ";
    changed = true;
  }
  return changed;
}

std::string name_refusal(std::string_view surname, std::string_view given) {
  std::string_view s = rtrim_blanks(surname);
  std::string_view g = rtrim_blanks(given);
  if (s.find(kCaret) != std::string_view::npos || g.find(kCaret) != std::string_view::npos) {
    return kCaretInNameMessage;
  }
  if (is_marker_name(s, g)) return kDeletedMarkerMessage;
  constexpr size_t kField = 32;
  // The caret takes one of the 32 characters: 16 + 1 + 15 fits, 16 + 1 + 16 does not. The second
  // test admits a 32-character surname standing alone.
  if (s.size() + 1 + g.size() <= kField || (g.empty() && s.size() <= kField)) return "";
  return kNamesTooLongMessage;
}

int day_of(std::string_view date11) {
  int d = field_number(chars(date11, 1, 2));
  // The -1 of an unreadable field falls outside the range too, so it also ends as 0.
  return (d >= 1 && d <= 31) ? d : 0;
}

int month_of(std::string_view date11) {
  // Called for every date read or imported: no allocation.
  std::array<char, 3> m = {' ', ' ', ' '};
  for (size_t i = 0; i < m.size(); ++i) {
    // Index 3 is character 4; positions past the end keep their blank, which matches no month.
    if (3 + i < date11.size()) m[i] = upper(date11[3 + i]);
  }
  for (size_t k = 0; k < kMonths.size(); ++k) {
    std::string_view name = kMonths[k];
    if (m[0] == name[0] && m[1] == name[1] && m[2] == name[2]) return static_cast<int>(k) + 1;
  }
  return 0;
}

int day_of_year(std::string_view date11) {
  int d = day_of(date11);
  int m = month_of(date11);
  // Days stay below 100, so values sort by month first: 31 JAN gives 131, 1 FEB gives 201.
  return (d != 0 && m != 0) ? m * 100 + d : 0;
}

int known_year(std::string_view date11) {
  int y = field_number(chars(date11, 8, 4));
  // A short year such as "185 " reads as 185 and is refused by the lower limit.
  return (y >= 1000 && y <= 3000) ? y : 0;
}

bool is_deleted(const IND& ind) {
  return ind.NAME == kDeletedName;
}

bool is_freed_place(const PLA& pla) {
  return pla.NAME == kFreedPlaceName;
}

bool is_freed_place_name(std::string_view name) {
  return rtrim_blanks(name) == kFreedPlaceName;
}

bool is_empty_marriage(const MAR& mar) {
  return mar.HUSBAND == 0 && mar.WIFE == 0;
}

std::string flag_value(std::string_view typed) {
  // Only trailing blanks are ignored: "Y " counts as "Y", but " Y" becomes "N".
  return rtrim_blanks(typed) == "Y" ? "Y" : "N";
}

std::string birth_text(const IND& ind) {
  return ind.BIRTHDATE.blank() ? ind.CHRDATE.clip() : ind.BIRTHDATE.clip();
}

std::string death_text(const IND& ind) {
  return ind.DEATHDATE.blank() ? ind.BURDATE.clip() : ind.DEATHDATE.clip();
}

std::string without_control_bytes(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // One byte replaces one byte, so the length and any column positions hold.
    if (is_control_byte(c)) c = kControlStandIn;
  }
  return out;
}

}  // namespace kledg
