#include "gedcom/gedcom_text.h"

#include "store/text.h"

namespace kledg {

namespace {

constexpr size_t kGedcomNameWidth = 50;

// The code at position p (from 1) of a field, a blank beyond it.
unsigned char at(std::string_view field, int p) {
  return static_cast<unsigned char>((p >= 1 && p <= static_cast<int>(field.size())) ? field[p - 1]
                                                                                    : ' ');
}

// Position (from 1) of the first blank at or after position from; 0 when there is none.
int first_blank_from(std::string_view field, int from) {
  for (int p = from; p <= static_cast<int>(field.size()); ++p) {
    if (field[p - 1] == ' ') return p - from + 1;
  }
  return 0;
}

std::string rtrim(std::string_view s) {
  return std::string(rtrim_blanks(s));
}

}  // namespace

std::string gedcom_name(const Str<32>& stored) {
  std::string_view name = stored.view();
  size_t caret = name.find('^');
  Str<32> surname_field(name.substr(0, caret));
  Str<32> given_field(caret == std::string_view::npos ? std::string_view()
                                                      : name.substr(caret + 1));
  std::string_view s = surname_field.view();
  int p = first_blank_from(s, 1);
  if (p > 0 && (at(s, p + 2) <= 'Z' || at(s, p + 3) <= 'Z')) p += first_blank_from(s, p + 1);
  std::string inside = p > 1 ? rtrim(s.substr(0, p - 1)) : std::string();
  std::string after = p < static_cast<int>(s.size()) ? std::string(s.substr(p)) : std::string();
  std::string out = given_field.clip() + " /" + inside + "/ " + after;
  if (out.size() > kGedcomNameWidth) out.resize(kGedcomNameWidth);
  return out;
}

namespace {

// Most names hold neither a caret nor only "@": they are joined without copies.
bool needs_making_safe(std::string_view surname, std::string_view suffix, std::string_view given) {
  auto caret = [](std::string_view v) { return v.find('^') != std::string_view::npos; };
  return caret(surname) || caret(suffix) || caret(given) || (surname == "@" && given == "@");
}

}  // namespace

Str<32> stored_name_of(std::string_view value, std::string* full, bool* made_safe) {
  // Views into the value: a name is read for every individual imported.
  size_t a = value.find('/');
  std::string_view given = rtrim_blanks(value.substr(0, a));
  std::string_view surname;
  std::string_view suffix;
  if (a != std::string_view::npos) {
    std::string_view r = value.substr(a + 1);
    size_t b = r.find('/');
    // A missing closing slash closes the surname at the end of the value.
    surname = rtrim_blanks(r.substr(0, b));
    if (b != std::string_view::npos) suffix = rtrim_blanks(r.substr(b + 1));
  }
  full->clear();
  bool changed = false;
  if (surname.empty() && suffix.empty() && given.empty()) {
    full->assign("?^");
  } else if (!needs_making_safe(surname, suffix, given)) {
    full->append(surname);
    if (!suffix.empty() && suffix[0] != ' ') full->push_back(' ');
    full->append(suffix);
    full->push_back('^');
    full->append(given);
  } else {
    std::string s(surname);
    if (!suffix.empty() && suffix[0] != ' ') s.push_back(' ');
    s.append(suffix);
    std::string g(given);
    changed = make_name_safe(&s, &g);
    full->assign(s + "^" + g);
  }
  if (made_safe != nullptr) *made_safe = changed;
  return Str<32>(*full);
}

std::string gedcom_file_name(std::string_view entered) {
  std::string name = rtrim(entered);
  size_t slash = name.find_last_of('/');
  size_t file_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = name.find('.', file_start);
  if (dot != std::string::npos) name.resize(dot);
  return name + ".ged";
}

std::string path_in(const std::string& cwd, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return cwd + "/" + name;
}

}  // namespace kledg
