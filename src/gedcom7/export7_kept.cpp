#include "gedcom7/export7_kept.h"

#include <array>
#include <vector>

#include "gedcom/export_records.h"
#include "gedcom/gedcom_lines.h"
#include "screen/cp437.h"
#include "store/text.h"

namespace kledg {

namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    if (end > i) words.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The date words of GEDCOM 5.5 in the standard's form: calendar keywords for the escapes, BCE
// for B.C., days without a leading zero.
std::string date_words_as_7(std::string_view text) {
  std::vector<std::string> words = words_of(upper(text));
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string w = words[i];
    if (w == "@#DFRENCH" && i + 1 < words.size() && words[i + 1] == "R@") {
      w = "FRENCH_R";
      ++i;
    } else if (w == "@#DJULIAN@") {
      w = "JULIAN";
    } else if (w == "@#DHEBREW@") {
      w = "HEBREW";
    } else if (w == "@#DGREGORIAN@") {
      continue;
    } else if (w == "B.C." || w == "BC" || w == "(B.C.)") {
      w = "BCE";
    } else if (w.size() == 2 && w[0] == '0' && w[1] >= '1' && w[1] <= '9') {
      w = w.substr(1);
    }
    out += (out.empty() ? "" : " ") + w;
  }
  return out;
}

bool is_pointer(std::string_view value) {
  return !pointer_of(value).empty() && pointer_of(value).size() + 2 == value.size();
}

// A citation the file gave as text, with no source record.
bool is_text_citation(std::string_view text) {
  if (!text.starts_with("SOUR ")) return false;
  std::string_view value = text.substr(5);
  return !value.empty() && !is_pointer(value);
}

void append(std::string* out, int level, std::string_view tag, std::string_view value) {
  *out += std::to_string(level);
  *out += ' ';
  *out += tag;
  if (!value.empty()) {
    *out += ' ';
    *out += value;
  }
  *out += '\n';
}

// Tags of GEDCOM 5.5 the standard dropped, and the extension tags they are written as.
std::string tag_as_7(std::string_view tag) {
  constexpr std::array<std::string_view, 7> kDropped = {"RIN",  "AFN",  "RFN", "HIST",
                                                        "HEAL", "STAL", "BLOB"};
  for (std::string_view d : kDropped) {
    if (d == tag) return "_" + std::string(tag);
  }
  return std::string(tag);
}

// The standard's records keep their tags, a NOTE record is an SNOTE; any other record is an
// extension record.
std::string record_tag_as_7(std::string_view tag) {
  if (tag == "NOTE") return "SNOTE";
  if (tag == "SOUR" || tag == "REPO" || tag == "OBJE" || tag == "SUBM" || tag == "SNOTE" ||
      tag.starts_with("_")) {
    return std::string(tag);
  }
  return "_" + std::string(tag);
}

void append_place(std::string* out, DataSet& data, const KeptLine& line) {
  std::string utf8, cp437;
  if (!kept_place_text(data, line, &utf8, &cp437)) return;
  append(out, line.level, "PLAC", utf8.empty() ? utf8_of_cp437(cp437) : gedcom7_value(utf8));
}

// The text of a kept line and the lines under it (to compare with lines the export wrote).
std::string subtree_text(const std::vector<KeptLine>& lines, size_t i, size_t* end) {
  std::string text;
  size_t j = i;
  do {
    text += std::to_string(lines[j].level) + " " + lines[j].text + "\n";
    ++j;
  } while (j < lines.size() && lines[j].slot == lines[i].slot && lines[j].level > lines[i].level);
  *end = j;
  return text;
}

}  // namespace

