/*
 * Puts the common frame around a page body and writes links to people. Every address is relative
 * and depends on the PageDepth of the page that holds it, so a wrong depth breaks the style sheet,
 * the navigation and the person links together. Titles and names are escaped here, while the body
 * and the scripts go in as they are.
 */
#include "site/site_pages.h"
#include "site/site_text.h"
#include "store/clock.h"

namespace kledg {

namespace {

// people/ and the other folders are both one level down, so they share the same way up. They
// differ only in person_link.
std::string up(PageDepth depth) {
  return depth == PageDepth::kTop ? "" : "../";
}

std::string written_on() {
  const DateTime t = now();
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  // A month outside 1 to 12 gives an empty name instead of reading beyond the table.
  const char* month = t.month >= 1 && t.month <= 12 ? kMonths[t.month - 1] : "";
  return std::to_string(t.day) + " " + month + " " + std::to_string(t.year);
}

}  // namespace

// main_html and scripts must already be HTML, with any stored text in them escaped by the caller.
// The scripts go last in the body, after the elements they may look for.
std::string page_html(const SiteModel& m, PageDepth depth, const std::string& title,
                      const std::string& main_html, const std::string& scripts) {
  const std::string u = up(depth);
  const std::string site = html(m.options.title);
  std::string out;
  out.reserve(main_html.size() + 1600);
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // A page titled like the site itself gets the title once, not "Smith - Smith".
  out += "<title>" + html(title) + (title == m.options.title ? "" : " - " + site) + "</title>\n";
  out += "<link rel=\"stylesheet\" href=\"" + u + "style.css\">\n</head>\n<body>\n";
  out += "<a class=\"skip\" href=\"#main\">Skip to content</a>\n";
  out += "<header class=\"top\">\n<p class=\"site\"><a href=\"" + u + "index.html\">" + site +
         "</a></p>\n";
  out += "<nav aria-label=\"Site\">\n<ul>\n";
  out += "<li><a href=\"" + u + "index.html\">Home</a></li>\n";
  out += "<li><a href=\"" + u + "index.html#search\">Search</a></li>\n";
  out += "<li><a href=\"" + u + "index.html#surnames\">Surnames</a></li>\n";
  out += "<li><a href=\"" + u + "places.html\">Places</a></li>\n";
  out += "</ul>\n</nav>\n</header>\n<main id=\"main\">\n";
  out += main_html;
  out += "</main>\n<footer>\n<p>Written by Kindred Ledger on " + written_on() + ".";
  if (!m.options.include_living) out += " Details of living people are not shown.";
  out += "</p>\n</footer>\n";
  out += scripts;
  out += "</body>\n</html>\n";
  return out;
}

// Returns "" for a RIN that is out of range or not shown, so callers need not test first. A hidden
// person still gets a link, reading "Living" and the surname, with no years because make_person
// left them empty.
std::string person_link(const SiteModel& m, PageDepth depth, int rin) {
  if (rin <= 0 || static_cast<size_t>(rin) >= m.people.size() || !m.people[rin].shown) return "";
  const SitePerson& p = m.people[rin];
  // For RIN 12 the address is "people/I12.html" from the top, "I12.html" from another person's
  // page and "../people/I12.html" from any other folder.
  std::string href = depth == PageDepth::kTop      ? person_file(rin)
                     : depth == PageDepth::kPeople ? person_page_name(rin)
                                                   : "../" + person_file(rin);
  std::string out = "<a href=\"" + href + "\">" + html(p.name) + "</a>";
  if (!p.years.empty()) out += " <span class=\"yrs\">(" + html(p.years) + ")</span>";
  return out;
}

}  // namespace kledg
