#pragma once
// Report lines as the plain text a Linux program expects: each line without its trailing blanks
// and printer codes, ended by a line feed, a page end as a form feed, the box-drawing characters
// and accented letters as UTF-8 (or left as code page 437 bytes where that is asked for).

#include <string>
#include <string_view>

#include "store/records.h"

namespace kledg {

// One 140-character report line as text: "\f" for a page end; otherwise the line without
// trailing blanks, without the prepared printer codes of dr and any other control character,
// in UTF-8 when utf8 (else code page 437), then "\n".
std::string plain_text_line(std::string_view line, const DR& dr, bool utf8);

// True when the configured printer sends control codes (any of the prepared codes is set):
// such a printer is a real one and is sent the report's bytes as stored.
bool printer_sends_codes(const DR& dr);

}  // namespace kledg
