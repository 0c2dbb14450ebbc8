// Citations and sources as kept lines: read into their editors' fields, written back keeping
// every line the editors do not show.

#include <algorithm>
#include <map>
#include <set>

#include "screen/cp437.h"
#include "store/key_index.h"
#include "store/text.h"
#include "tools/kept_edit.h"
#include "tools/kept_view.h"
#include "tools/sources.h"

namespace kledg {

namespace {

// Turns kept GEDCOM lines into the plain fields of the editors and back, and searches those lines.
// Reading takes an owner's whole list and finds fields by tag and level. Writing reads the stored
// state again, builds a new list and hands put_owner_lines both the old and the new one; a field
// equal to its stored value keeps its old lines, and lines with other tags are copied along. A
// citation is known only by its index in the owner's list, so indices must be fetched again after
// a write. The last part lists citing places and finds words.
const char* const kCitationTags[] = {"PAGE", "QUAY", "DATA", "TEXT", "NOTE"};
// REPO is not listed because write_source copies or rebuilds that group by itself. A tag added
// here also needs a field_lines call there, or its lines are lost at the next save.
const char* const kSourceTags[] = {"TITL", "AUTH", "PUBL", "ABBR", "NOTE"};

// The range is half open: find_if gives back its end when the tag is not in it.
bool in(const char* const* from, const char* const* to, const std::string& tag) {
  return std::find_if(from, to, [&](const char* t) { return tag == t; }) != to;
}

// A note by pointer is a record of its own, not text to edit.
bool is_pointer(const KeptLine& line) {
  return line.value().starts_with("@");
}

// The lines under lines[i] one level down whose tag is `tag` (with their own lines).
std::vector<KeptLine> sub_group(const std::vector<KeptLine>& lines, size_t i,
                                const std::string& tag) {
  // Gathers every group with the tag, one after the other, while sub_value reads only the first. A
  // source with two NOTE groups thus keeps both as long as the note is not edited.
  std::vector<KeptLine> g;
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    // Only direct children count, so a DATE under DATA is not taken for one under SOUR. Pointers
    // are left to other_lines, which carries them over.
    if (lines[j].level == lines[i].level + 1 && line_tag(lines[j]) == tag && !is_pointer(lines[j]))
      g.insert(g.end(), lines.begin() + static_cast<long>(j),
               lines.begin() + static_cast<long>(group_end(lines, j)));
  }
  return g;
}

// The value of the first line one level under lines[i] with the tag; "" when none.
std::string sub_value(const std::vector<KeptLine>& lines, size_t i, const std::string& tag) {
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    if (lines[j].level == lines[i].level + 1 && line_tag(lines[j]) == tag && !is_pointer(lines[j]))
      return group_value(lines, j);
  }
  return "";
}

// Adds the lines of a field: its old ones when it is unchanged, else a new line (none when
// empty).
void field_lines(std::vector<KeptLine>* out, const std::vector<KeptLine>& old, bool unchanged,
                 const KeptLine& fresh, const std::string& value) {
  // Old lines are copied whole, with whatever stands under them. A changed value gets one fresh
  // line in place of the old groups, and a field the user emptied gets none. The fresh line comes
  // with its tag only: "PAGE" and the value "p. 12" make "PAGE p. 12".
  if (unchanged && !old.empty()) {
    out->insert(out->end(), old.begin(), old.end());
  } else if (!value.empty()) {
    KeptLine l = fresh;
    l.text += " " + kept_escaped(value);
    out->push_back(l);
  }
}

// Lines under lines[i] one level down that the editor does not show, in their order.
void other_lines(std::vector<KeptLine>* out, const std::vector<KeptLine>& lines, size_t i,
                 const char* const* from, const char* const* to) {
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    // Deeper lines are not judged by themselves; they come along with the group they stand in.
    if (lines[j].level != lines[i].level + 1) continue;
    // A pointer passes even when its tag is listed: sub_group leaves out a NOTE that points to a
    // record, so it would vanish if it were skipped here too.
    if (in(from, to, line_tag(lines[j])) && !is_pointer(lines[j])) continue;
    out->insert(out->end(), lines.begin() + static_cast<long>(j),
                lines.begin() + static_cast<long>(group_end(lines, j)));
  }
}

