#include "gedcom/gedcom_writer.h"

#include "screen/cp437.h"

namespace kledg {

namespace {

constexpr size_t kLineWidth = 79;
constexpr const char* kFractionSlash = "\xE2\x81\x84";  // U+2044 in UTF-8

bool is_plain_ascii(char c) {
  return c >= 0x20 && c < 0x7F;
}

// The columns value[0, n) takes once each "@" is doubled.
size_t escaped_width(std::string_view value) {
  size_t width = value.size();
  for (char c : value) width += c == '@' ? 1 : 0;
  return width;
}

// How many characters of value go on a line with room columns left: as many as fit with their
// "@" doubled, moved back so the split falls between two characters that are not blanks. All
// of it when it fits; at least one character.
size_t piece_length(std::string_view value, size_t room) {
  size_t fit = 0;
  size_t used = 0;
  while (fit < value.size()) {
    size_t w = value[fit] == '@' ? 2 : 1;
    if (used + w > room) break;
    used += w;
    ++fit;
  }
  if (fit == value.size()) return fit;
  for (size_t n = fit; n > 1; --n) {
    if (value[n - 1] != ' ' && value[n] != ' ') return n;
  }
  return fit > 0 ? fit : 1;
}

}  // namespace

GedcomWriter::GedcomWriter() {
  for (int code = 0; code < 256; ++code) {
    append_utf8(cp437_to_unicode(static_cast<uint8_t>(code)), &utf8_[code]);
  }
  line_.reserve(2 * kLineWidth);
}

void GedcomWriter::append_escaped(std::string_view value) {
  for (char c : value) {
    line_.push_back(c);
    if (c == '@') line_.push_back('@');
  }
}

void GedcomWriter::emit(size_t raw) {
  if (raw == std::string::npos && line_.size() > kLineWidth) line_.resize(kLineWidth);
  size_t end = line_.find_last_not_of(' ');
  line_.resize(end == std::string::npos ? 0 : end + 1);
  const size_t converted = raw < line_.size() ? raw : line_.size();
  // Printable ASCII is itself in UTF-8; the rest goes through the table.
  size_t i = 0;
  while (i < converted) {
    size_t ascii_end = i;
    while (ascii_end < converted && is_plain_ascii(line_[ascii_end])) ++ascii_end;
    out_.append(line_, i, ascii_end - i);
    if (ascii_end < converted) out_ += utf8_[static_cast<unsigned char>(line_[ascii_end++])];
    i = ascii_end;
  }
  out_.append(line_, converted, std::string::npos);
  out_ += "\r\n";
}

void GedcomWriter::line(std::string_view head, std::string_view value) {
  line_.assign(head);
  if (!value.empty()) {
    line_.push_back(' ');
    append_escaped(value);
  }
  emit();
}

void GedcomWriter::long_line(std::string_view first_head, int conc_level, std::string_view value) {
  std::string head(first_head);
  const std::string conc = std::to_string(conc_level) + " CONC";
  for (;;) {
    const size_t room = kLineWidth - head.size() - 1;
    if (escaped_width(value) <= room) {
      line(head, value);
      return;
    }
    size_t n = piece_length(value, room);
    line(head, value.substr(0, n));
    value.remove_prefix(n);
    head = conc;
  }
}

namespace {

// Where a raw UTF-8 value may be split before position n: not inside a character, not after a
// blank or before one, not between the two signs of a doubled "@".
bool raw_split_at(std::string_view v, size_t n) {
  if (n == 0 || n >= v.size()) return false;
  if ((static_cast<uint8_t>(v[n]) & 0xC0) == 0x80) return false;
  if (v[n - 1] == ' ' || v[n] == ' ') return false;
  if (v[n - 1] == '@' && v[n] == '@') return false;
  return true;
}

size_t raw_piece_length(std::string_view v, size_t room) {
  if (v.size() <= room) return v.size();
  for (size_t n = room; n > 1; --n) {
    if (raw_split_at(v, n)) return n;
  }
  // No good place: at a character boundary at least.
  size_t n = room;
  while (n > 1 && (static_cast<uint8_t>(v[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

void GedcomWriter::raw_line(std::string_view first_head, int conc_level, std::string_view value,
                            size_t width) {
  std::string head(first_head);
  const std::string conc = std::to_string(conc_level) + " CONC";
  for (;;) {
    const size_t room = width > head.size() + 1 ? width - head.size() - 1 : 1;
    size_t n = raw_piece_length(value, room);
    line_.assign(head);
    const size_t raw = line_.size() + 1;
    if (n > 0) {
      line_.push_back(' ');
      line_.append(value.substr(0, n));
    }
    emit(raw);
    value.remove_prefix(n);
    if (value.empty()) return;
    head = conc;
  }
}

void GedcomWriter::name_line(std::string_view head, const NameParts& name) {
  // Each piece as UTF-8, its own slashes as fraction slashes; a name fits one line.
  std::string value;
  auto piece = [&](const std::string& cp437) {
    for (char c : cp437) {
      if (c == '/') {
        value += kFractionSlash;
      } else if (is_plain_ascii(c)) {
        value.push_back(c);
        if (c == '@') value.push_back('@');
      } else {
        value += utf8_[static_cast<unsigned char>(c)];
      }
    }
  };
  piece(name.given);
  if (!name.given.empty()) value.push_back(' ');
  value.push_back('/');
  piece(name.surname);
  value.push_back('/');
  if (!name.suffix.empty()) {
    value.push_back(' ');
    piece(name.suffix);
  }
  line_.assign(head);
  line_.push_back(' ');
  const size_t raw = line_.size();
  line_ += value;
  emit(raw);
}

}  // namespace kledg
