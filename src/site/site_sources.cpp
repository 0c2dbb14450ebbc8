/*
 * Turns kept sources, citations and added events into HTML. A PageCitations object belongs to one
 * page: each call that writes marks appends to its list and numbers from there, and endnotes
 * prints that list at the end. So all facts and tables must be written first, in reading order,
 * and endnotes last. Source pages stand apart from this and list the people who cite the source.
 */
#include "site/site_sources.h"

#include <algorithm>

#include "site/site_pages.h"
#include "site/site_text.h"

namespace kledg {

namespace {

// Readable names of the event and attribute tags people meet most; the tag itself otherwise.
std::string event_label(const KeptEvent& e) {
  // The order does not matter as long as each tag appears once, since the first match is taken.
  static const std::pair<const char*, const char*> kLabels[] = {
      {"RESI", "Residence"},
      {"CENS", "Census"},
      {"EMIG", "Emigration"},
      {"IMMI", "Immigration"},
      {"NATU", "Naturalisation"},
      {"EDUC", "Education"},
      {"GRAD", "Graduation"},
      {"RELI", "Religion"},
      {"TITL", "Title"},
      {"PROP", "Property"},
      {"NATI", "Nationality"},
      {"OCCU", "Occupation"},
      {"RETI", "Retirement"},
      {"PROB", "Probate"},
      {"WILL", "Will"},
      {"ADOP", "Adoption"},
      {"CONF", "Confirmation"},
      {"FCOM", "First communion"},
      {"ORDN", "Ordination"},
      {"BARM", "Bar mitzvah"},
      {"BASM", "Bat mitzvah"},
      {"BLES", "Blessing"},
      {"CREM", "Cremation"},
      {"DIV", "Divorce"},
      {"DIVF", "Divorce filed"},
      {"ENGA", "Engagement"},
      {"MARB", "Marriage banns"},
      {"MARC", "Marriage contract"},
      {"MARL", "Marriage licence"},
      {"MARS", "Marriage settlement"},
      {"ANUL", "Annulment"},
      {"BIRT", "Birth"},
      {"CHR", "Christening"},
      {"DEAT", "Death"},
      {"BURI", "Burial"},
      {"MARR", "Marriage"},
      {"BAPM", "Baptism"},
      {"CHRA", "Adult christening"},
      {"DSCR", "Description"},
      {"SSN", "Social security number"},
      {"IDNO", "Identity number"},
      {"NCHI", "Children"},
      {"NMR", "Marriages"},
      {"CAST", "Caste"},
  };
  // EVEN and FACT are GEDCOM's general tags and say nothing by themselves, so their type becomes
  // the whole label. Elsewhere the type is an addition: RESI with type "Farm" reads "Residence
  // (Farm)". A tag not in the table is shown as it is.
  if ((e.tag == "EVEN" || e.tag == "FACT") && !e.type.empty()) return e.type;
  for (const auto& [tag, label] : kLabels) {
    if (e.tag == tag) return e.type.empty() ? label : std::string(label) + " (" + e.type + ")";
  }
  return e.type.empty() ? e.tag : e.tag + " (" + e.type + ")";
}

// The pointer leads into m.sources and holds only while that vector is unchanged. Null means no
// source has the number.
const KeptSource* source_of(const SiteModel& m, int number) {
  for (const KeptSource& s : m.sources) {
    if (s.number == number) return &s;
  }
  return nullptr;
}

// A text of several lines as HTML, line breaks kept.
std::string html_lines(const std::string& text) {
  // Escaping must come before the line breaks are put in, or the <br> tags would be escaped as
  // text. The loop ends because each replacement removes one newline and adds none.
  std::string out = html(text);
  for (size_t at; (at = out.find('\n')) != std::string::npos;) out.replace(at, 1, "<br>");
  return out;
}

}  // namespace

// Looks only at the top nodes of the tree, not at their kids; citations below an event are
// gathered by added_events_table and passed to marks_of.
std::string PageCitations::marks_at(const std::vector<KeptNode>& tree, int slot) {
  std::vector<const KeptNode*> sours;
  for (const KeptNode& n : tree) {
    if (n.slot == slot && n.tag == "SOUR") sours.push_back(&n);
  }
  return marks_of(sours);
}

// Every citation line gets a number of its own, even when the same source was cited before,
// because page and quote may differ. With two citations already on the page, two more give the
// marks 3 and 4. Without lines it returns "", so no empty <sup> is written.
std::string PageCitations::marks_of(const std::vector<const KeptNode*>& sours) {
  if (sours.empty()) return "";
  std::string out = "<sup class=\"cite\">";
  for (size_t i = 0; i < sours.size(); ++i) {
    citations_.push_back(citation_of(*sours[i]));
    // Taken after the push, so numbers start at 1 and "#c3" leads to the third item of endnotes,
    // which counts the same way.
    const std::string n = std::to_string(citations_.size());
    out += (i == 0 ? "" : ", ") + ("<a href=\"#c" + n + "\">" + n + "</a>");
  }
  return out + "</sup>";
}

// Needs the finished list: a mark made after this call would link to an item that is not there.
// The source links start with "../", so the page must sit one folder below the top.
std::string PageCitations::endnotes(const SiteModel& m) const {
  if (citations_.empty()) return "";
  std::string out =
      "<section aria-labelledby=\"sources\">\n<h2 id=\"sources\">Sources</h2>\n<ol "
      "class=\"citations\">\n";
  for (size_t i = 0; i < citations_.size(); ++i) {
    const KeptCitation& c = citations_[i];
    out += "<li id=\"c" + std::to_string(i + 1) + "\">";
    // A citation without a source number, or with a number no kept source has, is written by its
    // own text instead of a link.
    const KeptSource* s = c.source > 0 ? source_of(m, c.source) : nullptr;
    if (s != nullptr) {
      // The name falls back from title to abbreviation to xref, so the link has words to click on
      // whenever one of them is filled. source_page uses the same order for its heading.
      const std::string title = s->title.empty() ? s->abbreviation : s->title;
      out += "<a href=\"../" + source_file(s->number) + "\">" +
             html(title.empty() ? s->xref : title) + "</a>";
    } else {
      out += html_lines(c.text.empty() ? "(no source named)" : c.text);
    }
    if (!c.page.empty()) out += ", " + html(c.page);
    if (!c.date.empty()) out += ", " + html(c.date);
    if (!c.quote.empty()) out += ": <q>" + html_lines(c.quote) + "</q>";
    out += "</li>\n";
  }
  return out + "</ol>\n</section>\n";
}

// Rows are sorted before any marks are made, so the citation numbers rise down the table. cites is
// the page's own object and grows here.
std::string added_events_table(const std::vector<KeptNode>& tree, const std::string& caption,
                               PageCitations* cites) {
  std::vector<const KeptNode*> events;
  for (const KeptNode& n : tree) {
    // Level 1 keeps to the events of the record itself and leaves out lines nested deeper.
    if (n.slot == kSlotRecord && n.level == 1 && is_event_tag(n.tag)) events.push_back(&n);
  }
  if (events.empty()) return "";
  std::stable_sort(events.begin(), events.end(), [](const KeptNode* a, const KeptNode* b) {
    // Only years are compared. An undated event counts as year 100000 and so comes after the dated
    // ones; events of the same year stay in the order of the tree.
    int ya = year_of(a->part("DATE")), yb = year_of(b->part("DATE"));
    return (ya == 0 ? 100000 : ya) < (yb == 0 ? 100000 : yb);
  });
  std::string out = "<table class=\"facts\">\n<caption>" + html(caption) +
                    "</caption>\n<thead><tr><th scope=\"col\">Fact</th><th scope=\"col\">Date</th>"
                    "<th scope=\"col\">Place</th></tr></thead>\n<tbody>\n";
  for (const KeptNode* n : events) {
    const KeptEvent e = event_of(*n);
    std::string where = html(e.place);
    // In GEDCOM a value of "Y" only states that the event happened, so it is not printed. Other
    // values go before the place: an occupation "Baker" in "Leeds" reads "Baker, Leeds".
    if (!e.value.empty() && e.value != "Y")
      where = html(e.value) + (where.empty() ? "" : ", ") + where;
    std::vector<const KeptNode*> sours;
    for (const KeptNode& k : n->kids) {
      if (k.tag == "SOUR") sours.push_back(&k);
    }
    out += "<tr><th scope=\"row\">" + html(event_label(e)) + "</th><td>" + html(e.date) +
           "</td><td>" + where + cites->marks_of(sours) + "</td></tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

std::string source_file(int number) {
  return "sources/S" + std::to_string(number) + ".html";
}

// cited may hold anyone who cites the source; the privacy test is made here, so callers can pass
// the full list.
std::string source_page(const SiteModel& m, const KeptSource& s, const std::vector<Citing>& cited) {
  const std::string title =
      s.title.empty() ? (s.abbreviation.empty() ? s.xref : s.abbreviation) : s.title;
  std::string main = "<h1>" + html(title) + "</h1>\n";
  std::string list;
  // Pairs of label and pointer into s, so one loop can write the filled parts and skip the empty
  // ones.
  const std::pair<const char*, const std::string*> parts[] = {
      {"Author", &s.author},
      {"Publication", &s.publication},
      {"Abbreviation", &s.abbreviation},
      {"Repository", &s.repository},
      {"Call number", &s.call_number},
      {"Text", &s.text},
  };
  for (const auto& [label, text] : parts) {
    if (!text->empty())
      list += "<dt>" + std::string(label) + "</dt><dd>" + html_lines(*text) + "</dd>\n";
  }
  if (!list.empty()) main += "<dl class=\"source\">\n" + list + "</dl>\n";
  std::string who;
  for (const Citing& c : cited) {
    // Hidden people are dropped entirely, not listed as "Living", since the line would also tell
    // which fact is cited.
    if (!open_person(m, c.rin)) continue;
    who += "<li>" + person_link(m, PageDepth::kFolder, c.rin) + ": " + html(site_text(c.fact)) +
           "</li>\n";
  }
  // When nobody listed may be shown, the heading is left out as well.
  if (!who.empty()) {
    main += "<section aria-labelledby=\"cited\">\n<h2 id=\"cited\">Cited for</h2>\n<ul>\n" + who +
            "</ul>\n</section>\n";
  }
  return page_html(m, PageDepth::kFolder, title, main);
}

}  // namespace kledg
