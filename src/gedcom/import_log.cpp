#include "gedcom/import_log.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "screen/cp437.h"

namespace kledg {

namespace {

constexpr size_t kQuoted = 60;       // characters of a cut value quoted in the log
constexpr size_t kKindsListed = 20;  // different replacements listed for one line
constexpr size_t kMalformedListed = 50;
// Lines of one kind listed in a section; past them only a count, so that the log of a file
// of millions of faulty lines stays readable, and small.
constexpr int kLinesOfAKind = 1000;

std::string at_line(int line) {
  return "line " + std::to_string(line) + ": ";
}

// U+ and at least four upper-case hexadecimal digits. A file can hold thousands of replaced
// characters, so this writes in place.
void append_code_point(char32_t c, std::string* out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // U+1F600 has a bit left above its fourth digit, so digits grows to 5. The limit of 8 keeps the
  // shift at 28 at most, within the 32 bits of the value.
  int digits = 4;
  while (digits < 8 && (c >> (4 * digits)) != 0) ++digits;
  *out += "U+";
  for (int d = digits - 1; d >= 0; --d) out->push_back(kHex[(c >> (4 * d)) & 0xF]);
}

void append_shown(char32_t c, std::string* out) {
  // A combining mark would attach itself to the character printed before it, so only its number is
  // shown.
  if (is_combining_mark(c)) {
    *out += "combining mark ";
    append_code_point(c, out);
  } else if (c < 0x20 || c == 0x7F || c == 0xFFFD) {
    append_code_point(c, out);
  } else {
    append_utf8(c, out);
    *out += " (";
    append_code_point(c, out);
    *out += ')';
  }
}

void append_number(int n, std::string* out) {
  char digits[16];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
  (void)error;  // an int always fits
  out->append(digits, end);
}

// A section's title and count; its lines follow, each indented by two blanks.
void section_head(std::string* out, const std::string& title, int count) {
  *out += "\n" + title + ": " + std::to_string(count) + "\n";
}

// The line after the listed ones of a section that lists count.
void more_line(std::string* out, int count, size_t listed) {
  if (count <= static_cast<int>(listed)) return;
  *out += "  ... and " + std::to_string(count - static_cast<int>(listed)) + " more (the first " +
          std::to_string(kLinesOfAKind) + " of a kind are listed)\n";
}

// listed_of: how many lines of its kind the section had, of which lines are the first; -1
// when lines are all there are.
void section(std::string* out, const std::string& title, int count,
             const std::vector<std::string>& lines, int listed_of = -1) {
  section_head(out, title, count);
  for (const std::string& l : lines) {
    *out += "  ";
    *out += l;
    *out += '\n';
  }
  more_line(out, listed_of, lines.size());
}

// Counts a line of a kind, and keeps it while fewer than kLinesOfAKind are kept.
bool keeps(int* count) {
  return (*count)++ < kLinesOfAKind;
}

}  // namespace

void ImportLog::note(std::string text) {
  notes_.push_back(std::move(text));
}

void ImportLog::cut(int line, std::string_view tag, int width, std::string_view value) {
  if (!keeps(&cut_count_)) return;
  std::string quoted = cp437_to_utf8(value.substr(0, kQuoted));
  if (value.size() > kQuoted) quoted += "...";
  cuts_.push_back(at_line(line) + std::string(tag) + " cut to " + std::to_string(width) +
                  " characters: \"" + quoted + "\" (" + std::to_string(value.size()) +
                  " characters)");
}

void ImportLog::replaced(int line, const std::vector<Replacement>& lost) {
  if (lost.empty()) return;
  replaced_chars_ += static_cast<int>(lost.size());
  if (!keeps(&replaced_lines_)) return;
  // Each different replacement once, in the order met, with how often it happened.
  std::vector<std::pair<Replacement, int>>& kinds = kinds_;
  kinds.clear();
  for (const Replacement& r : lost) {
    bool found = false;
    for (auto& k : kinds) {
      if (k.first == r) {
        ++k.second;
        found = true;
        break;
      }
    }
    if (!found) kinds.emplace_back(r, 1);
  }
  // Written straight into the section: a file can have thousands of such lines.
  std::string& text = replaced_;
  text += "  line ";
  append_number(line, &text);
  text += ": ";
  for (size_t i = 0; i < kinds.size() && i < kKindsListed; ++i) {
    const auto& [r, n] = kinds[i];
    if (i > 0) text += ", ";
    append_shown(r.from, &text);
    if (r.to.empty()) {
      text += " -> dropped";
    } else {
      text += " -> \"";
      for (char c : r.to) append_utf8(cp437_to_unicode(static_cast<uint8_t>(c)), &text);
      text += '"';
    }
    if (n > 1) {
      text += " x";
      append_number(n, &text);
    }
  }
  if (kinds.size() > kKindsListed) {
    text += ", and ";
    append_number(static_cast<int>(kinds.size() - kKindsListed), &text);
    text += " more";
  }
  text += '\n';
}

int ImportLog::ignored_group(const std::string& path) {
  auto it = groups_.find(path);
  if (it != groups_.end()) return it->second;
  // Entries are only ever appended, so a group number handed out earlier stays valid.
  ignored_.emplace_back(path, 0);
  int group = static_cast<int>(ignored_.size()) - 1;
  groups_.emplace(path, group);
  return group;
}

// The group must come from ignored_group() of this same log, as another log may number its paths
// differently.
void ImportLog::ignored(int group, int lines) {
  ignored_[group].second += lines;
  ignored_lines_ += lines;
}

void ImportLog::kept(const std::string& path, int lines) {
  kept_[path] += lines;
  kept_lines_ += lines;
}

void ImportLog::forget_read_past_records() {
  std::vector<std::pair<std::string, int>> outside;
  int lines = 0;
  for (const auto& [path, n] : ignored_) {
    if (path.starts_with("(")) {
      outside.emplace_back(path, n);
      lines += n;
    }
  }
  ignored_ = std::move(outside);
  ignored_lines_ = lines;
  groups_.clear();
  for (size_t i = 0; i < ignored_.size(); ++i)
    groups_.emplace(ignored_[i].first, static_cast<int>(i));
}

void ImportLog::malformed(int line) {
  if (malformed_.size() < kMalformedListed) malformed_.push_back(line);
  ++malformed_count_;
}

void ImportLog::unlinked(int line, std::string text) {
  if (keeps(&unlinked_count_)) unlinked_.push_back(at_line(line) + std::move(text));
}

void ImportLog::dropped(int line, std::string text) {
  if (keeps(&dropped_count_)) dropped_.push_back(at_line(line) + std::move(text));
}

void ImportLog::not_held(int line, std::string text) {
  if (!keeps(&not_held_count_)) return;
  not_held_.push_back(line > 0 ? at_line(line) + std::move(text) : std::move(text));
}

std::string ImportLog::text(const std::vector<std::string>& head) const {
  std::string out;
  for (const std::string& h : head) out += h + "\n";
  for (const std::string& n : notes_) out += n + "\n";
  section(&out, "Values cut to the width of their field", cut_count(), cuts_, cut_count_);
  section_head(&out, "Characters replaced (code page 437 lacks them)", replaced_count());
  out += replaced_;
  more_line(&out, replaced_lines_, std::min(replaced_lines_, kLinesOfAKind));
  std::vector<std::string> ignored;
  std::vector<std::pair<std::string, int>> by_path = ignored_;
  std::sort(by_path.begin(), by_path.end());
  for (const auto& [path, n] : by_path) {
    ignored.push_back(path + ": " + std::to_string(n) + (n == 1 ? " line" : " lines"));
  }
  if (malformed_count_ > 0) {
    std::string lines = "not GEDCOM lines: " + std::to_string(malformed_count_) + " (line";
    for (size_t i = 0; i < malformed_.size(); ++i)
      lines += (i ? ", " : " ") + std::to_string(malformed_[i]);
    if (malformed_count_ > static_cast<int>(malformed_.size())) lines += ", ...";
    ignored.push_back(lines + ")");
  }
  if (kept_lines_ > 0) {
    std::vector<std::string> kept;
    for (const auto& [path, n] : kept_) {
      kept.push_back(path + ": " + std::to_string(n) + (n == 1 ? " line" : " lines"));
    }
    section(&out, "Kept beside the records, by tag (written back by the export)", kept_lines_,
            kept);
  }
  section(&out, "Lines not read, by tag (a tag with its subordinate lines)", ignored_count(),
          ignored);
  section(&out, "Links that named nothing", unlinked_count(), unlinked_, unlinked_count_);
  section(&out, "Not held by the record", dropped_count(), dropped_, dropped_count_);
  if (!not_held_.empty()) {
    section(&out, "Not held by the data set (a data file was full)", not_held_count(), not_held_,
            not_held_count_);
  }
  return out;
}

}  // namespace kledg