// kSlotRecord falls to the default; all_citings and fact_of replace that word with the event's
// name, or with Person or Family.
std::string slot_label(int slot) {
  switch (slot) {
    case kSlotName:
      return "Name";
    case kSlotSex:
      return "Sex";
    case kSlotOccu:
      return "Occupation";
    case kSlotBirt:
      return "Birth";
    case kSlotChr:
      return "Christening";
    case kSlotDeat:
      return "Death";
    case kSlotBuri:
      return "Burial";
    case kSlotBapl:
      return "LDS baptism";
    case kSlotEndl:
      return "Endowment";
    case kSlotSlgc:
      return "Sealing to parents";
    case kSlotMarr:
      return "Marriage";
    case kSlotSlgs:
      return "Sealing to spouse";
    default:
      return "Record";
  }
}

// A pointer to another kind of record gives 0, just like a value that is no pointer, so callers
// need one test only.
int own_record_number(const std::string& xref, char want) {
  char letter = 0;
  int n = kept_record_of_xref(xref, &letter);
  return letter == want ? n : 0;
}

}  // namespace

FactRef fact_ref(const FactRow& row, int rin, int mrin) {
  FactRef f;
  f.owner = row.owner;
  f.number = row.owner == KeptOwner::kFamily ? mrin : rin;
  f.slot = row.slot;
  f.line = row.line;
  return f;
}

// The indices count from the start of the owner's whole list, which is how read_citation,
// write_citation and delete_citation take them.
std::vector<int> citation_lines(const DataSet& data, const FactRef& fact) {
  const std::vector<KeptLine> lines = kept_lines(data.kept, fact.owner, fact.number);
  std::vector<int> out;
  // An added event is a kept line itself, so its citations are the SOUR lines one level below it,
  // inside its group.
  if (fact.line >= 0) {
    const size_t i = static_cast<size_t>(fact.line);
    if (i >= lines.size()) return out;
    for (size_t j = i + 1; j < group_end(lines, i); ++j) {
      if (lines[j].kind == 'L' && lines[j].level == lines[i].level + 1 && lines[j].tag() == "SOUR")
        out.push_back(static_cast<int>(j));
    }
    return out;
  }
  // The lines of a slot are known by their slot number, and its direct citations stand at level 2.
  // A deeper SOUR line, say at level 3 under a note, is not one of them.
  for (size_t j = 0; j < lines.size(); ++j) {
    if (lines[j].slot == fact.slot && lines[j].kind == 'L' && lines[j].level == 2 &&
        lines[j].tag() == "SOUR")
      out.push_back(static_cast<int>(j));
  }
  return out;
}

CitationFields read_citation(const DataSet& data, const FactRef& fact, int line) {
  const std::vector<KeptLine> lines = kept_lines(data.kept, fact.owner, fact.number);
  CitationFields c;
  if (line < 0 || line >= static_cast<int>(lines.size())) return c;
  const size_t i = static_cast<size_t>(line);
  const std::string value(lines[i].value());
  // A citation points to a source record or gives the source in words; only in the second case is
  // the value unescaped and shown as text.
  c.source = own_record_number(value, 'S');
  if (c.source == 0) c.source_text = kept_unescaped(value);
  c.page = sub_value(lines, i, "PAGE");
  c.quality = sub_value(lines, i, "QUAY");
  c.notes = sub_value(lines, i, "NOTE");
  c.text = sub_value(lines, i, "TEXT");
  // DATE stands two levels below the citation, so sub_value has to be asked about the DATA line
  // and not about the SOUR line.
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    if (lines[j].level != lines[i].level + 1 || lines[j].tag() != "DATA") continue;
    c.date = sub_value(lines, j, "DATE");
    // Text directly under SOUR goes first; the one under DATA is taken only when there is none.
    if (c.text.empty()) c.text = sub_value(lines, j, "TEXT");
  }
  return c;
}

