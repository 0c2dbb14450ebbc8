#include "gedcom/gedcom_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kledg {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

const char* skip_blanks(const char* p, const char* end) {
  while (p != end && is_blank(*p)) ++p;
  return p;
}

// A tag of three or four characters, with its length, as one number for the switch in tag_of.
constexpr uint64_t code(std::string_view tag) {
  auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(tag[i])}; };
  uint64_t c = byte(0) | byte(1) << 8 | byte(2) << 16;
  if (tag.size() == 4) c |= byte(3) << 24;
  return uint64_t{tag.size()} << 32 | c;
}

// Lines and tags are looked through eight bytes at a time.
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// The high bit of every byte of w that is c; a byte above the first one may be marked wrongly,
// so only the lowest mark counts. (A byte of x is zero where w holds c, and x - kOnes borrows
// into the high bit of a zero byte.)
uint64_t bytes_of(uint64_t w, char c) {
  uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighBits;
}

// The first byte from p on that is one of a or b; end when there is none.
const char* find_either(const char* p, const char* end, char a, char b) {
  if constexpr (std::endian::native == std::endian::little) {
    while (end - p >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      uint64_t marks = bytes_of(w, a) | bytes_of(w, b);
      if (marks != 0) return p + std::countr_zero(marks) / 8;
      p += 8;
    }
  }
  while (p != end && *p != a && *p != b) ++p;
  return p;
}

bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}

// Where the next line starts, given the line end at p (or text_end).
const char* past_line_end(const char* p, const char* text_end) {
  if (p == text_end) return p;
  // CR LF and LF CR are one line end; CR CR or LF LF are two.
  char other = *p == '\r' ? '\n' : '\r';
  ++p;
  if (p != text_end && *p == other) ++p;
  return p;
}

using Result = GedcomLineReader::Result;

// Reads the line that starts at p: up to its line end (CR or LF) or text_end, where *end is
// set. line->number is left as it is. (The head of a line is a few bytes, gone through one by
// one; the value is mostly the rest of it, looked through eight bytes at a time.)
Result read_line(const char* p, const char* text_end, GedcomLine* line, const char** end) {
  p = skip_blanks(p, text_end);
  if (p == text_end || is_line_end(*p)) {
    *end = p;
    return Result::kBlank;
  }
  // A level of at most 9 digits, so it cannot overflow, then a blank or the line's end.
  const char* digits = p;
  int level = 0;
  while (p != text_end && is_digit(*p) && p - digits < 9) level = level * 10 + (*p++ - '0');
  if (p == digits || (p != text_end && !is_blank(*p) && !is_line_end(*p))) {
    *end = find_either(p, text_end, '\r', '\n');
    return Result::kNotGedcom;
  }
  p = skip_blanks(p, text_end);
  std::string_view xref;
  if (p != text_end && *p == '@') {
    const char* close = p + 1;
    while (close != text_end && *close != '@' && !is_line_end(*close)) ++close;
    if (close == text_end || *close != '@') {
      *end = close;
      return Result::kNotGedcom;
    }
    xref = std::string_view(p + 1, close - p - 1);
    p = skip_blanks(close + 1, text_end);
  }
  const char* tag = p;
  while (p != text_end && !is_blank(*p) && !is_line_end(*p)) ++p;
  if (p == tag) {
    *end = p;
    return Result::kNotGedcom;
  }
  line->level = level;
  line->xref = xref;
  line->tag = std::string_view(tag, p - tag);
  line->id = tag_of(line->tag);
  // The value is everything after the one delimiter that follows the tag.
  if (p != text_end && is_blank(*p)) {
    *end = find_either(p + 1, text_end, '\r', '\n');
    line->value = std::string_view(p + 1, *end - p - 1);
  } else {
    *end = p;
    line->value = std::string_view();
  }
  return Result::kLine;
}

}  // namespace

