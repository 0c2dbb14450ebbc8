// mkhelp: builds the help index help.idx from the topic table data/help_topics.txt and the
// manual data/manual.txt, checking both, so the index can never point at a stale line.
//
//   mkhelp MANUAL TOPICS OUTPUT   checks the manual and the table and writes the index
//   mkhelp --pad INPUT OUTPUT     rewrites a text as manual lines (70 characters, CR LF)
//
// The topic table has one entry a line, "NAME | LINE TEXT", where LINE TEXT is the text of a
// manual line (trailing blanks ignored) and the entry points at the first line that has it.
// "NAME | TEXT1 > TEXT2" points at the first TEXT2 line after the first TEXT1 line, within the
// section (up to the next line starting with "." and a non-blank). Blank lines
// and lines starting with ";" are comments. The first 43 entries are the help topics 1-43 in
// order; their names start with "#" and the two-digit topic number. The rest are the subjects
// of the alphabetical index.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/key_index.h"
#include "ui/help_index.h"
#include "ui/help_manual.h"

namespace kledg {
namespace {

struct Entry {
  int source_line = 0;  // line of the topic table, for messages
  std::string name;
  std::vector<std::string> targets;
  int line = 0;  // the manual line found
};

bool fail(const std::string& message) {
  std::fprintf(stderr, "mkhelp: %s\n", message.c_str());
  return false;
}

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string rtrim(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The lines of a text file, without their line ends.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool read(FileSystem& fs, const std::string& path, std::string* contents) {
  Status s = fs.read_file(path, contents);
  return s.ok() ? true : fail("cannot read " + path + ": " + s.message());
}

// Every line 72 bytes ending CR LF, text without control codes, at most kHelpMaxLines lines.
bool check_manual(const std::string& path, const std::string& bytes) {
  const size_t width = HelpManual::kLineBytes;
  if (bytes.size() % width != 0) {
    return fail(path + ": the size is not a whole number of 72-byte lines (mkhelp --pad " +
                "rewrites it)");
  }
  size_t lines = bytes.size() / width;
  for (size_t n = 0; n < lines; ++n) {
    std::string_view line = std::string_view(bytes).substr(n * width, width);
    std::string where = path + ":" + std::to_string(n + 1) + ": ";
    if (line.substr(HelpManual::kTextWidth) != "\r\n") {
      return fail(where + "not 70 characters followed by CR LF (mkhelp --pad rewrites it)");
    }
    for (size_t i = 0; i < static_cast<size_t>(HelpManual::kTextWidth); ++i) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      if (c < 0x20 && !(c == 26 && i == 0)) return fail(where + "control code in the text");
    }
  }
  if (lines > static_cast<size_t>(kHelpMaxLines)) {
    return fail(path + ": " + std::to_string(lines) + " lines; the viewer shows at most " +
                std::to_string(kHelpMaxLines));
  }
  return true;
}

// Splits "A > B > C" into its parts.
std::vector<std::string> split_targets(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(" > ", start);
    parts.push_back(trim(text.substr(start, at == std::string::npos ? at : at - start)));
    if (at == std::string::npos) return parts;
    start = at + 3;
  }
}

bool parse_topics(const std::string& path, const std::string& text, std::vector<Entry>* out) {
  std::vector<std::string> lines = split_lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = trim(lines[i]);
    if (line.empty() || line[0] == ';') continue;
    std::string where = path + ":" + std::to_string(i + 1) + ": ";
    size_t bar = line.find('|');
    if (bar == std::string::npos) return fail(where + "expected NAME | LINE TEXT");
    Entry e;
    e.source_line = static_cast<int>(i + 1);
    e.name = trim(line.substr(0, bar));
    e.targets = split_targets(line.substr(bar + 1));
    if (e.name.empty()) return fail(where + "the name is empty");
    if (e.name.size() > 30)
      return fail(where + "the name \"" + e.name + "\" is over 30 characters");
    for (const std::string& t : e.targets) {
      if (t.empty()) return fail(where + "an empty line text");
    }
    out->push_back(e);
  }
  return true;
}

// A section heading: "." and then a non-blank (". Keys" is a heading inside a section).
bool is_section_heading(const std::string& text) {
  return text.size() >= 2 && text[0] == '.' && text[1] != ' ';
}

// The first line from `from` on whose text is `text`; 0 when there is none. Within a section
// the search stops at the next section heading.
int find_line(const HelpManual& manual, const std::string& text, int from, bool within_section) {
  for (int n = from; n <= manual.lines(); ++n) {
    std::string line = rtrim(manual.text(n));
    if (line == text) return n;
    if (within_section && is_section_heading(line)) return 0;
  }
  return 0;
}