bool is_event(std::string_view tag) {
  static constexpr std::array<std::string_view, 32> kEvents = {
      "ADOP", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CENS", "CHR",  "CHRA", "CONF",
      "CREM", "DEAT", "EMIG", "FCOM", "GRAD", "IMMI", "NATU", "ORDN", "PROB", "RETI", "WILL",
      "ANUL", "DIV",  "DIVF", "ENGA", "MARB", "MARC", "MARL", "MARR", "MARS", "RESI"};
  for (std::string_view e : kEvents) {
    if (e == tag) return true;
  }
  return false;
}

namespace {

// A file's FILE line names its format in FORM beneath, which the standard requires: a format
// not known is given as the standard's "application/octet-stream".
void add_form(std::string* out, const std::vector<KeptLine>& lines, size_t i) {
  if (lines[i].kind != 'L' || lines[i].tag() != "FILE") return;
  for (size_t j = i + 1; j < lines.size() && lines[j].level > lines[i].level; ++j) {
    if (lines[j].level == lines[i].level + 1 && lines[j].kind == 'L' && lines[j].tag() == "FORM")
      return;
  }
  append(out, lines[i].level + 1, "FORM", "application/octet-stream");
}

// The tag of the line each kept line stands under, as far as the kept lines tell.
class Parents {
 public:
  void set_base(std::string tag) {
    tags_.resize(2);
    tags_[1] = std::move(tag);
  }
  void set(const KeptLine& line) {
    const size_t level = static_cast<size_t>(line.level);
    if (tags_.size() <= level) tags_.resize(level + 1);
    tags_[level] = line.kind == 'P' ? "PLAC" : std::string(line.tag());
    for (size_t i = level + 1; i < tags_.size(); ++i) tags_[i].clear();
  }
  // The level a line is written at: the lines that go on with a citation's text go on with
  // its PAGE, one level down.
  int level_of(const KeptLine& line) {
    if (line.level <= citation_) citation_ = -1;
    const bool cont = line.kind == 'L' && line.tag() == "CONT";
    const int level =
        citation_ >= 0 && cont && line.level == citation_ + 1 ? line.level + 1 : line.level;
    if (line.kind == 'L' && is_text_citation(line.text)) citation_ = line.level;
    return level;
  }
  // The parent's parent and the parent, "DATA.EVEN" (the path the standard's rules need).
  std::string path_of(const KeptLine& line) const {
    const size_t level = static_cast<size_t>(line.level);
    std::string grand = level > 1 && level - 2 < tags_.size() ? tags_[level - 2] : std::string();
    return grand + "." + std::string(of(line));
  }
  std::string_view of(const KeptLine& line) const {
    const size_t level = static_cast<size_t>(line.level);
    return level > 0 && level - 1 < tags_.size() ? std::string_view(tags_[level - 1])
                                                 : std::string_view();
  }

 private:
  std::vector<std::string> tags_;
  int citation_ = -1;
};

bool skipped(const KeptLine& line, int slot, const Kept7Skip& skip) {
  if (line.kind != 'L') return false;
  std::string_view tag = line.tag();
  if (slot == kSlotRecord && line.level == 1 && tag.size() == 6 && tag.starts_with("_FLAG") &&
      tag[5] >= '1' && tag[5] <= '4') {
    return skip.flags[tag[5] - '1'];
  }
  // The stake as the file gave it (STAL, or _STAKE read back) is the stake the fields hold.
  if (skip.stake && ((line.level == 1 && (tag == "_STAKE" || tag == "STAL" || tag == "_STAL")) ||
                     (line.level == 2 && tag == "_STAKENO"))) {
    return true;
  }
  return skip.date_text && line.level == 2 && tag == "_DATETEXT";
}

}  // namespace

std::string utf8_of_cp437(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    if (c >= 0x20 && c < 0x7F) {
      out += c;
    } else {
      append_utf8(cp437_to_unicode(static_cast<uint8_t>(c)), &out);
    }
  }
  return out;
}

