#include "gedcom/gedcom_lines.h"

namespace kledg {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

size_t skip_blanks(std::string_view s, size_t i) {
  while (i < s.size() && is_blank(s[i])) ++i;
  return i;
}

// A level of at most 9 digits, so it cannot overflow.
bool read_level(std::string_view s, size_t* i, int* level) {
  size_t start = *i;
  int value = 0;
  while (*i < s.size() && s[*i] >= '0' && s[*i] <= '9' && *i - start < 9) {
    value = value * 10 + (s[*i] - '0');
    ++*i;
  }
  if (*i == start || (*i < s.size() && !is_blank(s[*i]))) return false;
  *level = value;
  return true;
}

}  // namespace

bool parse_gedcom_line(std::string_view text, GedcomLine* line) {
  size_t i = skip_blanks(text, 0);
  int level = 0;
  if (!read_level(text, &i, &level)) return false;
  i = skip_blanks(text, i);
  std::string_view xref;
  if (i < text.size() && text[i] == '@') {
    size_t close = text.find('@', i + 1);
    if (close == std::string_view::npos) return false;
    xref = text.substr(i + 1, close - i - 1);
    i = skip_blanks(text, close + 1);
  }
  size_t tag_end = i;
  while (tag_end < text.size() && !is_blank(text[tag_end])) ++tag_end;
  if (tag_end == i) return false;
  line->level = level;
  line->xref = xref;
  line->tag = text.substr(i, tag_end - i);
  line->value = tag_end < text.size() ? text.substr(tag_end + 1) : std::string_view();
  return true;
}

bool LineSplitter::next(std::string_view* line, int* number) {
  if (pos_ >= text_.size()) return false;
  size_t end = pos_;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  *line = text_.substr(pos_, end - pos_);
  *number = ++number_;
  pos_ = end;
  if (pos_ < text_.size()) {
    char first = text_[pos_++];
    // CR LF and LF CR are one line end; CR CR or LF LF are two.
    char other = first == '\r' ? '\n' : '\r';
    if (pos_ < text_.size() && text_[pos_] == other) ++pos_;
  }
  return true;
}

int line_number_at(std::string_view text, size_t offset) {
  LineSplitter lines(text);
  std::string_view line;
  int number = 0;
  int last = 1;
  while (lines.offset() <= offset && lines.next(&line, &number)) last = number;
  return last;
}

std::string_view pointer_of(std::string_view value) {
  size_t first = value.find_first_not_of(" \t");
  size_t last = value.find_last_not_of(" \t");
  if (first == std::string_view::npos || last - first < 2) return std::string_view();
  if (value[first] != '@' || value[last] != '@') return std::string_view();
  std::string_view inner = value.substr(first + 1, last - first - 1);
  if (inner.find('@') != std::string_view::npos) return std::string_view();
  return inner;
}

}  // namespace kledg