Tag tag_of(std::string_view tag) {
  if (tag == "_STAL") return Tag::kStalCustom;
  if (tag == "_SLGC") return Tag::kSlgc;  // a sealing to parents without its family

  if (tag.size() < 3 || tag.size() > 4) return Tag::kOther;
  switch (code(tag)) {
    case code("ADDR"):
      return Tag::kAddr;
    case code("BAPL"):
      return Tag::kBapl;
    case code("BAPM"):
      return Tag::kBapm;
    case code("BIRT"):
      return Tag::kBirt;
    case code("BURI"):
      return Tag::kBuri;
    case code("CHAR"):
      return Tag::kChar;
    case code("CHIL"):
      return Tag::kChil;
    case code("CHR"):
      return Tag::kChr;
    case code("CONC"):
      return Tag::kConc;
    case code("CONT"):
      return Tag::kCont;
    case code("DATE"):
      return Tag::kDate;
    case code("DEAT"):
      return Tag::kDeat;
    case code("ENDL"):
      return Tag::kEndl;
    case code("FAM"):
      return Tag::kFam;
    case code("FAMC"):
      return Tag::kFamc;
    case code("FAMS"):
      return Tag::kFams;
    case code("HEAD"):
      return Tag::kHead;
    case code("HUSB"):
      return Tag::kHusb;
    case code("INDI"):
      return Tag::kIndi;
    case code("MARR"):
      return Tag::kMarr;
    case code("NAME"):
      return Tag::kName;
    case code("NOTE"):
      return Tag::kNote;
    case code("NUMB"):
      return Tag::kNumb;
    case code("OCCU"):
      return Tag::kOccu;
    case code("PHON"):
      return Tag::kPhon;
    case code("PLAC"):
      return Tag::kPlac;
    case code("SEX"):
      return Tag::kSex;
    case code("SLGC"):
      return Tag::kSlgc;
    case code("SLGS"):
      return Tag::kSlgs;
    case code("STAL"):
      return Tag::kStal;
    case code("SUBM"):
      return Tag::kSubm;
    case code("TEMP"):
      return Tag::kTemp;
    case code("TRLR"):
      return Tag::kTrlr;
    case code("WIFE"):
      return Tag::kWife;
    default:
      return Tag::kOther;
  }
}

bool parse_gedcom_line(std::string_view text, GedcomLine* line) {
  const char* end = nullptr;
  return read_line(text.data(), text.data() + text.size(), line, &end) == Result::kLine;
}

bool LineSplitter::next(std::string_view* line, int* number) {
  if (pos_ >= text_.size()) return false;
  const char* start = text_.data() + pos_;
  const char* text_end = text_.data() + text_.size();
  const char* end = find_either(start, text_end, '\r', '\n');
  *line = std::string_view(start, end - start);
  *number = ++number_;
  pos_ = past_line_end(end, text_end) - text_.data();
  return true;
}

GedcomLineReader::Result GedcomLineReader::next(GedcomLine* line) {
  if (pos_ >= text_.size()) return Result::kEnd;
  const char* text_end = text_.data() + text_.size();
  const char* end = nullptr;
  Result result = read_line(text_.data() + pos_, text_end, line, &end);
  line->number = ++number_;
  pos_ = past_line_end(end, text_end) - text_.data();
  return result;
}

int count_lines(std::string_view text) {
  LineSplitter lines(text);
  std::string_view line;
  int number = 0;
  while (lines.next(&line, &number)) {
  }
  return number;
}

bool record_holds(std::string_view text, size_t offset, int level, Tag tag) {
  GedcomLineReader lines(text.substr(std::min(offset, text.size())), 0);
  GedcomLine line;
  for (;;) {
    GedcomLineReader::Result result = lines.next(&line);
    if (result == GedcomLineReader::Result::kEnd) return false;
    if (result != GedcomLineReader::Result::kLine) continue;
    if (line.level == 0) return false;
    if (line.level == level && line.id == tag) return true;
  }
}

size_t next_record_start(std::string_view text, size_t offset) {
  const char* end = text.data() + text.size();
  const char* p = text.data() + std::min(offset, text.size());
  for (;;) {
    p = find_either(p, end, '\r', '\n');
    // A run of line ends, however they pair, ends before the first other character, and a line
    // starts there.
    while (p != end && is_line_end(*p)) ++p;
    if (p == end) return text.size();
    // Only a line that reads whole: the lines after one that does not belong to the record
    // before it.
    GedcomLine line;
    const char* line_end = nullptr;
    if (read_line(p, end, &line, &line_end) == Result::kLine && line.level == 0) {
      return static_cast<size_t>(p - text.data());
    }
  }
}

std::vector<int> line_numbers_at(std::string_view text, const std::vector<size_t>& offsets) {
  std::vector<int> out;
  LineSplitter lines(text);
  std::string_view line;
  int number = 0;
  int last = 1;
  for (size_t offset : offsets) {
    while (lines.offset() <= offset && lines.next(&line, &number)) last = number;
    out.push_back(last);
  }
  return out;
}

std::string_view pointer_of(std::string_view value) {
  const char* first = skip_blanks(value.data(), value.data() + value.size());
  const char* last = value.data() + value.size();
  while (last != first && is_blank(last[-1])) --last;
  // At least "@X@", with no "@" inside.
  if (last - first < 3 || first[0] != '@' || last[-1] != '@') return std::string_view();
  std::string_view inner(first + 1, last - first - 2);
  if (inner.find('@') != std::string_view::npos) return std::string_view();
  return inner;
}

}  // namespace kledg
