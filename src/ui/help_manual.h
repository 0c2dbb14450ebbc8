#pragma once
// The manual manual.txt, held in memory while the help viewer is open: fixed lines of 72 bytes,
// 70 characters of text followed by carriage return and line feed.

#include <optional>
#include <string>
#include <string_view>

#include "store/file_system.h"

namespace kledg {

class HelpManual {
 public:
  static constexpr int kLineBytes = 72;
  static constexpr int kTextWidth = 70;

  // Reads the manual at path; nothing when it cannot be read.
  static std::optional<HelpManual> read(FileSystem& fs, const std::string& path);
  // A manual made of these bytes (for tests and for the index generator).
  explicit HelpManual(std::string bytes);

  // The number of lines; a short last line counts.
  int lines() const { return lines_; }
  // The 70 characters of line n (1 <= n <= lines()), blank padded.
  std::string text(int n) const;
  // The 0-based column at which line n holds upper_word, compared with the line's ASCII
  // letters in upper case; -1 when it does not. upper_word must be upper case already.
  int find_in_line(int n, std::string_view upper_word) const;

 private:
  std::string bytes_;
  std::string upper_;  // bytes_ with ASCII letters in upper case, for searching
  int lines_ = 0;
};

// ASCII letters in upper case; other codes unchanged.
std::string ascii_upper(std::string_view text);

}  // namespace kledg
