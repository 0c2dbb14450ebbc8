#pragma once
// The character set of a GEDCOM file and its decoding to UTF-8. A byte-order mark, or UTF-16
// recognised by the zero bytes of its first character, comes first; otherwise the header's
// CHAR line names the set. Without a CHAR line the text is taken as UTF-8, and a byte that is
// not valid UTF-8 as Windows-1252.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/status.h"

namespace kledg {

struct Encoding {
  enum Kind {
    kUtf8,  // UTF-8; bytes that are not valid UTF-8 are read as Windows-1252
    kUtf16Le,
    kUtf16Be,
    kAnsel,
    kIconv,  // a set that iconv converts, named by iconv_name
  };
  Kind kind = kUtf8;
  std::string iconv_name;   // kIconv: "CP1252", "CP437", "CP850", ...
  size_t skip = 0;          // bytes of a byte-order mark before the text
  std::string description;  // for the import log: "ANSEL (CHAR ANSEL)", ...
};

// The value of the header's level-1 CHAR line, read from bytes that keep ASCII as ASCII (all
// but UTF-16); "" when the header has none.
std::string declared_charset(std::string_view bytes);
// The encoding a CHAR value names: UTF-8, UNICODE, ANSEL, ASCII, ANSI (Windows-1252), IBMPC,
// IBM PC and OEM (code page 437), MSDOS (code page 850), or any other name iconv knows; an
// empty or unknown value means UTF-8. *known is false for a value that named nothing known.
Encoding encoding_for_char(std::string_view value, bool* known);
// How to read a whole file: its byte-order mark, UTF-16 without one, or its CHAR line.
Encoding detect_encoding(std::string_view bytes);

// What decoding could not read exactly.
struct DecodeReport {
  int undefined = 0;               // bytes or units with no character, read as U+FFFD
  int guessed = 0;                 // bytes that were not valid UTF-8, read as Windows-1252
  std::vector<size_t> guessed_at;  // input offsets of the first guessed bytes
};

// True when decoding would give the bytes (from e.skip on) unchanged: UTF-8 or ASCII that is
// all well formed, as most files are. Such text can be read where it is.
bool decodes_unchanged(std::string_view bytes, const Encoding& e);
// Decodes the file's bytes (from e.skip on) to UTF-8. Fails only when iconv lacks a
// converter that is needed.
Status decode_to_utf8(std::string_view bytes, const Encoding& e, std::string* utf8,
                      DecodeReport* report);

}  // namespace kledg
