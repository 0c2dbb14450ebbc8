/*
 * Holds the manual in memory and finds line n by multiplication, cutting display text from the
 * original bytes and searching an upper-case copy made once at construction.
 */
#include "ui/help_manual.h"

namespace kledg {

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::optional<HelpManual> HelpManual::read(FileSystem& fs, const std::string& path) {
  std::string bytes;
  if (!fs.read_file(path, &bytes).ok()) return std::nullopt;
  return HelpManual(std::move(bytes));
}

HelpManual::HelpManual(std::string bytes) : bytes_(std::move(bytes)) {
  upper_ = ascii_upper(bytes_);
  // Rounds up, so 150 bytes count as 3 lines, the last of 6 bytes.
  lines_ = static_cast<int>((bytes_.size() + kLineBytes - 1) / kLineBytes);
}

std::string HelpManual::text(int n) const {
  size_t start = static_cast<size_t>(n - 1) * kLineBytes;
  std::string t = bytes_.substr(start, kTextWidth);
  // A short last line may carry its own line end.
  size_t end = t.find_first_of("\r\n");
  // The cut is made only when fewer than 70 bytes remain from start.
  if (start + kTextWidth > bytes_.size() && end != std::string::npos) t.resize(end);
  t.resize(kTextWidth, ' ');
  return t;
}

int HelpManual::find_in_line(int n, std::string_view upper_word) const {
  if (upper_word.empty()) return -1;
  size_t start = static_cast<size_t>(n - 1) * kLineBytes;
  // Offsets agree with bytes_ because ascii_upper replaces byte for byte; a word split over two
  // lines is not found.
  std::string_view line = std::string_view(upper_).substr(start, kTextWidth);
  size_t at = line.find(upper_word);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace kledg
