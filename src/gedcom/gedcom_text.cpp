#include "gedcom/gedcom_text.h"

#include "store/text.h"

namespace kledg {

namespace {

std::string rtrim(std::string_view s) {
  return std::string(rtrim_blanks(s));
}

}  // namespace

bool is_name_suffix(std::string_view word) {
  static constexpr std::string_view kSuffixes[] = {
      "JR", "SR", "JUNIOR", "SENIOR", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  if (!word.empty() && word.back() == '.') word.remove_suffix(1);
  for (std::string_view suffix : kSuffixes) {
    if (word.size() != suffix.size()) continue;
    bool same = true;
    for (size_t i = 0; i < word.size() && same; ++i) {
      char c = word[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == suffix[i];
    }
    if (same) return true;
  }
  return false;
}

NameParts gedcom_name_parts(const Str<32>& stored) {
  std::string_view name = stored.view();
  size_t caret = name.find('^');
  NameParts parts;
  parts.given = caret == std::string_view::npos ? std::string() : rtrim(name.substr(caret + 1));
  parts.surname = rtrim(name.substr(0, caret));
  // Only a name suffix stands after the closing slash; every other word is the surname's.
  size_t blank = parts.surname.find_last_of(' ');
  if (blank != std::string::npos &&
      is_name_suffix(std::string_view(parts.surname).substr(blank + 1))) {
    parts.suffix = parts.surname.substr(blank + 1);
    parts.surname = rtrim(std::string_view(parts.surname).substr(0, blank));
  }
  return parts;
}

std::string gedcom_name(const Str<32>& stored) {
  NameParts parts = gedcom_name_parts(stored);
  std::string out = parts.given.empty() ? "/" : parts.given + " /";
  out += parts.surname + "/";
  if (!parts.suffix.empty()) out += " " + parts.suffix;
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
  std::string_view surname;
  std::string_view suffix;
  if (a != std::string_view::npos) {
    std::string_view r = value.substr(a + 1);
    size_t b = r.find('/');
    // A missing closing slash closes the surname at the end of the value.
    surname = r.substr(0, b);
    if (b != std::string_view::npos) suffix = r.substr(b + 1);
  }
  return stored_name_from(value.substr(0, a), surname, suffix, full, made_safe);
}

namespace {

std::string_view ltrim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

Str<32> stored_name_from(std::string_view given, std::string_view surname, std::string_view suffix,
                         std::string* full, bool* made_safe) {
  given = rtrim_blanks(given);
  surname = rtrim_blanks(surname);
  suffix = rtrim_blanks(suffix);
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
    // Carets made blanks may leave no name at all.
    const bool blank = rtrim_blanks(s).find_first_not_of(' ') == std::string_view::npos &&
                       rtrim_blanks(g).find_first_not_of(' ') == std::string_view::npos;
    full->assign(blank ? std::string("?^") : s + "^" + g);
  }
  if (made_safe != nullptr) *made_safe = changed;
  Str<32> stored(*full);
  if (!stored.blank()) return stored;
  // Blanks before the surname can push every letter out of the field, and a blank name is no
  // name at all: then the name is stored without them.
  const bool leading_blanks = ltrim_blanks(surname).size() != surname.size() ||
                              ltrim_blanks(given).size() != given.size() ||
                              ltrim_blanks(suffix).size() != suffix.size();
  if (leading_blanks) {
    return stored_name_from(ltrim_blanks(given), ltrim_blanks(surname), ltrim_blanks(suffix), full,
                            made_safe);
  }
  // Nothing but carets (made blanks) and blanks: no name.
  full->assign("?^");
  return Str<32>(*full);
}

std::string gedcom_file_name(std::string_view entered) {
  std::string name = rtrim(entered);
  size_t slash = name.find_last_of('/');
  size_t file_start = slash == std::string::npos ? 0 : slash + 1;
  // An extension that was typed is kept: x.GED, x.gedcom and x.v2.ged are the files meant.
  if (name.find('.', file_start) != std::string::npos) return name;
  return name + ".ged";
}

std::string path_in(const std::string& cwd, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return cwd + "/" + name;
}

std::string seven_value_as_55(std::string_view v) {
  std::string out;
  if (v.starts_with("@@")) {
    for (char c : v.substr(1)) {
      out += c;
      if (c == '@') out += '@';
    }
  } else if (v.size() > 2 && v.find("@@", 1) != std::string_view::npos) {
    out = v.substr(0, 1);
    for (size_t i = 1; i < v.size(); ++i) {
      out += v[i];
      if (v[i] == '@') out += '@';
    }
  } else {
    out = v;
  }
  return out;
}

}  // namespace kledg