// Builds the citation's whole group anew and sets it in place of the old one, or between two lines
// when adding. An index outside the list counts as adding.
bool write_citation(DataSet& data, const FactRef& fact, int line, const CitationFields& c) {
  const std::vector<KeptLine> lines = kept_lines(data.kept, fact.owner, fact.number);
  const bool adding = line < 0 || line >= static_cast<int>(lines.size());
  const CitationFields was = adding ? CitationFields() : read_citation(data, fact, line);
  // Line -1 must not be cast as it is, or it would become a huge index. When adding, i gets its
  // real value below.
  size_t i = static_cast<size_t>(std::max(line, 0));
  size_t end = adding ? 0 : group_end(lines, i);
  int level = 2;
  if (adding) {
    // After the fact's last line: under the event, or the slot's lines.
    end = lines.size();
    // Under an added event the citation goes after everything the event holds, one level deeper
    // than the event.
    if (fact.line >= 0 && fact.line < static_cast<int>(lines.size())) {
      const size_t e = static_cast<size_t>(fact.line);
      end = group_end(lines, e);
      level = lines[e].level + 1;
    } else {
      // For a slot the place is after its last line: lines of the slot at 3 and 4 give end 5. A
      // slot without lines gets its citation at the end of the list.
      for (size_t j = 0; j < lines.size(); ++j) {
        if (lines[j].slot == fact.slot) end = j + 1;
      }
    }
    // With i equal to end the range to replace is empty, so the joining below inserts and removes
    // nothing.
    i = end;
  } else {
    level = lines[i].level;
  }
  // Lines under an added event carry kSlotRecord, whatever slot the reference holds.
  const int slot = fact.line >= 0 ? kSlotRecord : fact.slot;
  auto fresh = [&](int lv, const std::string& tag) {
    return kept_line(fact.owner, fact.number, slot, lv, tag);
  };
  std::vector<KeptLine> out;
  std::string head = "SOUR";
  if (c.source > 0) {
    head += " " + kept_record_xref("SOUR", c.source);
  } else if (!c.source_text.empty()) {
    head += " " + kept_escaped(c.source_text);
  }
  // An existing citation keeps its stored line, with its level and slot, and only the text is
  // replaced.
  out.push_back(adding ? fresh(level, head) : lines[i]);
  out.back().text = head;
  const std::vector<KeptLine> none;
  field_lines(&out, adding ? none : sub_group(lines, i, "PAGE"), c.page == was.page,
              fresh(level + 1, "PAGE"), c.page);
  field_lines(&out, adding ? none : sub_group(lines, i, "QUAY"), c.quality == was.quality,
              fresh(level + 1, "QUAY"), c.quality);
  // Date and text share the DATA group, so a change in either rebuilds it from both: for a
  // citation at level 2, DATA goes to level 3 and DATE and TEXT to level 4. Text that stood
  // directly under SOUR moves under DATA this way. When both are emptied, nothing is written.
  const bool data_same = c.date == was.date && c.text == was.text;
  std::vector<KeptLine> old_data = adding ? none : sub_group(lines, i, "DATA");
  std::vector<KeptLine> old_text = adding ? none : sub_group(lines, i, "TEXT");
  if (data_same) {
    out.insert(out.end(), old_data.begin(), old_data.end());
    out.insert(out.end(), old_text.begin(), old_text.end());
  } else if (!c.date.empty() || !c.text.empty()) {
    out.push_back(fresh(level + 1, "DATA"));
    if (!c.date.empty()) out.push_back(fresh(level + 2, "DATE " + kept_escaped(c.date)));
    if (!c.text.empty()) out.push_back(fresh(level + 2, "TEXT " + kept_escaped(c.text)));
  }
  field_lines(&out, adding ? none : sub_group(lines, i, "NOTE"), c.notes == was.notes,
              fresh(level + 1, "NOTE"), c.notes);
  // The list must hold just the tags handled above: one missing from it would be written twice,
  // and one too many would be dropped.
  if (!adding) other_lines(&out, lines, i, std::begin(kCitationTags), std::end(kCitationTags));
  // The lines before i, the new group, then the lines from end on. With ten lines and an old group
  // at 4 to 6, five new lines give 4 + 5 + 3 = 12.
  std::vector<KeptLine> all(lines.begin(), lines.begin() + static_cast<long>(i));
  all.insert(all.end(), out.begin(), out.end());
  all.insert(all.end(), lines.begin() + static_cast<long>(end), lines.end());
  return put_owner_lines(data, fact.owner, fact.number, lines, all);
}

