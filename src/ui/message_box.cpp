/*
 * Wraps a message, sizes a centred window to its longest line and blocks until a key arrives; the
 * public functions differ only in colours and in whether they return that key.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <vector>

#include "screen/window.h"
#include "ui/dialog_colours.h"

namespace kledg {

namespace {

constexpr size_t kLineWidth = 70;
constexpr size_t kMostLines = 8;

// The text in lines of at most 70 characters, broken at blanks where there is one, so the end
// of a long message (the reason after a path) is shown too.
std::vector<std::string> wrapped(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Text left after the eighth line is dropped.
  while (at < text.size() && lines.size() < kMostLines) {
    size_t len = std::min(kLineWidth, text.size() - at);
    if (at + len < text.size()) {
      // The search includes the character just past the line, so a word ending exactly at the 70th
      // stays whole.
      size_t blank = text.rfind(' ', at + len);
      // Requiring blank > at keeps len above zero, so the loop advances; a word longer than 70
      // characters is split.
      if (blank != std::string::npos && blank > at) len = blank - at;
    }
    lines.push_back(text.substr(at, len));
    at += len;
    while (at < text.size() && text[at] == ' ') ++at;
  }
  // An empty text still gives one blank line.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

Key box(App& app, const std::string& text, uint8_t box_attr) {
  std::vector<std::string> lines = wrapped(text);
  size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  // A line of 70 characters gives width 75; short texts get 20.
  int width = std::max(static_cast<int>(longest) + 5, 20);
  int height = static_cast<int>(lines.size()) + 3;
  Position at = Window::centred(height, width);
  Window w(app.screen, at.row, at.col, height, width, Frame::kSingle, box_attr);
  for (size_t i = 0; i < lines.size(); ++i) w.put(2 + static_cast<int>(i), 4, lines[i]);
  app.screen.hide_cursor();
  return app.term.read_key(app.screen);
}

}  // namespace

void message_box(App& app, const std::string& text) {
  box(app, text, attr(kWhite, kRed));
}

Key message_box_key(App& app, const std::string& text) {
  return box(app, text, attr(kWhite, kRed));
}

void notice_box(App& app, const std::string& text) {
  box(app, text, kDialogAttr);
}

}  // namespace kledg
