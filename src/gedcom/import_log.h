#pragma once
// What an import could not carry exactly, for import.log in the data directory: every value cut
// to its field's width, every character replaced, every line read past (counted by tag), every
// link that named nothing, and what a record could not hold. Of each kind the first 1000 are
// listed, the rest counted.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gedcom/cp437_text.h"

namespace kledg {

class ImportLog {
 public:
  // A general remark (the character set, the end of the file).
  void note(std::string text);
  // The value of a line with this tag was cut to width characters (value is code page 437).
  void cut(int line, std::string_view tag, int width, std::string_view value);
  // Characters of a line that did not come through as themselves.
  void replaced(int line, const std::vector<Replacement>& lost);
  // Lines read past; path names the tag within its record ("INDI.BIRT.SOUR"), and a line's
  // subordinate lines count with it.
  void ignored(const std::string& path, int lines = 1) { ignored(ignored_group(path), lines); }
  // The counter of a path, for counting many lines under it without looking it up again.
  int ignored_group(const std::string& path);
  void ignored(int group, int lines = 1);
  // Lines kept beside the records (kept.dat); path as for ignored.
  void kept(const std::string& path, int lines);
  // Once everything the records do not hold is kept: the lines not read are only those
  // outside any record.
  void forget_read_past_records();
  int kept_count() const { return kept_lines_; }
  // A line that is not a GEDCOM line at all.
  void malformed(int line);
  // A link to an identifier that names no record.
  void unlinked(int line, std::string text);
  // Something the record could not hold (a ninth marriage, a 21st child, ...).
  void dropped(int line, std::string text);
  // Something left out because a data file was full (line 0 when no one line is meant).
  void not_held(int line, std::string text);

  int cut_count() const { return cut_count_; }
  int replaced_count() const { return replaced_chars_; }
  int ignored_count() const { return ignored_lines_ + malformed_count_; }
  int unlinked_count() const { return unlinked_count_; }
  int dropped_count() const { return dropped_count_; }
  int not_held_count() const { return not_held_count_; }

  // The whole log as UTF-8 text, headed by the given lines.
  std::string text(const std::vector<std::string>& head) const;

 private:
  // Each kind's lines, the first 1000 of them, and how many there were.
  std::vector<std::string> notes_;
  std::vector<std::string> cuts_;
  int cut_count_ = 0;
  std::string replaced_;  // the section's lines, indented and each ending in a line end
  std::vector<std::pair<Replacement, int>> kinds_;  // reused by replaced()
  int replaced_chars_ = 0;
  int replaced_lines_ = 0;
  std::unordered_map<std::string, int> groups_;       // path -> index into ignored_
  std::vector<std::pair<std::string, int>> ignored_;  // path, lines
  int ignored_lines_ = 0;
  std::map<std::string, int> kept_;  // path -> lines
  int kept_lines_ = 0;
  std::vector<int> malformed_;
  int malformed_count_ = 0;
  std::vector<std::string> unlinked_;
  int unlinked_count_ = 0;
  std::vector<std::string> dropped_;
  int dropped_count_ = 0;
  std::vector<std::string> not_held_;
  int not_held_count_ = 0;
};

}  // namespace kledg