void delete_citation(DataSet& data, const FactRef& fact, int line) {
  const std::vector<KeptLine> lines = kept_lines(data.kept, fact.owner, fact.number);
  if (line < 0 || line >= static_cast<int>(lines.size())) return;
  const size_t i = static_cast<size_t>(line);
  std::vector<KeptLine> now = lines;
  // The lines under the citation go with it; left behind, they would read as part of the line
  // before.
  now.erase(now.begin() + static_cast<long>(i),
            now.begin() + static_cast<long>(group_end(lines, i)));
  (void)put_owner_lines(data, fact.owner, fact.number, lines, now);
}

std::string quality_words(const std::string& quality) {
  if (quality == "0") return "unreliable";
  if (quality == "1") return "questionable";
  if (quality == "2") return "secondary evidence";
  if (quality == "3") return "direct evidence";
  return "";
}

std::vector<SourceEntry> source_entries(const DataSet& data) {
  std::vector<SourceEntry> out;
  std::map<int, int> counts;
  // Kept in a map so that a source without a count reads as 0 below.
  for (const auto& [n, c] : citation_counts(data)) counts[n] = c;
  for (const KeptSource& s : kept_sources(data)) {
    SourceEntry e;
    e.number = s.number;
    // A source without a title goes by its abbreviation, and one with neither by its record
    // pointer, so it can still be picked from the list.
    std::string title = s.title.empty() ? s.abbreviation : s.title;
    // A title kept over several lines has to fit one row of the list.
    std::replace(title.begin(), title.end(), '\n', ' ');
    e.title = title.empty() ? s.xref : screen_text(title);
    e.key = text_key(e.title);
    e.cited = counts[s.number];
    out.push_back(std::move(e));
  }
  // Equal titles go by record number, so they have a fixed order in the list.
  std::stable_sort(out.begin(), out.end(), [](const SourceEntry& a, const SourceEntry& b) {
    return a.key != b.key ? a.key < b.key : a.number < b.number;
  });
  return out;
}

SourceFields read_source(const DataSet& data, int number) {
  SourceFields s;
  const std::vector<KeptLine> lines = kept_lines(data.kept, KeptOwner::kRecord, number);
  if (lines.empty()) return s;
  s.title = sub_value(lines, 0, "TITL");
  s.author = sub_value(lines, 0, "AUTH");
  s.publication = sub_value(lines, 0, "PUBL");
  s.abbreviation = sub_value(lines, 0, "ABBR");
  s.notes = sub_value(lines, 0, "NOTE");
  // Only the first REPO line is read, the same one write_source changes. The call number stands
  // under it in the source, while name and address are in the repository's own record.
  for (size_t j = 1; j < lines.size(); ++j) {
    if (lines[j].level != 1 || lines[j].tag() != "REPO") continue;
    s.call_number = sub_value(lines, j, "CALN");
    const int repo = own_record_number(std::string(lines[j].value()), 'R');
    const std::vector<KeptLine> r = kept_lines(data.kept, KeptOwner::kRecord, repo);
    if (repo > 0 && !r.empty()) {
      s.repository = sub_value(r, 0, "NAME");
      s.repository_address = sub_value(r, 0, "ADDR");
    }
    break;
  }
  return s;
}

