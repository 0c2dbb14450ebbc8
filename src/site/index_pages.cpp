// The index (title, home person, search, surnames A-Z, statistics), a page per surname, a page
// per place and the list of places.

#include <algorithm>

#include "pictures/person_lines.h"
#include "site/site_pages.h"
#include "site/site_text.h"

namespace kledg {

namespace {

// The letter a surname is listed under: its first base letter, "#" for anything else.
std::string initial_of(const std::string& key) {
  // An empty key is turned into "#" before its first character is read. Only lower-case a to z
  // passes the next test, so the key must already be in folded form: "smith" is listed under "S",
  // while a key starting with a digit or a capital goes to "#".
  const char c = key.empty() ? '#' : key[0];
  if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
  return "#";
}

// The id also serves as the target of a "#..." link, so the "#" group gets "l-other" instead of
// its sign; "S" gives "l-S". The heading and the letter bar both take the id from here, which
// keeps link and target equal.
std::string letter_id(const std::string& letter) {
  return letter == "#" ? "l-other" : "l-" + letter;
}

std::string surnames_section(const SiteModel& m) {
  // Surnames come A-Z already; each letter gets its heading and a link in the letter bar.
  std::vector<std::string> letters;
  // The lists are gathered apart from the output because the letter bar stands above them on the
  // page, and its letters are known only after the last surname.
  std::string lists;
  for (const SiteSurname& s : m.surnames) {
    const std::string letter = initial_of(s.key);
    // Only the latest letter is compared, so surnames of one letter must come next to each other.
    // A letter that returned after another would get a second heading with the same id.
    if (letters.empty() || letters.back() != letter) {
      if (!letters.empty()) lists += "</ul>\n";
      letters.push_back(letter);
      lists += "<h3 id=\"" + letter_id(letter) + "\">" + letter + "</h3>\n<ul class=\"names\">\n";
    }
    lists += "<li><a href=\"" + surname_file(s) + "\">" +
             html(s.name.empty() ? "(no surname)" : s.name) + "</a> <span class=\"count\">" +
             std::to_string(s.people.size()) + "</span></li>\n";
  }
  // Inside the loop a list is closed only when the next letter begins, so the last one is closed
  // here.
  if (!letters.empty()) lists += "</ul>\n";
  std::string out =
      "<section aria-labelledby=\"surnames\">\n<h2 id=\"surnames\">Surnames A-Z</h2>\n";
  // Without surnames the letter bar is left out, but the section and its heading stay.
  if (!letters.empty()) {
    out += "<nav aria-label=\"Surname letters\" class=\"letters\">\n<ul>\n";
    for (const std::string& l : letters) {
      out += "<li><a href=\"#" + letter_id(l) + "\">" + l + "</a></li>\n";
    }
    out += "</ul>\n</nav>\n";
  }
  return out + lists + "</section>\n";
}

// The label goes into the page unescaped, so callers must pass text without HTML special
// characters, as the literals below are.
std::string stat_row(const char* what, size_t n) {
  return "<dt>" + std::string(what) + "</dt><dd>" + std::to_string(n) + "</dd>\n";
}

}  // namespace

std::string index_page(const SiteModel& m) {
  std::string main = "<h1>" + html(m.options.title) + "</h1>\n";
  // 0 means that no home person is set; the index then begins with the search.
  if (m.home != 0) {
    main += "<section aria-labelledby=\"home\">\n<h2 id=\"home\">Start here</h2>\n<p>" +
            person_link(m, PageDepth::kTop, m.home) + "</p>\n</section>\n";
  }
  // The message line and the result list start out empty. aria-live lets a screen reader announce
  // text that is put into the message line later.
  main +=
      "<section aria-labelledby=\"search\">\n<h2 id=\"search\">Search</h2>\n"
      "<div role=\"search\">\n<label for=\"q\">Name</label>\n"
      "<input id=\"q\" type=\"search\" autocomplete=\"off\" placeholder=\"surname or given "
      "name\">\n"
      "</div>\n<p id=\"found\" class=\"found\" aria-live=\"polite\"></p>\n"
      "<ul id=\"results\" class=\"results\"></ul>\n</section>\n";
  main += surnames_section(m);
  // People are counted by their flag, not by the size of m.people, which is indexed by RIN and can
  // hold entries that are not shown. A hidden person counts in both numbers, so hidden is a part
  // of people.
  size_t people = 0, hidden = 0;
  for (const SitePerson& p : m.people) {
    people += p.shown ? 1 : 0;
    hidden += p.shown && p.hidden ? 1 : 0;
  }
  main +=
      "<section aria-labelledby=\"stats\">\n<h2 id=\"stats\">Statistics</h2>\n<dl "
      "class=\"stats\">\n";
  main += stat_row("People", people);
  main += stat_row("Families", static_cast<size_t>(m.families));
  main += stat_row("Surnames", m.surnames.size());
  main += stat_row("Places", m.places.size());
  // The row appears only when living people are kept private, even if their number is 0.
  if (!m.options.include_living) main += stat_row("Living people, details not shown", hidden);
  main += "</dl>\n</section>\n";
  return page_html(m, PageDepth::kTop, m.options.title, main,
                   "<script src=\"search.js\"></script>\n<script src=\"names.js\"></script>\n");
}

// The surname is an index into m.surnames and is not checked here, so the caller must keep it in
// range.
std::string surname_page(const SiteModel& m, size_t surname) {
  const SiteSurname& s = m.surnames[surname];
  const std::string title = s.name.empty() ? "People without a surname" : s.name;
  std::string main = "<h1>" + html(title) + "</h1>\n<p>" + std::to_string(s.people.size()) +
                     (s.people.size() == 1 ? " person" : " people") +
                     "</p>\n<ul class=\"people\">\n";
  for (int rin : s.people) main += "<li>" + person_link(m, PageDepth::kFolder, rin) + "</li>\n";
  main += "</ul>\n";
  return page_html(m, PageDepth::kFolder, title, main);
}

std::string place_page(const DataSet& d, const SiteModel& m, int place) {
  const std::string name = site_place_name(d, m, place);
  std::string main = "<h1>" + html(name) + "</h1>\n";
  main += "<table class=\"facts\">\n<caption>What happened at " + html(name) +
          "</caption>\n<thead><tr><th scope=\"col\">Fact</th><th scope=\"col\">Date</th>"
          "<th scope=\"col\">Who</th></tr></thead>\n<tbody>\n";
  // The rows keep the order in which the model holds the events; nothing is sorted here. The place
  // must be a key of m.places.
  for (const PlaceEvent& e : m.places.at(place)) {
    std::string who = person_link(m, PageDepth::kFolder, e.rin);
    // A second RIN of 0 means the event has one person; otherwise both are linked, joined by
    // "and".
    if (e.rin2 != 0) who += " and " + person_link(m, PageDepth::kFolder, e.rin2);
    main += "<tr><th scope=\"row\">" + std::string(e.label) + "</th><td>" + html(e.date) +
            "</td><td>" + who + "</td></tr>\n";
  }
  main += "</tbody>\n</table>\n";
  return page_html(m, PageDepth::kFolder, name, main);
}

std::string places_page(const DataSet& d, const SiteModel& m) {
  // A-Z as the program's keys compare place names.
  std::vector<std::pair<std::string, int>> places;
  for (const auto& entry : m.places) {
    places.emplace_back(search_key(d.pla.at(entry.first).NAME.clip()), entry.first);
  }
  // Pairs compare by search key first and by place number second, so places with equal keys still
  // come out in a fixed order from run to run.
  std::sort(places.begin(), places.end());
  std::string main = "<h1>Places</h1>\n";
  // Returning here keeps an empty list off the page.
  if (places.empty()) return page_html(m, PageDepth::kTop, "Places", main + "<p>No places.</p>\n");
  main += "<ul class=\"places\">\n";
  for (const auto& p : places) {
    main += "<li><a href=\"" + place_file(p.second) + "\">" +
            html(site_place_name(d, m, p.second)) + "</a> <span class=\"count\">" +
            std::to_string(m.places.at(p.second).size()) + "</span></li>\n";
  }
  main += "</ul>\n";
  return page_html(m, PageDepth::kTop, "Places", main);
}

}  // namespace kledg