Gedcom7Date gedcom7_whole_date(std::string_view text) {
  Gedcom7Date out;
  std::string words;
  for (const std::string& w : words_of(text)) words += (words.empty() ? "" : " ") + w;
  if (words.empty()) return out;
  if (is_gedcom7_date(words)) {
    out.value = words;
    return out;
  }
  // "INT date (phrase)": the date, and the text it was read from as its phrase.
  const size_t open = words.find('(');
  const bool closed = open != std::string::npos && words.back() == ')';
  std::string date = date_words_as_7(closed ? words.substr(0, open) : words);
  std::string phrase = closed ? words.substr(open + 1, words.size() - open - 2) : std::string();
  if (date.starts_with("INT ") && closed) date = date.substr(4);
  if (is_gedcom7_date(date) && (!closed || upper(words).starts_with("INT "))) {
    out.value = date;
    out.phrase = phrase;
    return out;
  }
  // Else the text whole as the phrase of the first date it names (a dual year by its first
  // year); the caller writes text that names none as _DATETEXT.
  out.phrase = words;
  std::vector<std::string> w = words_of(date_words_as_7(words));
  for (std::string& word : w) {
    if (word.size() > 5 && word.size() <= 7 && word[4] == '/') word.resize(4);
  }
  // The longest date first: "2 FEB 1601/2" is 2 February 1601, not the year 2.
  for (size_t n = std::min<size_t>(3, w.size()); n > 0; --n) {
    for (size_t i = 0; i + n <= w.size(); ++i) {
      std::string candidate;
      for (size_t j = i; j < i + n; ++j) candidate += (j > i ? " " : "") + w[j];
      if (is_gedcom7_date(candidate)) {
        out.value = candidate;
        return out;
      }
    }
  }
  return out;
}