namespace {

// The repository record's name and address; a new record when repo is 0. Returns its number.
int write_repository(DataSet& data, int repo, const SourceFields& s, const SourceFields& was) {
  std::vector<KeptLine> lines;
  if (repo > 0) lines = kept_lines(data.kept, KeptOwner::kRecord, repo);
  // A number without stored lines is treated like 0: the record gets the number after the last
  // one. The list then holds just the head, which the code below needs as lines[0].
  if (repo == 0 || lines.empty()) {
    repo = last_kept_record(data.kept) + 1;
    lines = {kept_line(KeptOwner::kRecord, repo, kSlotRecord, 0, "REPO")};
  }
  auto fresh = [&](const std::string& tag) {
    return kept_line(KeptOwner::kRecord, repo, kSlotRecord, 1, tag);
  };
  std::vector<KeptLine> out = {lines[0]};
  // Several sources may point to one repository record, so a new name or address shows in each of
  // them.
  field_lines(&out, sub_group(lines, 0, "NAME"), s.repository == was.repository, fresh("NAME"),
              s.repository);
  field_lines(&out, sub_group(lines, 0, "ADDR"), s.repository_address == was.repository_address,
              fresh("ADDR"), s.repository_address);
  const char* const shown[] = {"NAME", "ADDR"};
  other_lines(&out, lines, 0, std::begin(shown), std::end(shown));
  if (!put_owner_lines(data, KeptOwner::kRecord, repo, lines, out)) return 0;
  return repo;
}

}  // namespace

// Compares each field with the stored record and rebuilds that record around the changes. Callers
// must go on with the returned number, since a number whose record has no lines is replaced by a
// new one as well.
int write_source(DataSet& data, int number, const SourceFields& s) {
  std::vector<KeptLine> lines;
  if (number > 0) lines = kept_lines(data.kept, KeptOwner::kRecord, number);
  // Read before number can change below, while it still names the record being edited.
  const SourceFields was = number > 0 ? read_source(data, number) : SourceFields();
  if (number == 0 || lines.empty()) {
    number = last_kept_record(data.kept) + 1;
    lines = {kept_line(KeptOwner::kRecord, number, kSlotRecord, 0, "SOUR")};
  }
  auto fresh = [&](int level, const std::string& tag) {
    return kept_line(KeptOwner::kRecord, number, kSlotRecord, level, tag);
  };
  std::vector<KeptLine> out = {lines[0]};
  // The fields come out in this fixed order, then the lines the editor does not show, then a
  // changed repository, whatever their order was before.
  field_lines(&out, sub_group(lines, 0, "TITL"), s.title == was.title, fresh(1, "TITL"), s.title);
  field_lines(&out, sub_group(lines, 0, "AUTH"), s.author == was.author, fresh(1, "AUTH"),
              s.author);
  field_lines(&out, sub_group(lines, 0, "PUBL"), s.publication == was.publication, fresh(1, "PUBL"),
              s.publication);
  field_lines(&out, sub_group(lines, 0, "ABBR"), s.abbreviation == was.abbreviation,
              fresh(1, "ABBR"), s.abbreviation);
  field_lines(&out, sub_group(lines, 0, "NOTE"), s.notes == was.notes, fresh(1, "NOTE"), s.notes);
  // The repository: the one it names, or a new one when a name or an address is typed.
  size_t repo_line = lines.size();
  // With no REPO line, repo_line stays at lines.size(), and the tests below rely on that.
  for (size_t j = 1; j < lines.size(); ++j) {
    if (lines[j].level == 1 && lines[j].tag() == "REPO") {
      repo_line = j;
      break;
    }
  }
  // The three fields lie in two records but are judged together, so a new call number alone also
  // goes through write_repository.
  const bool repo_same = s.repository == was.repository &&
                         s.repository_address == was.repository_address &&
                         s.call_number == was.call_number;
  for (size_t j = 1; j < lines.size(); ++j) {
    if (lines[j].level != 1) continue;
    const std::string tag = line_tag(lines[j]);
    if (in(std::begin(kSourceTags), std::end(kSourceTags), tag) && !is_pointer(lines[j])) continue;
    // The changed REPO group is left out here and built anew below. Any further REPO lines are
    // copied as they are.
    if (j == repo_line && !repo_same) continue;
    out.insert(out.end(), lines.begin() + static_cast<long>(j),
               lines.begin() + static_cast<long>(group_end(lines, j)));
  }
  if (!repo_same) {
    int repo = repo_line < lines.size()
                   ? own_record_number(std::string(lines[repo_line].value()), 'R')
                   : 0;
    const bool wanted =
        !s.repository.empty() || !s.repository_address.empty() || !s.call_number.empty();
    // With no record to write to and nothing typed, no repository is made.
    if (repo > 0 || wanted) {
      // A new source's record must exist before the repository takes the next number.
      if (!put_owner_lines(data, KeptOwner::kRecord, number,
                           kept_lines(data.kept, KeptOwner::kRecord, number), out))
        return 0;
      // If the source was just stored as record 8, the last one, a new repository becomes record
      // 9. Its number is needed for the pointer, so the REPO line can only be made after this
      // call.
      repo = write_repository(data, repo, s, was);
      if (repo == 0) return 0;
      KeptLine head = fresh(1, "REPO " + kept_record_xref("REPO", repo));
      std::vector<KeptLine> under;
      if (repo_line < lines.size()) {
        // What else stood under the old REPO line is carried over; the call number is written from
        // its field instead.
        for (size_t j = repo_line + 1; j < group_end(lines, repo_line); ++j) {
          if (line_tag(lines[j]) != "CALN" || lines[j].level != 2) under.push_back(lines[j]);
        }
      }
      out.push_back(head);
      if (!s.call_number.empty()) out.push_back(fresh(2, "CALN " + kept_escaped(s.call_number)));
      out.insert(out.end(), under.begin(), under.end());
    }
  }
  // The old state is read again here, because the repository branch may have stored the record
  // already.
  if (!put_owner_lines(data, KeptOwner::kRecord, number,
                       kept_lines(data.kept, KeptOwner::kRecord, number), out))
    return 0;
  return number;
}

