/*
 * Turns the flat kept lines of an owner into trees and reads sources, citations and events out of
 * them. kept_tree does the decoding: levels become nesting, place lines become names and split
 * values are joined, so the readers above it only ask nodes for parts by tag. A source comes from
 * the tree of its own record and its repository's name from a second tree. Citation counts go over
 * the raw records instead and match them to the source numbers. Nothing here writes to the data
 * set.
 */
#include "tools/kept_view.h"

#include <map>

#include "screen/cp437.h"
#include "store/text.h"
#include "tools/kept_edit.h"

namespace kledg {

namespace {


std::string place_text(const DataSet& data, const KeptLine& line) {
  PLA pla;
  if (line.place <= 0 || !data.pla.live(line.place)) return "";
  pla = data.pla.at(line.place);
  if (is_freed_place(pla)) return "";
  std::string_view tag, stored, whole;
  // The whole name is used only while the form stored beside it still equals the place record;
  // once the place is renamed, the record's name wins.
  if (split_whole(line.text, &tag, &stored, &whole) && stored == pla.NAME.clip()) {
    return kept_unescaped(whole);
  }
  return cp437_to_utf8(pla.NAME.clip());
}

}  // namespace

const KeptNode* KeptNode::child(std::string_view t) const {
  for (const KeptNode& k : kids) {
    if (k.tag == t) return &k;
  }
  return nullptr;
}

std::string KeptNode::part(std::string_view t) const {
  const KeptNode* k = child(t);
  return k == nullptr ? std::string() : k->value;
}

std::vector<KeptNode> kept_tree(const DataSet& data, KeptOwner kind, int owner) {
  std::vector<KeptNode> roots;
  // Holds the open ancestors of the next line. Its pointers into the vectors stay valid because a
  // vector only grows after its own earlier elements have been popped.
  std::vector<KeptNode*> stack;
  for (const KeptLine& line : kept_lines(data.kept, kind, owner)) {
    if (line.kind == 'W') continue;
    KeptNode node;
    node.level = line.level;
    node.slot = line.slot;
    if (line.kind == 'P') {
      node.tag = "PLAC";
      node.value = place_text(data, line);
    } else {
      node.tag = std::string(line.tag());
      node.value = kept_unescaped(line.value());
    }
    if (node.tag == "CONC" || node.tag == "CONT") {
      // The export's split pieces join the value they go on.
      while (!stack.empty() && stack.back()->level >= line.level) stack.pop_back();
      // With no open line above it a continuation is dropped.
      if (!stack.empty()) stack.back()->value += (node.tag == "CONT" ? "\n" : "") + node.value;
      continue;
    }
    // A change of slot closes all open lines, so the first line of another slot becomes a root
    // even when its level is deeper.
    while (!stack.empty() && (stack.back()->level >= line.level || stack.back()->slot != line.slot))
      stack.pop_back();
    std::vector<KeptNode>& into = stack.empty() ? roots : stack.back()->kids;
    into.push_back(std::move(node));
    stack.push_back(&into.back());
  }
  return roots;
}

std::vector<KeptSource> kept_sources(const DataSet& data) {
  std::vector<KeptSource> out;
  std::map<int, bool> seen;
  for (int n = 1; n <= data.kept.count(); ++n) {
    if (!data.kept.live(n)) continue;
    KEPT r = data.kept.at(n);
    if (r.OWNER_KIND != static_cast<uint8_t>(KeptOwner::kRecord) || r.LEVEL != 0 || r.KIND != 'L' ||
        seen[r.OWNER])
      continue;
    // Marked before the tag is known, so an owner's tree is built once at most in this loop,
    // whatever it holds.
    seen[r.OWNER] = true;
    std::vector<KeptNode> tree = kept_tree(data, KeptOwner::kRecord, r.OWNER);
    if (tree.empty() || tree[0].tag != "SOUR") continue;
    const KeptNode& s = tree[0];
    KeptSource src;
    src.number = r.OWNER;
    src.xref = kept_record_xref("SOUR", r.OWNER);
    src.title = s.part("TITL");
    // Some programs name a source with NAME rather than TITL.
    if (src.title.empty()) src.title = s.part("NAME");
    src.author = s.part("AUTH");
    src.publication = s.part("PUBL");
    src.abbreviation = s.part("ABBR");
    src.text = s.part("TEXT");
    if (const KeptNode* repo = s.child("REPO")) {
      src.call_number = repo->part("CALN");
      char letter = 0;
      int number = kept_record_of_xref(repo->value, &letter);
      if (number > 0) {
        std::vector<KeptNode> rt = kept_tree(data, KeptOwner::kRecord, number);
        if (!rt.empty()) src.repository = rt[0].part("NAME");
      }
    }
    out.push_back(std::move(src));
  }
  return out;
}

KeptCitation citation_of(const KeptNode& sour) {
  KeptCitation c;
  char letter = 0;
  c.source = kept_record_of_xref(sour.value, &letter);
  // A value that is no source pointer, such as plain words or a pointer with another letter, is
  // kept as text and the source goes back to 0.
  if (c.source == 0 || letter != 'S') {
    c.source = 0;
    c.text = sour.value;
  }
  c.page = sour.part("PAGE");
  c.quality = sour.part("QUAY");
  if (const KeptNode* data = sour.child("DATA")) {
    c.date = data->part("DATE");
    c.quote = data->part("TEXT");
  }
  // TEXT under DATA wins over TEXT directly under the citation.
  if (c.quote.empty()) c.quote = sour.part("TEXT");
  return c;
}

bool is_event_tag(std::string_view t) {
  static const char* const kTags[] = {
      "BIRT", "CHR",  "DEAT", "BURI", "CREM", "ADOP", "BAPM", "BARM", "BASM", "BLES",
      "CHRA", "CONF", "FCOM", "ORDN", "NATU", "EMIG", "IMMI", "CENS", "PROB", "WILL",
      "GRAD", "RETI", "EVEN", "RESI", "EDUC", "RELI", "TITL", "PROP", "NATI", "OCCU",
      "CAST", "DSCR", "IDNO", "NCHI", "NMR",  "SSN",  "FACT", "ANUL", "DIV",  "DIVF",
      "ENGA", "MARB", "MARC", "MARL", "MARS", "MARR"};
  for (const char* k : kTags) {
    if (t == k) return true;
  }
  return false;
}

KeptEvent event_of(const KeptNode& line) {
  KeptEvent e;
  e.tag = line.tag;
  e.value = line.value;
  e.type = line.part("TYPE");
  e.date = line.part("DATE");
  e.place = line.part("PLAC");
  e.age = line.part("AGE");
  e.cause = line.part("CAUS");
  e.agency = line.part("AGNC");
  for (const KeptNode& k : line.kids) {
    if (k.tag == "SOUR") e.citations.push_back(citation_of(k));
  }
  return e;
}

int year_of(std::string_view date) {
  int year = 0;
  for (size_t i = 0; i < date.size();) {
    size_t j = i;
    while (j < date.size() && date[j] >= '0' && date[j] <= '9') ++j;
    // Later numbers overwrite earlier ones: "12 MAR 1850" skips 12 and gives 1850, "BET 1850 AND
    // 1860" gives 1860. At most four digits reach stoi, so it cannot overflow.
    if (j - i == 3 || j - i == 4) year = std::stoi(std::string(date.substr(i, j - i)));
    i = j == i ? i + 1 : j;
  }
  return year;
}

std::vector<std::pair<int, int>> citation_counts(const DataSet& data) {
  std::map<int, int> counts;
  // Starting at 0 lists uncited sources too and limits the counting below to known source numbers.
  for (const KeptSource& s : kept_sources(data)) counts[s.number] = 0;
  for (int n = 1; n <= data.kept.count(); ++n) {
    if (!data.kept.live(n)) continue;
    KEPT r = data.kept.at(n);
    if (r.KIND != 'L' || r.LEVEL == 0 || !r.TEXT.starts_with("SOUR @")) continue;
    char letter = 0;
    // Position 5 is the "@" after "SOUR ", so the pointer is passed from its start.
    int number = kept_record_of_xref(std::string_view(r.TEXT).substr(5), &letter);
    if (letter == 'S' && counts.count(number) != 0) ++counts[number];
  }
  return {counts.begin(), counts.end()};
}

}  // namespace kledg