bool locate(const std::string& path, const HelpManual& manual, Entry& e) {
  int from = 1;
  for (const std::string& t : e.targets) {
    int n = find_line(manual, t, from, from > 1);
    if (n == 0) {
      std::string where = from > 1 ? " in the section of line " + std::to_string(from - 1) : "";
      return fail(path + ":" + std::to_string(e.source_line) + ": the manual has no line \"" + t +
                  "\"" + where);
    }
    e.line = n;
    from = n + 1;
  }
  return true;
}

std::string two_digits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// The topics come first, numbered, each at a heading; every topic name sorts before every
// index entry, because the viewer lists the name key from its 44th entry on.
bool check_entries(const std::string& path, const HelpManual& manual,
                   const std::vector<Entry>& entries) {
  int topics = 0;
  while (topics < static_cast<int>(entries.size()) && entries[topics].name[0] == '#') ++topics;
  if (topics != kHelpTopics) {
    return fail(path + ": " + std::to_string(topics) + " topics (names starting with \"#\") " +
                "before the index entries; there must be exactly " + std::to_string(kHelpTopics));
  }
  std::string last_topic;
  for (int t = 0; t < kHelpTopics; ++t) {
    const Entry& e = entries[t];
    std::string where = path + ":" + std::to_string(e.source_line) + ": ";
    std::string number = "#" + two_digits(t + 1);
    if (e.name.compare(0, number.size(), number) != 0) {
      return fail(where + "topic " + std::to_string(t + 1) + " must be named " + number + "...");
    }
    if (manual.text(e.line)[0] != '.') {
      return fail(where + "topic " + number + " points at line " + std::to_string(e.line) +
                  ", which is not a heading (a line starting with \".\")");
    }
    last_topic = std::max(last_topic, text_key(e.name));
  }
  std::set<std::string> seen;
  for (size_t i = kHelpTopics; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    std::string where = path + ":" + std::to_string(e.source_line) + ": ";
    std::string key = text_key(e.name);
    if (key <= last_topic) {
      return fail(where + "index entry \"" + e.name + "\" sorts among the topics; index " +
                  "names must sort after every \"#\" topic name");
    }
    if (!seen.insert(key).second) return fail(where + "index entry \"" + e.name + "\" twice");
  }
  return true;
}

bool write_index(FileSystem& fs, const std::string& path, const std::vector<Entry>& entries) {
  Table<HLP> index = help_table(path);
  index.start_new(true);
  for (const Entry& e : entries) {
    HLP rec;
    rec.NAME = e.name;
    rec.LINE = static_cast<int16_t>(e.line);
    if (index.add(rec) == 0) return fail(path + ": too many entries");
  }
  Status s = index.file().write_changes(fs);
  return s.ok() ? true : fail("cannot write " + path + ": " + s.message());
}

bool build(const std::string& manual_path, const std::string& topics_path,
           const std::string& out_path) {
  RealFileSystem fs;
  // A failed run leaves no index behind, so the build cannot go on with a stale one.
  // Removing what is not there is no failure here.
  (void)fs.remove(out_path);
  std::string bytes;
  std::string topics_text;
  if (!read(fs, manual_path, &bytes) || !read(fs, topics_path, &topics_text)) return false;
  if (!check_manual(manual_path, bytes)) return false;
  HelpManual manual(bytes);
  std::vector<Entry> entries;
  if (!parse_topics(topics_path, topics_text, &entries)) return false;
  for (Entry& e : entries) {
    if (!locate(topics_path, manual, e)) return false;
  }
  if (!check_entries(topics_path, manual, entries)) return false;
  return write_index(fs, out_path, entries);
}

bool pad(const std::string& in_path, const std::string& out_path) {
  RealFileSystem fs;
  std::string text;
  if (!read(fs, in_path, &text)) return false;
  std::string out;
  std::vector<std::string> lines = split_lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = rtrim(lines[i]);
    std::string where = in_path + ":" + std::to_string(i + 1) + ": ";
    if (line.size() > static_cast<size_t>(HelpManual::kTextWidth)) {
      return fail(where + "over 70 characters");
    }
    line.resize(HelpManual::kTextWidth, ' ');
    out += line + "\r\n";
  }
  if (!check_manual(in_path, out)) return false;
  Status s = fs.write_file(out_path, out);
  return s.ok() ? true : fail("cannot write " + out_path + ": " + s.message());
}

}  // namespace
}  // namespace kledg

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--pad") return kledg::pad(argv[2], argv[3]) ? 0 : 1;
  if (argc == 4) return kledg::build(argv[1], argv[2], argv[3]) ? 0 : 1;
  std::fprintf(stderr, "usage: mkhelp MANUAL TOPICS OUTPUT | mkhelp --pad INPUT OUTPUT\n");
  return 2;
}