int times_cited(const DataSet& data, int number) {
  // The whole line is compared, not its beginning, so the count for record 1 does not take in
  // record 12.
  const std::string line = "SOUR " + kept_record_xref("SOUR", number);
  int n = 0;
  for (int r = 1; r <= data.kept.count(); ++r) {
    if (!data.kept.live(r)) continue;
    KEPT k = data.kept.at(r);
    // Level 0 is left out because a citation always stands under something. Lines count whoever
    // owns them, while all_citings passes over owners it cannot trace to a live person.
    if (k.KIND == 'L' && k.LEVEL > 0 && k.TEXT == line) ++n;
  }
  return n;
}

// Without with_citations the pointers stay as they are and nothing is checked here, so the caller
// has to know that times_cited is 0.
void delete_source(DataSet& data, int number, bool with_citations) {
  if (with_citations) drop_kept_pointers(data.kept, kept_record_xref("SOUR", number));
  remove_kept(data.kept, KeptOwner::kRecord, number);
}

void merge_sources(DataSet& data, int keep, int gone) {
  // Merging a source with itself would delete the record its citations still point to.
  if (keep == gone) return;
  // Only the pointers are moved. The title, notes and other fields of the source that goes are not
  // copied and are lost with its record.
  replace_kept_pointers(data.kept, kept_record_xref("SOUR", gone), kept_record_xref("SOUR", keep));
  remove_kept(data.kept, KeptOwner::kRecord, gone);
}

