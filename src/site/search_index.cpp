// names.js: one entry a person, "name TAB years TAB page [TAB key]", the key given only where
// it is not the name in lower case (a name with accented letters). A person kept private is
// "Living SURNAME" without years.

#include "site/site_pages.h"
#include "site/site_text.h"
#include "store/text.h"

namespace kledg {

namespace {

void add_js_string(const std::string& utf8, std::string* out) {
  for (char c : utf8) {
    if (c == '"' || c == '\\') *out += '\\';
    *out += c;
  }
}

std::string ascii_lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::string names_script(const DataSet& d, const SiteModel& m) {
  std::string out = "kledgNames([\n";
  out.reserve(m.people.size() * 40);
  for (int rin = 1; rin < static_cast<int>(m.people.size()); ++rin) {
    const SitePerson& p = m.people[rin];
    if (!p.shown) continue;
    std::string entry = p.name + "\t" + p.years + "\t" + std::to_string(rin);
    const std::string cp437 =
        p.hidden ? "Living " + surname_of(d.ind.at(rin).NAME) : display_name(d.ind.at(rin).NAME);
    const std::string key = search_key(cp437);
    if (key != ascii_lower(p.name)) entry += "\t" + key;
    out += '"';
    add_js_string(entry, &out);
    out += "\",\n";
  }
  out += "]);\n";
  return out;
}

}  // namespace kledg
