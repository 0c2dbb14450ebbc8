#include "gedcom/charset.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gedcom/ansel.h"
#include "gedcom/gedcom_lines.h"
#include "screen/cp437.h"

namespace kledg {

namespace {

constexpr char32_t kUndefined = 0xFFFD;
constexpr size_t kGuessesKept = 20;

// One iconv conversion to UTF-8, closed when it goes.
class Iconv {
 public:
  explicit Iconv(const std::string& from) : cd_(iconv_open("UTF-8", from.c_str())) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts in from *pos, appending to *out, up to the end (true) or to a sequence it cannot
  // convert (false, *pos at its first byte).
  bool convert(std::string_view in, size_t* pos, std::string* out) {
    while (*pos < in.size()) {
      size_t left = in.size() - *pos;
      size_t old = out->size();
      size_t room = left * 2 + 64;
      out->resize(old + room);
      char* src = const_cast<char*>(in.data() + *pos);
      char* dst = out->data() + old;
      size_t dst_left = room;
      size_t r = iconv(cd_, &src, &left, &dst, &dst_left);
      int error = errno;
      out->resize(old + room - dst_left);
      *pos = in.size() - left;
      if (r != static_cast<size_t>(-1) || error == E2BIG) continue;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

std::string upper_trimmed(std::string_view s) {
  size_t first = s.find_first_not_of(" \t");
  size_t last = s.find_last_not_of(" \t");
  std::string out =
      first == std::string_view::npos ? "" : std::string(s.substr(first, last - first + 1));
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

Encoding single_byte(const char* iconv_name, std::string description) {
  Encoding e;
  e.kind = Encoding::kIconv;
  e.iconv_name = iconv_name;
  e.description = std::move(description);
  return e;
}

Encoding utf8(std::string description) {
  Encoding e;
  e.kind = Encoding::kUtf8;
  e.description = std::move(description);
  return e;
}

// Windows-1252 for the bytes 0x80-0xFF, as UTF-8; U+FFFD for its five undefined bytes.
std::array<std::string, 128> windows_1252() {
  std::array<std::string, 128> out;
  Iconv cd("CP1252");
  for (int b = 0x80; b < 0x100; ++b) {
    std::string in(1, static_cast<char>(b));
    size_t pos = 0;
    if (!cd.ok() || !cd.convert(in, &pos, &out[b - 0x80])) {
      out[b - 0x80].clear();
      append_utf8(kUndefined, &out[b - 0x80]);
    }
  }
  return out;
}

// The end of the ASCII bytes from pos on, found eight bytes at a time: files are mostly ASCII.
size_t ascii_end(std::string_view s, size_t pos) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  while (pos + 8 <= s.size()) {
    uint64_t word;
    std::memcpy(&word, s.data() + pos, 8);
    if (word & kHighBits) break;
    pos += 8;
  }
  while (pos < s.size() && static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
  return pos;
}

// True when a run of bytes is all well-formed UTF-8 characters, which iconv would copy as they
// are: most runs are, and checking them here saves a call into iconv for each.
bool well_formed(std::string_view run) {
  size_t at = 0;
  while (at < run.size()) {
    if (!next_utf8(run, &at)) return false;
  }
  return true;
}

// True when every byte is ASCII or part of a well-formed UTF-8 character.
bool all_well_formed(std::string_view in) {
  size_t pos = ascii_end(in, 0);
  while (pos < in.size()) {
    size_t end = pos;
    while (end < in.size() && static_cast<unsigned char>(in[end]) >= 0x80) ++end;
    if (!well_formed(in.substr(pos, end - pos))) return false;
    pos = ascii_end(in, end);
  }
  return true;
}

// iconv reads the runs of bytes from 0x80 up; the ASCII between them is valid UTF-8 as it is,
// and no UTF-8 sequence holds an ASCII byte, so a run is never split inside a character.
Status decode_utf8(std::string_view in, std::string* out, DecodeReport* report) {
  if (ascii_end(in, 0) == in.size()) {
    out->assign(in);
    return Status::Ok();
  }
  Iconv cd("UTF-8");
  if (!cd.ok()) return Status::Invalid("iconv cannot read UTF-8");
  std::array<std::string, 128> guess = windows_1252();
  out->reserve(in.size() + in.size() / 16);
  size_t pos = 0;
  while (pos < in.size()) {
    size_t run = ascii_end(in, pos);
    out->append(in.data() + pos, run - pos);
    size_t end = run;
    while (end < in.size() && static_cast<unsigned char>(in[end]) >= 0x80) ++end;
    std::string_view piece = in.substr(run, end - run);
    pos = end;
    if (well_formed(piece)) {
      out->append(piece);
      continue;
    }
    size_t at = 0;
    while (!cd.convert(piece, &at, out)) {
      unsigned char b = static_cast<unsigned char>(piece[at]);
      out->append(guess[b & 0x7F]);
      if (report->guessed_at.size() < kGuessesKept) report->guessed_at.push_back(run + at);
      ++report->guessed;
      ++at;
    }
  }
  return Status::Ok();
}

// Any other iconv set; unit is the size of a code unit to step over when one cannot be read.
Status decode_iconv(const std::string& name, size_t unit, std::string_view in, std::string* out,
                    DecodeReport* report) {
  Iconv cd(name);
  if (!cd.ok()) return Status::Invalid("iconv cannot read " + name);
  out->reserve(in.size() + in.size() / 4);
  size_t pos = 0;
  while (!cd.convert(in, &pos, out)) {
    append_utf8(kUndefined, out);
    ++report->undefined;
    pos = std::min(in.size(), pos + unit);
  }
  return Status::Ok();
}

}  // namespace

std::string declared_charset(std::string_view bytes) {
  LineSplitter lines(bytes);
  std::string_view text;
  int number = 0;
  bool in_header = false;
  while (lines.next(&text, &number)) {
    GedcomLine line;
    if (!parse_gedcom_line(text, &line)) continue;
    if (line.level == 0) {
      if (in_header) break;
      in_header = line.id == Tag::kHead;
      if (!in_header) break;
      continue;
    }
    if (line.level == 1 && line.id == Tag::kChar) return std::string(line.value);
  }
  return std::string();
}

Encoding encoding_for_char(std::string_view value, bool* known) {
  std::string v = upper_trimmed(value);
  std::string named = " (CHAR " + v + ")";
  *known = true;
  if (v == "UTF-8" || v == "UTF8") return utf8("UTF-8" + named);
  if (v == "UNICODE") return utf8("UTF-8" + named + ": the file is not UTF-16");
  if (v == "ASCII") return utf8("ASCII read as UTF-8" + named);
  if (v == "ANSEL") {
    Encoding e;
    e.kind = Encoding::kAnsel;
    e.description = "ANSEL" + named;
    return e;
  }
  if (v == "ANSI") return single_byte("CP1252", "Windows-1252" + named);
  if (v == "IBMPC" || v == "IBM PC" || v == "OEM")
    return single_byte("CP437", "code page 437" + named);
  if (v == "MSDOS") return single_byte("CP850", "code page 850" + named);
  if (v.empty()) return utf8("UTF-8 (no CHAR line)");
  Iconv probe(v);
  if (probe.ok()) return single_byte(v.c_str(), v + named);
  *known = false;
  return utf8("UTF-8 (CHAR " + v + " is not a character set this program knows)");
}

Encoding detect_encoding(std::string_view bytes) {
  auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  Encoding e;
  if (starts("\xEF\xBB\xBF")) {
    e = utf8("UTF-8 (byte-order mark)");
    e.skip = 3;
  } else if (starts("\xFF\xFE")) {
    e.kind = Encoding::kUtf16Le;
    e.description = "UTF-16 little-endian (byte-order mark)";
    e.skip = 2;
  } else if (starts("\xFE\xFF")) {
    e.kind = Encoding::kUtf16Be;
    e.description = "UTF-16 big-endian (byte-order mark)";
    e.skip = 2;
  } else if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0) {
    e.kind = Encoding::kUtf16Le;
    e.description = "UTF-16 little-endian (no byte-order mark)";
  } else if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0) {
    e.kind = Encoding::kUtf16Be;
    e.description = "UTF-16 big-endian (no byte-order mark)";
  } else {
    bool known = false;
    e = encoding_for_char(declared_charset(bytes), &known);
  }
  return e;
}

bool decodes_unchanged(std::string_view bytes, const Encoding& e) {
  return e.kind == Encoding::kUtf8 && all_well_formed(bytes.substr(std::min(e.skip, bytes.size())));
}

Status decode_to_utf8(std::string_view bytes, const Encoding& e, std::string* utf8_text,
                      DecodeReport* report) {
  std::string_view in = bytes.substr(std::min(e.skip, bytes.size()));
  utf8_text->clear();
  switch (e.kind) {
    case Encoding::kUtf8:
      return decode_utf8(in, utf8_text, report);
    case Encoding::kUtf16Le:
      return decode_iconv("UTF-16LE", 2, in, utf8_text, report);
    case Encoding::kUtf16Be:
      return decode_iconv("UTF-16BE", 2, in, utf8_text, report);
    case Encoding::kAnsel:
      *utf8_text = ansel_to_utf8(in, &report->undefined);
      return Status::Ok();
    case Encoding::kIconv:
      return decode_iconv(e.iconv_name, 1, in, utf8_text, report);
  }
  return Status::Ok();
}

}  // namespace kledg