// True for a pointer to a record the export writes: a person, a family, the submitter or a
// record of its own. A pointer the file gave to no record names nothing.
bool points_to_written(std::string_view xref) {
  char letter = 0;
  if (kept_record_of_xref(xref, &letter) > 0 || xref == "@U1@") return true;
  if (xref.size() != 8 || (xref[1] != 'I' && xref[1] != 'F')) return false;
  for (char c : xref.substr(2, 5)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string gedcom7_value(std::string_view kept) {
  if (is_pointer(kept)) {
    std::string xref = kept == "@S1@" ? std::string("@U1@") : std::string(kept);
    return points_to_written(xref) ? xref : std::string("@VOID@");
  }
  if (kept.find_first_not_of(' ') == std::string_view::npos) return std::string();
  std::string out;
  for (size_t i = 0; i < kept.size(); ++i) {
    out += kept[i];
    if (kept[i] == '@' && i + 1 < kept.size() && kept[i + 1] == '@') ++i;
  }
  if (!out.empty() && out[0] == '@') out.insert(0, 1, '@');
  return out;
}

// The media type of a 5.5 file format, "" when it is none the standard names.
std::string_view media_type(std::string_view form) {
  const std::string f = upper(form);
  if (f == "JPG" || f == "JPEG") return "image/jpeg";
  if (f == "GIF") return "image/gif";
  if (f == "PNG") return "image/png";
  if (f == "TIF" || f == "TIFF") return "image/tiff";
  if (f == "BMP") return "image/bmp";
  if (f == "PDF") return "application/pdf";
  if (f == "TXT" || f == "TEXT") return "text/plain";
  if (f == "HTM" || f == "HTML" || f == "URL") return "text/html";
  if (f == "WAV") return "audio/wav";
  if (f == "MP3") return "audio/mpeg";
  if (f == "MPG" || f == "MPEG") return "video/mpeg";
  if (f == "MOV") return "video/quicktime";
  return "application/octet-stream";
}

void append_kept7_line(std::string* out, int level, std::string_view text, std::string_view path) {
  // The tag of the line above, and the path of the two above.
  const std::string_view parent =
      path.substr(path.find('.') == std::string_view::npos ? 0 : path.find('.') + 1);
  size_t sp = text.find(' ');
  std::string_view tag = text.substr(0, sp);
  std::string_view value = sp == std::string_view::npos ? std::string_view() : text.substr(sp + 1);
  if (tag == "FORM" && parent == "FILE" && value.find('/') == std::string_view::npos) {
    // The standard names a file's format by its media type; the file's own name of it is kept
    // beneath.
    append(out, level, tag, media_type(value));
    append(out, level + 1, "_FORM", gedcom7_value(value));
    return;
  }
  if (tag == "TYPE" && parent == "NAME") {
    const std::string v = upper(value);
    if (v == "AKA" || v == "BIRTH" || v == "IMMIGRANT" || v == "MAIDEN" || v == "MARRIED" ||
        v == "PROFESSIONAL" || v == "OTHER") {
      append(out, level, tag, v);
    } else {
      append(out, level, tag, "OTHER");
      append(out, level + 1, "PHRASE", gedcom7_value(value));
    }
    return;
  }
  if (tag == "DATE") {
    Gedcom7Date date = gedcom7_whole_date(value);
    // The events a source records are of a period: a date is the period of that one date.
    if (path == "DATA.EVEN" && !date.value.empty() && !date.value.starts_with("FROM") &&
        !date.value.starts_with("TO") && date.phrase.empty()) {
      date.value = "FROM " + date.value + " TO " + date.value;
    }
    if (date.value.empty()) {
      append(out, level, "_DATETEXT", date.phrase);
      return;
    }
    append(out, level, "DATE", date.value);
    if (!date.phrase.empty()) append(out, level + 1, "PHRASE", date.phrase);
    return;
  }
  if (tag == "AGE") {
    // The words of 5.5 as the standard's bounds, the word kept as the phrase.
    const std::string v = upper(value);
    const char* age = v == "CHILD" ? "< 8y" : v == "INFANT" ? "< 1y" : v == "STILLBORN" ? "0y" : "";
    std::string lower;
    for (char c : value) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    append(out, level, "AGE", *age != '\0' ? std::string(age) : lower);
    if (*age != '\0') append(out, level + 1, "PHRASE", gedcom7_value(value));
  }
  if (tag == "DATE" || tag == "AGE") return;  // handled above
  if (tag == "NOTE" && is_pointer(value)) tag = "SNOTE";
  // A citation the file gave as text, with no source record: the standard's citation points to
  // a source, here to none, and the text is where in it.
  if (is_text_citation(text)) {
    append(out, level, tag, "@VOID@");
    append(out, level + 1, "PAGE", gedcom7_value(value));
    return;
  }
  // Lines in places the standard has no such structure: extensions of their own.
  if ((tag == "TEXT" && parent == "SOUR") || (tag == "NAME" && parent == "SOUR") ||
      (parent == "OBJE" && (tag == "TITL" || tag == "FORM")) ||
      (tag == "TYPE" && parent == "FORM")) {
    append(out, level, "_" + std::string(tag), gedcom7_value(value));
    return;
  }
  // A media link the file gave in place (FILE and FORM under it) is no pointer, as the
  // standard's OBJE must be.
  if (tag == "OBJE" && !is_pointer(value)) tag = "_OBJE";
  if (tag == "RESN") {
    append(out, level, tag, upper(value));
    return;
  }
  if (tag == "PEDI" || tag == "ROLE") {
    const std::string v = upper(value);
    const bool known =
        tag == "PEDI"
            ? (v == "ADOPTED" || v == "BIRTH" || v == "FOSTER" || v == "SEALING" || v == "OTHER")
            : (v == "CHIL" || v == "CLERGY" || v == "FATH" || v == "FRIEND" || v == "GODP" ||
               v == "HUSB" || v == "MOTH" || v == "MULTIPLE" || v == "NGHBR" || v == "OFFICIATOR" ||
               v == "PARENT" || v == "SPOU" || v == "WIFE" || v == "WITN" || v == "OTHER");
    if (known) {
      append(out, level, tag, v);
    } else {
      append(out, level, tag, "OTHER");
      append(out, level + 1, "PHRASE", gedcom7_value(value));
    }
    return;
  }
  append(out, level, tag_as_7(tag), gedcom7_value(value));
}

void write_kept7(std::string* out, DataSet& data, const KeptSet& k, int slot, int index,
                 const Kept7Skip& skip, bool first_phrases) {
  const std::vector<KeptLine>& lines = k.lines();
  bool leading = true;
  bool address_left = !skip.address.empty() && slot == kSlotRecord;
  int skipping_below = -1;  // the lines under a line not written
  Parents parents;
  // The lines of the name slot stand under the NAME line the export wrote.
  if (slot == kSlotName) parents.set_base("NAME");
  for (size_t i = 0; i < lines.size(); ++i) {
    const KeptLine& line = lines[i];
    if (line.slot != slot || (index != -1 && line.index != index) || line.kind == 'W') continue;
    parents.set(line);
    const bool phrase = line.kind == 'L' && line.level == 3 && line.tag() == "PHRASE";
    if (leading && phrase) {
      if (first_phrases) append_kept7_line(out, line.level, line.text, parents.path_of(line));
      continue;
    }
    leading = false;
    if (first_phrases) return;
    if (skipping_below >= 0 && line.level > skipping_below) continue;
    skipping_below = -1;
    if (address_left && line.kind == 'L' && line.level == 1 && line.text == "RESI") {
      size_t end = i;
      if (subtree_text(lines, i, &end) == skip.address) {
        address_left = false;
        skipping_below = line.level;
        continue;
      }
    }
    const bool empty_note =
        line.kind == 'L' && line.text == "NOTE" &&
        (i + 1 == lines.size() || lines[i + 1].slot != slot || lines[i + 1].level <= line.level);
    if (empty_note) continue;  // a note without text says nothing, and the standard has none
    const bool alone =
        i + 1 == lines.size() || lines[i + 1].slot != slot || lines[i + 1].level <= line.level;
    if (skipped(line, slot, skip)) {
      skipping_below = line.level;
    } else if (line.kind == 'L' && alone && line.level == 1 && is_event(line.text)) {
      // An event the file names without a date or place happened: the standard says so by Y.
      append(out, line.level, line.text, "Y");
    } else if (line.kind == 'L' && slot == kSlotChil && line.level == 2 && line.tag() == "SLGC") {
      // A child's sealing under the family's CHIL line has no place in the standard.
      append_kept7_line(out, line.level, "_" + line.text, parents.path_of(line));
    } else if (line.kind == 'L') {
      append_kept7_line(out, parents.level_of(line), line.text, parents.path_of(line));
      add_form(out, lines, i);
    } else if (line.kind == 'P') {
      std::string utf8, cp437;
      if (kept_place_text(data, line, &utf8, &cp437)) {
        append_place(out, data, line);
      } else {
        skipping_below = line.level;
      }
    }
  }
}

void write_kept7_records(std::string* out, DataSet& data) {
  for (int owner : kept_record_numbers(data)) {
    KeptSet set(data, KeptOwner::kRecord, owner);
    Parents parents;
    for (size_t i = 0; i < set.lines().size(); ++i) {
      const KeptLine& line = set.lines()[i];
      parents.set(line);
      if (line.level == 0 && line.kind == 'L') {
        std::string_view tag = line.tag();
        // A submission read back as _SUBN keeps its letter.
        std::string head =
            kept_record_xref(tag == "_SUBN" ? "SUBN" : tag, owner) + " " + record_tag_as_7(tag);
        append(out, 0, head, gedcom7_value(line.value()));
      } else if (line.kind == 'L') {
        append_kept7_line(out, parents.level_of(line), line.text, parents.path_of(line));
        add_form(out, set.lines(), i);
      } else if (line.kind == 'P') {
        append_place(out, data, line);
      }
    }
  }
}

}  // namespace kledg