std::map<int, std::vector<Citing>> all_citings(const DataSet& data) {
  // The owners that cite anything, in order, each read once.
  std::set<std::pair<int, int>> owners;
  for (int r = 1; r <= data.kept.count(); ++r) {
    if (!data.kept.live(r)) continue;
    KEPT k = data.kept.at(r);
    if (k.KIND == 'L' && k.LEVEL > 0 && k.TEXT.starts_with("SOUR @S"))
      owners.insert({k.OWNER_KIND, k.OWNER});
  }
  std::map<int, std::vector<Citing>> out;
  for (const auto& [kind, owner] : owners) {
    // Stays 0 for an owner with no person behind it, such as a record of its own or a dead
    // marriage, and the owner is then skipped.
    int rin = 0;
    if (kind == static_cast<int>(KeptOwner::kIndividual)) {
      rin = owner;
    } else if (kind == static_cast<int>(KeptOwner::kFamily) && owner <= data.mar.count() &&
               data.mar.live(owner)) {
      MAR m = data.mar.at(owner);
      rin = m.HUSBAND > 0 ? m.HUSBAND : m.WIFE;
    }
    if (rin <= 0 || rin > data.ind.count() || !data.ind.live(rin)) continue;
    const std::string who =
        "RIN " + std::to_string(rin) + " " + display_name(data.ind.at(rin).NAME);
    const std::vector<KeptLine> lines = kept_lines(data.kept, static_cast<KeptOwner>(kind), owner);
    for (size_t j = 0; j < lines.size(); ++j) {
      if (lines[j].kind != 'L' || lines[j].level == 0 || lines[j].tag() != "SOUR") continue;
      char letter = 0;
      const int number = kept_record_of_xref(lines[j].value(), &letter);
      // A citation that gives its source in words has no record to be listed under.
      if (number == 0 || letter != 'S') continue;
      std::string what = slot_label(lines[j].slot);
      if (lines[j].slot == kSlotRecord) {
        what = kind == static_cast<int>(KeptOwner::kFamily) ? "Family" : "Person";
        // Walks back to the line the citation hangs under. At level 2 that is the level 1 line,
        // which gives the name. A citation at level 3 meets a level 2 line first and stops, and
        // one at level 1 finds none, so both stay Person or Family. The test b-- > 0 comes before
        // the count down, so the loop ends cleanly at index 0.
        for (size_t b = j; b-- > 0;) {
          if (lines[b].level < lines[j].level && lines[b].level == 1) {
            what = event_type_name(std::string(lines[b].tag()));
            break;
          }
          if (lines[b].level < lines[j].level) break;
        }
      }
      const std::string page = sub_value(lines, j, "PAGE");
      Citing c;
      c.rin = rin;
      c.fact = what + (page.empty() ? "" : ", " + screen_text(page));
      c.what = who + ": " + c.fact;
      out[number].push_back(std::move(c));
    }
  }
  return out;
}

std::vector<Citing> where_cited(const DataSet& data, int number) {
  // Reads the citations of all sources and keeps one list. The map is local, so the list can be
  // moved out of it; a source nobody cites gives an empty one.
  std::map<int, std::vector<Citing>> all = all_citings(data);
  auto it = all.find(number);
  return it == all.end() ? std::vector<Citing>() : std::move(it->second);
}

namespace {

std::vector<std::string> folded_words(const std::string& words) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < words.size()) {
    size_t j = words.find(' ', i);
    if (j == std::string::npos) j = words.size();
    // Two spaces in a row give j equal to i and no word, so "anna  1890" is two words and not
    // three.
    if (j > i) out.push_back(text_key(words.substr(i, j - i)));
    i = j + 1;
  }
  return out;
}

// The text around the first word's place, about 44 characters.
std::string around(const std::string& text, const std::string& folded, const std::string& word) {
  // The place is found in the folded text and used in the plain one, which relies on folding to
  // leave each character in its position.
  size_t at = folded.find(word);
  if (at == std::string::npos || text.size() <= 44) return text;
  // Up to 16 characters stay in front of the word: found at 30 in a text of 100, it gives
  // characters 14 to 57 with dots on both sides.
  size_t from = at > 16 ? at - 16 : 0;
  std::string out = text.substr(from, 44);
  return (from > 0 ? "..." : "") + out + (from + 44 < text.size() ? "..." : "");
}

