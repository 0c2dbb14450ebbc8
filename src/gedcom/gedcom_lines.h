#pragma once
// The lines of a GEDCOM file: split at CR, LF, CRLF or LFCR (mixed in one file), each read as a
// level, an optional @identifier@, a tag and a value after one delimiter. Leading blanks and
// tabs are skipped; a level may have several digits and a tag any length.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kledg {

// The tags the import reads; every other tag is kOther.
enum class Tag : uint8_t {
  kOther,
  kAddr,
  kBapl,
  kBapm,
  kBirt,
  kBuri,
  kChar,
  kChil,
  kChr,
  kConc,
  kCont,
  kDate,
  kDeat,
  kEndl,
  kFam,
  kFamc,
  kFams,
  kHead,
  kHusb,
  kIndi,
  kMarr,
  kName,
  kNote,
  kNumb,
  kOccu,
  kPhon,
  kPlac,
  kSex,
  kSlgc,
  kSlgs,
  kStal,
  kStalCustom,  // _STAL, the stake as this program writes it
  kSubm,
  kTemp,
  kTrlr,
  kWife,
};
inline constexpr int kTagCount = static_cast<int>(Tag::kWife) + 1;

// The Tag of a tag as written; tags are case-sensitive ("Name" is kOther).
Tag tag_of(std::string_view tag);

struct GedcomLine {
  int number = 0;  // the line's number in the file, from 1
  int level = 0;
  std::string_view xref;  // the identifier without its "@" signs; empty when there is none
  std::string_view tag;
  Tag id = Tag::kOther;    // tag_of(tag)
  std::string_view value;  // everything after the delimiter that follows the tag
  bool unread = false;     // given only to be listed as not read (a pointer to nothing)
};

// Reads one line (text holds no line end); false when it does not start with a level and a tag.
bool parse_gedcom_line(std::string_view text, GedcomLine* line);

// The lines of a text in order, with their numbers.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view text) : text_(text) {}
  // The next line (without its line end) and its number; false at the end of the text.
  bool next(std::string_view* line, int* number);
  // Where the next line starts.
  size_t offset() const { return pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
};

// The lines of a text as LineSplitter splits them and parse_gedcom_line reads them, each read
// as it is split off: a file to import has hundreds of thousands of lines, and so each byte is
// gone through once.
class GedcomLineReader {
 public:
  enum class Result {
    kLine,       // *line is read
    kBlank,      // only blanks and tabs; line->number is set
    kNotGedcom,  // it does not start with a level and a tag; line->number is set
    kEnd,        // there are no more lines
  };
  // lines_before: the lines of the file before text, when text is a part of it, so that lines
  // are numbered as in the whole file.
  explicit GedcomLineReader(std::string_view text, int lines_before = 0)
      : text_(text), number_(lines_before) {}
  Result next(GedcomLine* line);
  // Where the next line starts.
  size_t offset() const { return pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
};

// The number of lines of a text, as LineSplitter splits it.
int count_lines(std::string_view text);

// True when a line of this level and tag comes among the lines from offset on, before the
// next level-0 line.
bool record_holds(std::string_view text, size_t offset, int level, Tag tag);

// Where the level-0 line that starts at or after offset starts: the first place from offset on
// that follows a line end (CR or LF) and starts a line with the level 0; text.size() when there
// is none. The lines before it are split the same whether the text is split there or not.
size_t next_record_start(std::string_view text, size_t offset);

// The numbers of the lines that hold the bytes at these offsets, given in ascending order, in
// one pass over the text.
std::vector<int> line_numbers_at(std::string_view text, const std::vector<size_t>& offsets);

// The identifier of a pointer value "@X@" (without the signs); empty when the value is not one.
std::string_view pointer_of(std::string_view value);

}  // namespace kledg
