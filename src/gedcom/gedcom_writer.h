#pragma once
// The line writer of a GEDCOM export: lines of at most 79 characters, without trailing blanks,
// ended by CR LF, as UTF-8 text from code page 437 values. It knows the line syntax only; which
// tags a version of GEDCOM writes is the record writers' business.

#include <array>
#include <string>
#include <string_view>

namespace kledg {

// The pieces of a NAME value: given names, the surname between the slashes, and what follows
// the closing slash (code page 437, without trailing blanks).
struct NameParts {
  std::string given;
  std::string surname;
  std::string suffix;
};

class GedcomWriter {
 public:
  GedcomWriter();
  // One line: head (level, tag, any pointer), then a blank and the value (code page 437) with
  // each "@" written twice, as GEDCOM escapes it. The line is cut to 79 characters, written
  // without trailing blanks and ended by CR LF.
  void line(std::string_view head, std::string_view value);
  void line(std::string_view head) { line(head, std::string_view()); }
  // A value that may not fit one line: what does not fit goes on in CONC lines of conc_level
  // (one below the value's first line, which a CONT line shares), each split between two
  // characters that are not blanks (a reader may drop blanks at the ends of lines) and never
  // inside a doubled "@".
  void long_line(std::string_view head, int conc_level, std::string_view value);
  // A value that is UTF-8 already, with its "@" escaped as the file had it (a kept line): what
  // does not fit goes on in CONC lines of conc_level, split between two characters that are not
  // blanks, never inside a character or a doubled "@".
  // width: the longest line; a value whose tag takes no CONC (a place, a date) is written on
  // one line up to the 255 characters GEDCOM allows rather than split.
  void raw_line(std::string_view head, int conc_level, std::string_view utf8,
                size_t width = kWidth);
  static constexpr size_t kWidth = 79;
  static constexpr size_t kLongestLine = 255;
  // A NAME line: "given /surname/ suffix". A slash inside a piece is written as U+2044 FRACTION
  // SLASH, so that the value's own slashes still mark the surname; the import reads it back as
  // a slash.
  void name_line(std::string_view head, const NameParts& name);
  const std::string& text() const { return out_; }
  // Starts again with no text, keeping the room it has.
  void clear() { out_.clear(); }
  // Makes room for about this many bytes of text.
  void reserve(size_t bytes) { out_.reserve(bytes); }

 private:
  // Writes line_ (code page 437) as UTF-8 with its line end; bytes of the value from `raw` on
  // are UTF-8 already.
  void emit(size_t raw = std::string::npos);
  // Appends value to line_ with each "@" doubled.
  void append_escaped(std::string_view value);

  std::array<std::string, 256> utf8_;  // each code page 437 code as UTF-8
  std::string line_;
  std::string out_;
};

}  // namespace kledg
