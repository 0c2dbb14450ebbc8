/*
 * Turns one individual's record, with the lines and citations kept beside it, into text lines for
 * display, and lists the sources with their citation counts. Shower loads the record and its kept
 * data when built, and run() then appends to out_ from the name down to the citations. The slot
 * number ties a kept line or node to the stored field it belongs to. Citations are numbered as
 * cite() meets them, so the closing list has to come after every call to it.
 */
#include "tools/show.h"

#include <algorithm>

#include "screen/cp437.h"
#include "store/numbering.h"
#include "store/text.h"
#include "tools/kept_view.h"

namespace kledg {

namespace {

// The whole text kept beside a field while the field holds what was stored; else the field.
std::string whole_or(const std::vector<KeptLine>& lines, int slot, std::string_view tag,
                     const std::string& stored) {
  // The kept text counts only while its copy of the stored value still equals the field. Once the
  // field is edited the two differ, and the field itself is shown, converted from CP437.
  for (const KeptLine& line : lines) {
    std::string_view t, s, whole;
    if (line.kind == 'W' && line.slot == slot && split_whole(line.text, &t, &s, &whole) &&
        t == tag && s == stored && !whole.empty())
      return std::string(whole);
  }
  return cp437_to_utf8(stored);
}

// A text of several lines on one.
std::string flat(std::string text) {
  // Source titles and the like may span lines, but each entry of the output must stay a single
  // line.
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Returns the name as stored, not yet converted, because whole_or has to compare it with the
// stored text. An unset, dead or freed place gives "".
std::string place_of(const DataSet& data, int n) {
  if (n <= 0 || !data.pla.live(n)) return "";
  PLA p = data.pla.at(n);
  return is_freed_place(p) ? "" : p.NAME.clip();
}

class Shower {
 public:
  Shower(const DataSet& data, int rin)
      : data_(data),
        rin_(rin),
        ind_(data.ind.at(rin)),
        lines_(kept_lines(data.kept, KeptOwner::kIndividual, rin)),
        tree_(kept_tree(data, KeptOwner::kIndividual, rin)) {}

  std::vector<std::string> run();

 private:
  // "[1][2]" for the citations under the slot's or the node's lines.
  std::string cite(const std::vector<const KeptNode*>& sours);
  std::vector<const KeptNode*> slot_citations(int slot);
  void fact(const char* label, int slot, const Str<11>& date, int place);
  void ordinance(const char* label, int slot, const Str<11>& date, const Str<3>& temple);

  const DataSet& data_;
  const int rin_;
  const IND ind_;
  const std::vector<KeptLine> lines_;
  // The citation and event lists hold pointers into this vector, so it must not change while run()
  // works; const ensures that.
  const std::vector<KeptNode> tree_;
  // The entry at index i is the one marked [i + 1] in the text.
  std::vector<KeptCitation> citations_;
  std::vector<std::string> out_;
};

std::string Shower::cite(const std::vector<const KeptNode*>& sours) {
  // Each mark brings its own leading space, so the result can be appended directly and is empty
  // when there is nothing to cite. A source cited in two places gets two numbers, as each citation
  // may have its own page and quality.
  std::string marks;
  for (const KeptNode* s : sours) {
    citations_.push_back(citation_of(*s));
    marks += " [" + std::to_string(citations_.size()) + "]";
  }
  return marks;
}

std::vector<const KeptNode*> Shower::slot_citations(int slot) {
  std::vector<const KeptNode*> out;
  for (const KeptNode& n : tree_) {
    if (n.slot == slot && n.tag == "SOUR") out.push_back(&n);
  }
  return out;
}

void Shower::fact(const char* label, int slot, const Str<11>& date, int place) {
  std::vector<const KeptNode*> sours = slot_citations(slot);
  // A citation alone is enough to show the fact, even with neither date nor place.
  if (date.blank() && place <= 0 && sours.empty()) return;
  std::string text = whole_or(lines_, slot, "DATE", date.clip());
  std::string where = place_of(data_, place);
  if (!where.empty()) {
    where = whole_or(lines_, slot, "PLAC", where);
    text += text.empty() ? where : ", " + where;
  }
  out_.push_back(std::string(label) + ": " + text + cite(sours));
}

void Shower::ordinance(const char* label, int slot, const Str<11>& date, const Str<3>& temple) {
  // Returning before cite() means no number is used up by a citation that has no line to stand on.
  if (date.blank() && temple.blank()) return;
  std::string text = whole_or(lines_, slot, "DATE", date.clip());
  std::string t = whole_or(lines_, slot, "TEMP", temple.clip());
  // A date and a temple give "4 MAY 1890, temple SL"; a temple alone gives "temple SL".
  if (!t.empty()) text += (text.empty() ? "temple " : ", temple ") + t;
  out_.push_back(std::string(label) + ": " + text + cite(slot_citations(slot)));
}

std::vector<std::string> Shower::run() {
  out_.push_back("RIN " + std::to_string(rin_) + ": " +
                 whole_or(lines_, kSlotName, "NAME", ind_.NAME.clip()));
  if (!ind_.SEX.blank()) out_.push_back("Sex: " + cp437_to_utf8(ind_.SEX.clip()));
  if (!ind_.OCCUP.blank()) {
    out_.push_back("Occupation: " + whole_or(lines_, kSlotOccu, "OCCU", ind_.OCCUP.clip()));
  }
  fact("Birth", kSlotBirt, ind_.BIRTHDATE, ind_.BIRTHPLACE);
  fact("Christening", kSlotChr, ind_.CHRDATE, ind_.CHRPLACE);
  fact("Death", kSlotDeat, ind_.DEATHDATE, ind_.DEATHPLACE);
  fact("Burial", kSlotBuri, ind_.BURDATE, ind_.BURPLACE);
  ordinance("LDS baptism", kSlotBapl, ind_.BAPDATE, ind_.BAPTEMP);
  ordinance("Endowment", kSlotEndl, ind_.ENDDATE, ind_.ENDTEMP);
  ordinance("Sealing to parents", kSlotSlgc, ind_.SEALDATE, ind_.SEALTEMP);
  if (ind_.PAR_MRIN > 0) out_.push_back("Parents: marriage " + std::to_string(ind_.PAR_MRIN));
  // Unused marriage places in the record hold no positive number and are passed over.
  for (int16_t m : ind_.MRIN) {
    if (m > 0) out_.push_back("Marriage: " + std::to_string(m));
  }
  // The name line was written first, but its citations are numbered only now, after those of the
  // facts: if the birth took [1] and [2], the name gets [3]. This relies on the name line still
  // being the front of out_.
  std::string name_cites = cite(slot_citations(kSlotName));
  if (!name_cites.empty()) out_.front() += name_cites;

  // The events kept beside the fixed ones, in date order; undated ones last.
  std::vector<const KeptNode*> events;
  for (const KeptNode& n : tree_) {
    if (n.slot == kSlotRecord && n.level == 1 && is_event_tag(n.tag)) events.push_back(&n);
  }
  std::stable_sort(events.begin(), events.end(), [](const KeptNode* a, const KeptNode* b) {
    // Only years are compared, and the stable sort leaves events of one year in their kept order.
    // A year of 0 means undated and counts as 100000, so 1880, 0, 1850 becomes 1850, 1880, 0.
    int ya = year_of(a->part("DATE")), yb = year_of(b->part("DATE"));
    return (ya == 0 ? 100000 : ya) < (yb == 0 ? 100000 : yb);
  });
  if (!events.empty()) out_.push_back("Events:");
  for (const KeptNode* n : events) {
    KeptEvent e = event_of(*n);
    std::string text = "  " + e.tag;
    if (!e.type.empty()) text += " (" + e.type + ")";
    // In GEDCOM a bare Y only states that the event took place, which its being listed already
    // says.
    if (!e.value.empty() && e.value != "Y") text += " " + e.value;
    if (!e.date.empty()) text += ", " + e.date;
    if (!e.place.empty()) text += ", " + e.place;
    std::vector<const KeptNode*> sours;
    // An event of this kind carries its citations as children of its own node, whereas those of
    // the fixed facts are found by slot.
    for (const KeptNode& k : n->kids) {
      if (k.tag == "SOUR") sours.push_back(&k);
    }
    out_.push_back(text + cite(sours));
  }
  std::vector<std::string> names;
  for (const KeptNode& n : tree_) {
    if (n.slot == kSlotRecord && n.level == 1 && n.tag == "NAME") names.push_back("  " + n.value);
  }
  if (!names.empty()) {
    out_.push_back("Other names:");
    out_.insert(out_.end(), names.begin(), names.end());
  }
  std::vector<std::string> notes;
  // The notes are a chain of records linked by NEXTPTR. The count of kNotesLines, which includes
  // blank lines, ends a chain that loops, and the owner check stops at a link leading into another
  // person's notes.
  for (int n = ind_.HISTORY, i = 0; n > 0 && i < kNotesLines && data_.his.live(n); ++i) {
    HIS h = data_.his.at(n);
    if (h.INDIV != rin_) break;
    if (!h.NOTE.blank()) notes.push_back("  " + cp437_to_utf8(h.NOTE.clip()));
    n = h.NEXTPTR;
  }
  if (!notes.empty()) {
    out_.push_back("Notes:");
    out_.insert(out_.end(), notes.begin(), notes.end());
  }
  std::vector<const KeptNode*> record_cites;
  // These citations belong to the person as a whole and not to one field, so they are numbered on
  // a line of their own.
  for (const KeptNode& n : tree_) {
    if (n.slot == kSlotRecord && n.level == 1 && n.tag == "SOUR") record_cites.push_back(&n);
  }
  if (!record_cites.empty()) out_.push_back("Cited for the person:" + cite(record_cites));
  // Every kept line as the export writes it.
  std::vector<std::string> kept;
  for (const KeptLine& line : lines_) {
    // Kind 'W' is left out here, as whole_or already uses those lines in place of the shortened
    // fields.
    if (line.kind == 'L') kept.push_back("  " + std::to_string(line.level) + " " + line.text);
  }
  if (!kept.empty()) {
    out_.push_back("Kept lines:");
    out_.insert(out_.end(), kept.begin(), kept.end());
  }
  if (!citations_.empty()) {
    out_.push_back("Citations:");
    std::vector<KeptSource> sources = kept_sources(data_);
    for (size_t i = 0; i < citations_.size(); ++i) {
      const KeptCitation& c = citations_[i];
      std::string text = "  [" + std::to_string(i + 1) + "] ";
      auto s = std::find_if(sources.begin(), sources.end(),
                            [&](const KeptSource& k) { return k.number == c.source; });
      // A citation may have no matching source record; then its own text stands in, or "(no
      // source)" when that is empty too.
      if (s != sources.end()) {
        text += flat(s->title.empty() ? s->xref : s->title);
        if (!s->author.empty()) text += ", " + flat(s->author);
        if (!s->publication.empty()) text += ", " + flat(s->publication);
      } else {
        text += c.text.empty() ? "(no source)" : c.text;
      }
      if (!c.page.empty()) text += "; " + c.page;
      if (!c.quality.empty()) text += "; quality " + c.quality;
      if (!c.date.empty()) text += "; " + c.date;
      out_.push_back(text);
    }
  }
  return out_;
}

}  // namespace

// A Shower serves for one run: a second would append to the same output and go on with the
// citation numbers. Whether rin is live is not checked here.
std::vector<std::string> show_person(const DataSet& data, int rin) {
  return Shower(data, rin).run();
}

std::vector<std::string> source_list(const DataSet& data) {
  std::vector<std::string> out;
  std::vector<KeptSource> sources = kept_sources(data);
  std::vector<std::pair<int, int>> counts = citation_counts(data);
  for (const KeptSource& s : sources) {
    // A source without an entry in counts stays at 0 and is still listed, as "cited 0 times".
    int cited = 0;
    for (const auto& [n, c] : counts) {
      if (n == s.number) cited = c;
    }
    // The xref already opens the line, so a missing title falls back to the abbreviation, unlike
    // in the citations of a person, where the xref takes its place.
    std::string text = s.xref + " " + flat(s.title.empty() ? s.abbreviation : s.title);
    if (!s.author.empty()) text += ", " + flat(s.author);
    text += ": cited " + std::to_string(cited) + (cited == 1 ? " time" : " times");
    out.push_back(text);
  }
  return out;
}

}  // namespace kledg
