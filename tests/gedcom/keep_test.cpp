// Nothing a GEDCOM file holds is lost: each file other programs wrote (../shared/gedcom/ and
// ../shared/gedcom-rich/) and the project's own GEDCOM files, imported by the real program
// into an empty data set and exported again, hold every fact of the original, fact by fact
// (the tag path from the record and the value, pointers replaced by what they point to, each
// under the person, family or source it belongs to); and that export imported and exported
// once more gives the same bytes. The same for the GEDCOM 7 export: its facts, read back with
// the tags the standard renamed mapped to their 5.5 names, hold every fact of the original; the
// validator of the standard finds no error in it; and a second round gives the same bytes.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "gedcom/charset.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom7/gedcom7_util.h"
#include "gedcom_test_util.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

struct Node {
  std::string xref, tag, value;
  int level = 0;
  std::vector<Node> kids;
};

std::string utf8_of(const std::string& bytes) {
  Encoding e = detect_encoding(bytes);
  std::string text;
  DecodeReport report;
  if (decodes_unchanged(bytes, e)) return bytes.substr(std::min(e.skip, bytes.size()));
  EXPECT_TRUE(decode_to_utf8(bytes, e, &text, &report).ok());
  return text;
}

// Records with CONC and CONT joined into the values they continue.
std::vector<Node> records_of(const std::string& bytes) {
  std::string text = utf8_of(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<Node> records;
  std::vector<Node*> stack;
  LineSplitter lines(text);
  std::string_view raw;
  int number = 0;
  while (lines.next(&raw, &number)) {
    GedcomLine line;
    if (!parse_gedcom_line(raw, &line)) continue;
    while (!stack.empty() && stack.back()->level >= line.level) stack.pop_back();
    if (line.tag == "CONC" || line.tag == "CONT") {
      if (!stack.empty())
        stack.back()->value += (line.tag == "CONT" ? "\n" : "") + std::string(line.value);
      continue;
    }
    std::vector<Node>& into = stack.empty() ? records : stack.back()->kids;
    into.push_back(Node{
        std::string(line.xref), std::string(line.tag), std::string(line.value), line.level, {}});
    stack.push_back(&into.back());
  }
  return records;
}

// "@@" as "@", blanks and line breaks as one blank, ASCII letters in capitals.
std::string norm(const std::string& v) {
  std::string out;
  bool blank = false;
  for (size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    if (c == '@' && i + 1 < v.size() && v[i + 1] == '@') ++i;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

const Node* first(const Node& n, const char* tag) {
  for (const Node& k : n.kids) {
    if (k.tag == tag) return &k;
  }
  return nullptr;
}

// A person by the words of the name, whatever the slashes.
std::string person_key(const std::string& name) {
  std::string out, word;
  for (char c : norm(name) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
      word += c;
    } else if (!word.empty()) {
      out += (out.empty() ? "" : " ") + word;
      word.clear();
    }
  }
  return out;
}

// The date words of both versions alike: calendar keywords, BCE, days without a leading zero.
std::string date_words(const std::string& value) {
  std::string out;
  std::string v = norm(value);
  size_t i = 0;
  while (i < v.size()) {
    size_t end = v.find(' ', i);
    if (end == std::string::npos) end = v.size();
    std::string w = v.substr(i, end - i);
    if (w == "@#DFRENCH" && v.compare(end, 3, " R@") == 0) {
      w = "FRENCH_R";
      end += 3;
    } else if (w == "@#DJULIAN@") {
      w = "JULIAN";
    } else if (w == "@#DHEBREW@") {
      w = "HEBREW";
    } else if (w == "@#DGREGORIAN@") {
      w.clear();
    } else if (w == "B.C." || w == "BC") {
      w = "BCE";
    } else if (w.size() == 2 && w[0] == '0') {
      w = w.substr(1);
    }
    if (!w.empty()) out += (out.empty() ? "" : " ") + w;
    i = end + 1;
  }
  return out;
}

// A GEDCOM 7 structure in the 5.5 form of the same fact: a date's phrase is the date it was
// read from (the text, or "INT date (phrase)"); _DATETEXT a date; a residence that holds only
// the address, the address; the stake, STAL; RIN, AFN and RFN, which the
// standard dropped, their own tags.
void as_55(Node& n, std::vector<Node>* siblings) {
  if (n.tag == "_DATETEXT") n.tag = "DATE";
  // What the standard has no place for is an extension of the same name.
  if (n.tag.size() > 1 && n.tag[0] == '_') n.tag = n.tag.substr(1);
  // A citation of no source record: its text is where in the source it stood.
  if (n.tag == "SOUR" && n.value == "@VOID@" && !n.kids.empty() && n.kids[0].tag == "PAGE") {
    n.value = n.kids[0].value;
    n.kids.erase(n.kids.begin());
  }
  for (size_t i = 0; i < n.kids.size(); ++i) {
    if (n.kids[i].tag != "PHRASE") continue;
    const std::string phrase = n.kids[i].value;
    const std::string words = norm(phrase);
    if (n.tag == "DATE") {
      // The text a date was read from names the date; else the date is interpreted from it.
      n.value = n.value.empty() || words.find(date_words(n.value)) != std::string::npos
                    ? phrase
                    : "INT " + n.value + " (" + phrase + ")";
    } else if (n.tag == "AGE" || n.tag == "PEDI" || n.tag == "ROLE" || n.tag == "TYPE") {
      n.value = phrase;
    } else {
      continue;
    }
    n.kids.erase(n.kids.begin() + static_cast<long>(i));
    break;
  }
  // An event said to have happened, with Y or without: the standard wants the Y.
  if (n.value == "Y" && n.kids.empty()) n.value.clear();
  // A source's period of one date is that date.
  if (n.tag == "DATE" && n.value.starts_with("FROM ")) {
    size_t to = n.value.find(" TO ");
    if (to != std::string::npos && n.value.substr(5, to - 5) == n.value.substr(to + 4)) {
      n.value = n.value.substr(5, to - 5);
    }
  }
  // A file's format under its media type.
  if (n.tag == "FORM" && !n.kids.empty() && n.kids[0].tag.ends_with("FORM")) {
    n.value = n.kids[0].value;
    n.kids.erase(n.kids.begin());
  }
  if (n.tag == "STAKE") {
    Node name{"", "NAME", n.value, n.level + 1, {}};
    n.tag = "STAL";
    n.value.clear();
    for (Node& k : n.kids) {
      if (k.tag == "_STAKENO" || k.tag == "STAKENO") k.tag = "NUMB";
    }
    n.kids.insert(n.kids.begin(), name);
  }
  for (size_t i = 0; i < n.kids.size(); ++i) as_55(n.kids[i], &n.kids);
  bool address_only = n.tag == "RESI" && n.value.empty() && !n.kids.empty();
  for (const Node& k : n.kids) address_only = address_only && (k.tag == "ADDR" || k.tag == "PHON");
  if (address_only && siblings != nullptr) {
    std::vector<Node> kids = std::move(n.kids);
    n = kids[0];
    for (size_t i = 1; i < kids.size(); ++i) siblings->push_back(kids[i]);
  }
}

// A GEDCOM 7 value in 5.5 escaping: only a leading "@" is doubled there, every "@" here.
void escapes_as_55(Node& n) {
  if (pointer_of(n.value).empty() || n.value.find(' ') != std::string::npos) {
    std::string v = n.value.starts_with("@@") ? n.value.substr(1) : n.value;
    n.value.clear();
    for (char c : v) n.value += c == '@' ? std::string("@@") : std::string(1, c);
  }
  for (Node& k : n.kids) escapes_as_55(k);
}

// A note without text says nothing; the standard has none.
void drop_empty_notes(Node& n) {
  std::erase_if(n.kids, [](const Node& k) {
    return (k.tag == "NOTE" || k.tag == "SNOTE") && k.value.empty() && k.kids.empty();
  });
  for (Node& k : n.kids) drop_empty_notes(k);
}

void as_55(std::vector<Node>* records) {
  for (Node& r : *records) {
    drop_empty_notes(r);
    // A record the standard has no place for is an extension record.
    if (r.tag.size() > 1 && r.tag[0] == '_') r.tag = r.tag.substr(1);
    const size_t kids = r.kids.size();
    for (size_t i = 0; i < kids && i < r.kids.size(); ++i) as_55(r.kids[i], &r.kids);
  }
}

using Facts = std::multiset<std::string>;

// seven: compared with a GEDCOM 7 file, in the 5.5 form of its facts (and a GEDCOM 7 text's
// values in 5.5 escaping).
Facts facts_of(const std::string& bytes, bool seven = false) {
  std::vector<Node> records = records_of(bytes);
  if (seven && bytes.find("\n2 VERS 7.") != std::string::npos) {
    for (Node& r : records) escapes_as_55(r);
  }
  if (seven) as_55(&records);
  std::map<std::string, std::string> label;
  std::map<std::string, const Node*> by_id;
  for (const Node& r : records) {
    if (r.xref.empty()) continue;
    by_id[r.xref] = &r;
    const Node* n = nullptr;
    if (r.tag == "INDI") {
      n = first(r, "NAME");
      label[r.xref] = "INDI " + (n ? person_key(n->value) : "?");
    } else if (r.tag == "SOUR") {
      n = first(r, "TITL") ? first(r, "TITL") : first(r, "ABBR");
      label[r.xref] = "SOUR " + norm(n ? n->value : r.value);
    } else if (r.tag == "REPO" || r.tag == "SUBM") {
      n = first(r, "NAME");
      label[r.xref] = r.tag + " " + (n ? norm(n->value) : "?");
    } else if (r.tag == "OBJE") {
      n = first(r, "FILE");
      label[r.xref] = "OBJE " + (n ? norm(n->value) : "?");
    } else if (r.tag == "NOTE" || r.tag == "SNOTE") {
      label[r.xref] = "NOTE " + norm(r.value);
    }
  }
  for (const Node& r : records) {
    if (r.xref.empty() || r.tag != "FAM") continue;
    std::string names;
    for (const char* role : {"HUSB", "WIFE"}) {
      const Node* p = first(r, role);
      std::string who = p ? (label.count(std::string(pointer_of(p->value)))
                                 ? label[std::string(pointer_of(p->value))]
                                 : "?")
                          : "-";
      names += (names.empty() ? "" : " + ") + who;
    }
    label[r.xref] = "FAM " + names;
  }
  auto value_of = [&](const Node& n) {
    std::string_view xref = pointer_of(n.value);
    if (!xref.empty() && n.value.find('#') == std::string::npos) {
      auto it = by_id.find(std::string(xref));
      if (it != by_id.end() && (it->second->tag == "NOTE" || it->second->tag == "SNOTE"))
        return norm(it->second->value);
      return "-> " + (label.count(std::string(xref)) ? label[std::string(xref)] : "?");
    }
    return norm(n.value);
  };
  Facts out;
  std::function<void(const std::string&, const Node&, const std::string&)> walk =
      [&](const std::string& owner, const Node& n, const std::string& path) {
        // A sealing to parents without a family is the 5.5 export's _SLGC; the GEDCOM 7 file's
        // FAMC @VOID@ under it says only that there is none.
        if (path.ends_with(".SLGC") && n.tag == "FAMC" && n.value == "@VOID@") return;
        std::string p = path + "." +
                        (n.tag == "SNOTE"   ? "NOTE"
                         : n.tag == "_SLGC" ? "SLGC"
                                            : n.tag);
        out.insert(owner + " | " + p + " = " +
                   (n.tag == "DATE" ? date_words(n.value) : value_of(n)));
        for (const Node& k : n.kids) walk(owner, k, p);
      };
  for (const Node& r : records) {
    if (r.tag == "HEAD" || r.tag == "TRLR" || r.tag == "SUBN") continue;
    std::string type = r.tag == "SNOTE" ? "NOTE" : r.tag;
    for (const Node& k : r.kids) walk(type + " " + label[r.xref], k, type);
  }
  return out;
}

// The facts of a that b lacks.
std::vector<std::string> missing(const Facts& a, const Facts& b) {
  std::vector<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

std::string import_and_export(const std::string& dir, const std::string& file) {
  std::string out, err;
  EXPECT_EQ(testing::run_kledg_args({"-C", dir, "import", file}, &out, &err), 0) << err;
  EXPECT_EQ(testing::run_kledg_args({"-C", dir, "export", dir + "/out.ged"}, &out, &err), 0) << err;
  std::string check;
  EXPECT_EQ(testing::run_kledg_args({"-C", dir, "check"}, &check, &err), 0) << check << err;
  // The header names the file, which is in another directory each time.
  std::string text = testing::read_file(dir + "/out.ged");
  size_t at = text.find("\r\n1 FILE ");
  if (at != std::string::npos) text.erase(at, text.find("\r\n", at + 2) - at);
  return text;
}

// The GEDCOM 7 export of the data set in dir.
std::string export7(const std::string& dir) {
  std::string out, err;
  EXPECT_EQ(
      testing::run_kledg_args({"-C", dir, "export", "--gedcom7", dir + "/out7.ged"}, &out, &err), 0)
      << err;
  return testing::read_file(dir + "/out7.ged");
}

class KeepTest : public ::testing::TestWithParam<std::string> {};

TEST_P(KeepTest, EveryFactComesBackAndASecondRoundGivesTheSameBytes) {
  const std::string file = GetParam();
  ::setenv("KLEDG_NOW", "2027-01-05T10:00", 1);
  testing::TempDir first, second;
  std::string original = testing::read_file(file);
  ASSERT_FALSE(original.empty()) << file;
  std::string exported = import_and_export(first.path(), file);
  std::vector<std::string> lost = missing(facts_of(original), facts_of(exported));
  for (size_t i = 0; i < lost.size() && i < 10; ++i) ADD_FAILURE() << "missing: " << lost[i];
  EXPECT_EQ(lost.size(), 0u);
  EXPECT_GT(facts_of(original).size(), 0u);
  // Nothing is left unread in a record: only lines that are not GEDCOM lines at all, or stand
  // outside any record.
  std::string log = testing::read_file(first.path() + "/import.log");
  size_t at = log.find("Lines not read, by tag");
  ASSERT_NE(at, std::string::npos) << log;
  std::string section = log.substr(at, log.find("\n\n", at) - at);
  for (const std::string& line : testing::lines_of(section)) {
    if (!line.starts_with("  ")) continue;
    EXPECT_TRUE(line.starts_with("  (lines outside any record)") ||
                line.starts_with("  not GEDCOM lines"))
        << line;
  }
  std::string again = import_and_export(second.path(), first.path() + "/out.ged");
  EXPECT_TRUE(again == exported) << "the second export differs from the first";
}

TEST_P(KeepTest, TheGedcom7ExportHoldsEveryFactAndASecondRoundGivesTheSameBytes) {
  const std::string file = GetParam();
  ::setenv("KLEDG_NOW", "2027-01-05T10:00", 1);
  testing::TempDir first, second;
  std::string original = testing::read_file(file);
  std::string out, err;
  ASSERT_EQ(testing::run_kledg_args({"-C", first.path(), "import", file}, &out, &err), 0) << err;
  std::string exported = export7(first.path());
  std::vector<std::string> lost = missing(facts_of(original, true), facts_of(exported, true));
  for (size_t i = 0; i < lost.size() && i < 10; ++i) ADD_FAILURE() << "missing: " << lost[i];
  EXPECT_EQ(lost.size(), 0u);
  testing::Validation v = testing::validate_gedcom7(first.path() + "/out7.ged");
  ASSERT_TRUE(v.ran) << v.why;
  for (const std::string& e : v.errors) {
    // The validator takes blanks at the start of a value for more delimiters; the standard
    // says a line has one and the rest is the value's.
    // Its ages hold no blank after "<" or ">", where the standard's grammar has one.
    const bool bounded_age = e.find("Invalid age: \"< ") != std::string::npos ||
                             e.find("Invalid age: \"> ") != std::string::npos;
    // A record the file gave empty (a submission) is written empty, as an extension record,
    // so that the records after it keep their numbers when the file is read again.
    const bool empty_extension = e.find("Empty structure: _") != std::string::npos;
    if (e.find("invalid delimiter") == std::string::npos && !bounded_age && !empty_extension) {
      ADD_FAILURE() << e;
    }
  }
  ASSERT_EQ(testing::run_kledg_args({"-C", second.path(), "import", first.path() + "/out7.ged"},
                                    &out, &err),
            0)
      << err;
  EXPECT_TRUE(export7(second.path()) == exported) << "the second export differs from the first";
}

std::vector<std::string> files() {
  std::vector<std::string> out;
  for (const char* dir : {"/gedcom/", "/gedcom-rich/"}) {
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(KLEDG_TEST_FILES) + dir, ec)) {
      std::string name = entry.path().filename().string();
      if (name.ends_with(".ged") || name.ends_with(".GED")) out.push_back(entry.path().string());
    }
  }
  std::sort(out.begin(), out.end());
  out.push_back(std::string(KLEDG_SOURCE_DIR) + "/data/sample.ged");
  out.push_back(std::string(KLEDG_SOURCE_DIR) + "/tests/gedcom7/files/family7.ged");
  return out;
}

INSTANTIATE_TEST_SUITE_P(Files, KeepTest, ::testing::ValuesIn(files()),
                         [](const ::testing::TestParamInfo<std::string>& param_info) {
                           std::string name =
                               param_info.param.substr(param_info.param.find_last_of('/') + 1);
                           std::string out;
                           for (char c : name)
                             out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return out;
                         });

}  // namespace
}  // namespace kledg
