/*
 * Gathers one owner's whole texts from the kept records in one pass, then answers lookups from
 * that copy; a name found there is split into surname and given names.
 */
#include "store/whole_text.h"

namespace kledg {

namespace {

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

WholeTexts::WholeTexts(const Table<KEPT>& kept, KeptOwner kind, int owner) {
  if (kept.count() == 0) return;
  const std::string key = kept_owner_value(kind, owner);
  bool in_whole = false;  // the record before began a whole text: its "+" records continue it
  // A "+" record joins whatever came just before it, so this relies on equal keys standing in the
  // order the pieces were written.
  for (int ord = kept.key_lower_bound_value(KEPT_OWNER_KEY, key);
       ord <= kept.key_size(KEPT_OWNER_KEY) && kept.key_value_at(KEPT_OWNER_KEY, ord) == key;
       ++ord) {
    KEPT r = kept.at(kept.key_record(KEPT_OWNER_KEY, ord));
    if (r.KIND == '+') {
      // After any other kind, entries_.back() would be the wrong text or none at all.
      if (in_whole) entries_.back().text += r.TEXT;
      continue;
    }
    in_whole = r.KIND == 'W';
    if (in_whole) entries_.push_back(Entry{r.SLOT, std::move(r.TEXT)});
  }
}

std::string WholeTexts::of(int slot, std::string_view tag, std::string_view stored) const {
  for (const Entry& e : entries_) {
    std::string_view t, s, whole;
    // The first match in key order wins.
    if (e.slot == slot && split_whole(e.text, &t, &s, &whole) && t == tag && s == stored)
      return std::string(whole);
  }
  return "";
}

WholeName gedcom_name_parts(std::string_view gedcom) {
  WholeName out;
  size_t a = gedcom.find('/');
  if (a == std::string_view::npos) {
    out.given = trim_blanks(gedcom);
    return out;
  }
  size_t b = gedcom.find('/', a + 1);
  // An unclosed surname runs to the end: "Anna /Berg" gives "Berg".
  size_t end = b == std::string_view::npos ? gedcom.size() : b;
  out.given = trim_blanks(gedcom.substr(0, a));
  out.surname = trim_blanks(gedcom.substr(a + 1, end - a - 1));
  if (b != std::string_view::npos) {
    std::string_view suffix = trim_blanks(gedcom.substr(b + 1));
    // The suffix joins the surname: "Ivan /Petrov/ Jr." gives "Petrov Jr." and "Ivan".
    if (!suffix.empty()) out.surname += (out.surname.empty() ? "" : " ") + std::string(suffix);
  }
  return out;
}

bool whole_name(const WholeTexts& w, const Str<32>& name, WholeName* out) {
  std::string whole = w.of(kSlotName, "NAME", name.clip());
  // On false, *out keeps its former value.
  if (whole.empty()) return false;
  *out = gedcom_name_parts(whole);
  return true;
}

}  // namespace kledg