// The fact a line belongs to: its slot's, or the event it stands under.
std::string fact_of(const std::vector<KeptLine>& lines, size_t j, bool family) {
  if (lines[j].slot != kSlotRecord) return slot_label(lines[j].slot);
  // Starts at j itself, so an event's own line gets that event's name, and climbs past deeper
  // lines to the nearest one at level 1. If that is no event, the line belongs to the person or
  // family as a whole.
  for (size_t b = j + 1; b-- > 0;) {
    if (lines[b].level == 1) {
      if (is_event_tag(lines[b].tag())) return event_type_name(std::string(lines[b].tag()));
      break;
    }
    if (lines[b].level < 1) break;
  }
  return family ? "Family" : "Person";
}

}  // namespace

std::vector<FoundHit> find_in_kept(const DataSet& data, const std::string& words) {
  std::vector<FoundHit> out;
  const std::vector<std::string> want = folded_words(words);
  // Without words the test below would hold for every line that has a value.
  if (want.empty()) return out;
  // The set gives each owner once, by kind and then by number, and the hits come out in that
  // order.
  std::set<std::pair<int, int>> owners;
  for (int r = 1; r <= data.kept.count(); ++r) {
    if (!data.kept.live(r)) continue;
    KEPT k = data.kept.at(r);
    owners.insert({k.OWNER_KIND, k.OWNER});
  }
  auto place_name = [&](int n) {
    if (n <= 0 || n > data.pla.count() || !data.pla.live(n)) return std::string();
    PLA p = data.pla.at(n);
    return is_freed_place(p) ? std::string() : p.NAME.clip();
  };
  for (const auto& [kind, owner] : owners) {
    const KeptOwner k = static_cast<KeptOwner>(kind);
    if (k != KeptOwner::kIndividual && k != KeptOwner::kFamily && k != KeptOwner::kRecord) continue;
    const std::vector<KeptLine> lines = kept_lines(data.kept, k, owner);
    if (lines.empty()) continue;
    // Of the records only sources are searched, so a repository is not found by its name.
    if (k == KeptOwner::kRecord && lines[0].tag() != "SOUR") continue;
    int rin = owner;
    if (k == KeptOwner::kFamily) {
      if (owner > data.mar.count() || !data.mar.live(owner)) continue;
      MAR m = data.mar.at(owner);
      rin = m.HUSBAND > 0 ? m.HUSBAND : m.WIFE;
    }
    std::string who;
    if (k == KeptOwner::kRecord) {
      std::string title = screen_text(sub_value(lines, 0, "TITL"));
      who = "Source " + (title.empty() ? kept_record_xref("SOUR", owner) : title);
    } else {
      if (rin <= 0 || rin > data.ind.count() || !data.ind.live(rin)) continue;
      who = "RIN " + std::to_string(rin) + " " + display_name(data.ind.at(rin).NAME);
    }
    for (size_t j = 0; j < lines.size(); ++j) {
      const KeptLine& l = lines[j];
      if (l.kind == 'W' || l.level == 0) continue;
      // A line of kind P refers to a place by number, so its name is looked up. A dead or freed
      // place gives an empty value, which matches nothing.
      std::string value = l.kind == 'P' ? place_name(l.place) : screen_text(group_value(lines, j));
      // CONT and CONC lines continue the value of the line above them, and a pointer holds no
      // words of its own.
      if (l.kind == 'L' && (l.tag() == "CONT" || l.tag() == "CONC" || is_pointer(l))) continue;
      const std::string folded = text_key(value);
      bool all = !value.empty();
      // All the words must be in the same value, in any order, and a part of a word is enough: "18
      // ann" finds "Anna 1890".
      for (const std::string& w : want) all = all && folded.find(w) != std::string::npos;
      if (!all) continue;
      FoundHit h;
      // Only one of source and rin is set; the other stays 0 and so tells the two kinds of hit
      // apart.
      if (k == KeptOwner::kRecord) {
        h.source = owner;
        h.text = who + ": " + around(value, folded, want[0]);
      } else {
        h.rin = rin;
        h.text = who + ": " + fact_of(lines, j, k == KeptOwner::kFamily) + ": " +
                 around(value, folded, want[0]);
      }
      out.push_back(std::move(h));
    }
  }
  return out;
}

}  // namespace kledg
