// A person's page: names, sex, facts in date order, notes, parents, siblings, each marriage
// with its facts and children, and the pedigree. A person kept private shows the name
// "Living SURNAME" and the family links alone.

#include <set>

#include "pictures/kin.h"
#include "pictures/person_lines.h"
#include "site/pedigree_svg.h"
#include "site/site_facts.h"
#include "site/site_pages.h"
#include "site/site_sources.h"
#include "site/site_text.h"

namespace kledg {

namespace {

// The depth for links made by person_link and page_html; links put together by hand in this file
// start with "../" to leave the folder of the person pages.
constexpr PageDepth kDepth = PageDepth::kPeople;
constexpr int kMostNoteLines = 10;

// Gives "" for a place without a name, which lets facts_table leave out both the link and the
// comma after it.
std::string place_link(const DataSet& d, const SiteModel& m, int place) {
  const std::string name = site_place_name(d, m, place);
  if (name.empty()) return "";
  return "<a href=\"../" + place_file(place) + "\">" + html(name) + "</a>";
}

std::string facts_table(const DataSet& d, const SiteModel& m, const std::vector<Fact>& facts,
                        const std::string& caption, const std::vector<KeptNode>& tree,
                        PageCitations* cites) {
  // No facts give "" rather than an empty table, and person_page relies on that to decide whether
  // the Facts section is needed.
  if (facts.empty()) return "";
  std::string out = "<table class=\"facts\">\n<caption>" + html(caption) +
                    "</caption>\n<thead><tr><th scope=\"col\">Fact</th><th scope=\"col\">Date</th>"
                    "<th scope=\"col\">Place</th></tr></thead>\n<tbody>\n";
  for (const Fact& f : facts) {
    std::string where = place_link(d, m, f.place);
    // The place is already HTML at this point, so only the fact's own text is escaped. A comma
    // goes between them only when both are there.
    if (!f.text.empty()) where += (where.empty() ? "" : ", ") + html(f.text);
    out += "<tr><th scope=\"row\">" + html(f.label) + "</th><td>" +
           html(f.whole_date.empty() ? readable_date(f.date) : f.whole_date) + "</td><td>" + where +
           cites->marks_at(tree, f.slot) + "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n";
  return out;
}

// The notes as paragraphs: stored lines run together, a blank line starts a new paragraph.
std::vector<std::string> note_paragraphs(const DataSet& d, int rin, const IND& ind) {
  std::vector<std::string> paragraphs;
  std::string current;
  std::set<int> seen;
  int line = ind.HISTORY;
  // The walk ends at the line limit, at a pointer of 0 or less, or at a record that is not live;
  // what was gathered so far is kept. Blank lines count toward the limit too.
  for (int n = 0; n < kMostNoteLines && line > 0 && d.his.live(line); ++n) {
    // A line met a second time means the chain loops back, so the text would repeat until the
    // limit.
    if (!seen.insert(line).second) break;
    const HIS his = d.his.at(line);
    // A chain that runs into another person's lines stops here, which keeps that person's notes
    // off this page.
    if (his.INDIV != rin) break;
    const std::string text = site_text(his.NOTE);
    if (text.empty()) {
      // Several blank lines in a row make one break, not empty paragraphs.
      if (!current.empty()) paragraphs.push_back(current);
      current.clear();
    } else {
      // Stored lines are joined by one blank: "Born at" and "sea" become "Born at sea".
      current += (current.empty() ? "" : " ") + text;
    }
    line = his.NEXTPTR;
  }
  // The last paragraph usually has no blank line after it, so it is added here.
  if (!current.empty()) paragraphs.push_back(current);
  return paragraphs;
}

std::string people_list(const SiteModel& m, const std::vector<int>& rins) {
  std::string out = "<ul>\n";
  for (int rin : rins) out += "<li>" + person_link(m, kDepth, rin) + "</li>\n";
  return out + "</ul>\n";
}

std::string parents_section(const DataSet& d, const SiteModel& m, int rin) {
  const Parents p = parents_of(d, rin);
  // Without a known parent the whole section goes, brothers and sisters included.
  if (p.father == 0 && p.mother == 0) return "";
  std::string out =
      "<section aria-labelledby=\"parents\">\n<h2 id=\"parents\">Parents</h2>\n<ul>\n";
  if (p.father != 0) out += "<li>Father: " + person_link(m, kDepth, p.father) + "</li>\n";
  if (p.mother != 0) out += "<li>Mother: " + person_link(m, kDepth, p.mother) + "</li>\n";
  out += "</ul>\n";
  std::vector<int> siblings;
  // The children come from the parents' marriage p.mrin alone, so children a parent had in another
  // marriage are not listed. The person is among them and is left out.
  for (int child : children_of(d, p.mrin)) {
    if (child != rin) siblings.push_back(child);
  }
  if (!siblings.empty()) out += "<h3>Brothers and sisters</h3>\n" + people_list(m, siblings);
  return out + "</section>\n";
}

std::string families_section(const DataSet& d, const SiteModel& m, int rin, PageCitations* cites) {
  const std::vector<int> marriages = marriages_of(d, rin);
  if (marriages.empty()) return "";
  std::string out =
      "<section aria-labelledby=\"families\">\n<h2 id=\"families\">Spouses and children</h2>\n";
  for (int mrin : marriages) {
    const int spouse = partner_in(d, mrin, rin);
    out += "<div class=\"family\">\n<h3>";
    out += spouse != 0 ? "With " + person_link(m, kDepth, spouse) : "With an unknown spouse";
    out += "</h3>\n";
    // The marriage's facts are the couple's: private when either is.
    if (open_person(m, rin) && (spouse == 0 || open_person(m, spouse))) {
      // The tree is read once per marriage and serves both tables: the source marks of the fixed
      // facts and the added events.
      const std::vector<KeptNode> tree = kept_tree(d, KeptOwner::kFamily, mrin);
      out += facts_table(
          d, m, marriage_facts(d.mar.at(mrin), WholeTexts(d.kept, KeptOwner::kFamily, mrin)),
          "The marriage", tree, cites);
      out += added_events_table(tree, "More of the marriage", cites);
    }
    // Children are listed whether or not the marriage's facts may be shown, since family links
    // stay on a private person's page.
    const std::vector<int> children = children_of(d, mrin);
    if (!children.empty()) out += "<h4>Children</h4>\n" + people_list(m, children);
    out += "</div>\n";
  }
  return out + "</section>\n";
}

// A sex other than "M" or "F" gives "", and the line under the name then leaves it out.
std::string sex_text(const IND& ind) {
  if (ind.SEX.clip() == "M") return "Male";
  if (ind.SEX.clip() == "F") return "Female";
  return "";
}

}  // namespace

// The RIN indexes m.people without a check, so it must be a valid one. One PageCitations goes
// through all the sections, so the parts that cite must be built in the order they stand on the
// page.
std::string person_page(const DataSet& d, const SiteModel& m, int rin) {
  const SitePerson& p = m.people[rin];
  const IND ind = d.ind.at(rin);
  std::string main = "<h1>" + html(p.name) + "</h1>\n";
  PageCitations cites;
  if (p.hidden) {
    main += "<p class=\"private\">This person may be living: their details are not shown.</p>\n";
  } else {
    std::string life = p.years;
    const std::string sex = sex_text(ind);
    // The dot is put in only between years and sex, never before a sex that stands alone.
    if (!sex.empty()) life += (life.empty() ? "" : " \u00b7 ") + sex;
    if (!life.empty()) main += "<p class=\"life\">" + html(life) + "</p>\n";
    const std::vector<Fact> facts =
        person_facts(ind, WholeTexts(d.kept, KeptOwner::kIndividual, rin));
    const std::vector<KeptNode> tree = kept_tree(d, KeptOwner::kIndividual, rin);
    // Numbered in the order the page shows them.
    const std::string person_marks =
        cites.marks_at(tree, kSlotName) + cites.marks_at(tree, kSlotRecord);
    if (!person_marks.empty()) {
      main += "<p class=\"cited\">Sources for the person" + person_marks + "</p>\n";
    }
    const std::string fixed = facts_table(d, m, facts, "Facts of " + p.name, tree, &cites);
    const std::string added = added_events_table(tree, "More facts of " + p.name, &cites);
    // Both tables are built first so that the heading is written only when at least one of them
    // has content.
    if (!fixed.empty() || !added.empty()) {
      main += "<section aria-labelledby=\"facts\">\n<h2 id=\"facts\">Facts</h2>\n" + fixed + added +
              "</section>\n";
    }
    const std::vector<std::string> notes = note_paragraphs(d, rin, ind);
    if (!notes.empty()) {
      main += "<section aria-labelledby=\"notes\">\n<h2 id=\"notes\">Notes</h2>\n";
      for (const std::string& n : notes) main += "<p>" + html(n) + "</p>\n";
      main += "</section>\n";
    }
  }
  // From here on the page is the same for private and open people; families_section checks privacy
  // itself before it shows a marriage's facts.
  main += parents_section(d, m, rin);
  main += families_section(d, m, rin, &cites);
  // The endnotes must follow the last call that adds source marks, or sources cited in the
  // marriages would be missing from them.
  main += cites.endnotes(m);
  const std::string svg = pedigree_svg(d, m, rin);
  // An empty drawing means the layout gave no chart, and the section is left out.
  if (!svg.empty()) {
    main +=
        "<section aria-labelledby=\"pedigree\">\n<h2 id=\"pedigree\">Pedigree</h2>\n"
        "<div class=\"chart\">" +
        svg + "</div>\n</section>\n";
  }
  // 0 is a valid index into m.surnames, so a negative number stands for no surname page.
  if (p.surname_page >= 0) {
    const SiteSurname& s = m.surnames[static_cast<size_t>(p.surname_page)];
    main += "<p class=\"more\"><a href=\"../" + surname_file(s) + "\">" +
            html(s.name.empty() ? "Everyone without a surname" : "Everyone named " + s.name) +
            "</a></p>\n";
  }
  return page_html(m, kDepth, p.name, main);
}

}  // namespace kledg
