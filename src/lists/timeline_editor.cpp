// The time-line editor: ten entries a page as bars under a year scale that scrolls sideways,
// entries added through the name search and removed with Del.

#include <algorithm>
#include <string>
#include <vector>

#include "linking/namesearch.h"
#include "lists/lists.h"
#include "lists/timeline.h"
#include "screen/window.h"
#include "store/clock.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 17;
constexpr int kHeight = 18;
constexpr int kWidth = 80;
constexpr int kScaleRow = 4;
constexpr int kFirstRow = 5;
constexpr int kPageRows = 10;
constexpr int kNameCol = 4;
constexpr int kNameWidth = 30;
constexpr int kBarCol = 35;
constexpr int kBarWidth = 44;
constexpr int kLegendRow = 16;
constexpr int kFirstShift = 1;
constexpr int kLastShift = 56;
constexpr int kShiftStep = 5;
constexpr int kLastOffset = kTimeLineEntries - kPageRows;
constexpr uint8_t kLineChar = 196;  // the horizontal box-drawing character
constexpr const char* kEmptyText = "  --Empty Timeline--";

// The list as the user sees it.
struct Editor {
  App& app;
  Window& window;
  std::vector<TL> entries;
  int offset = 0;          // entries above the page, a multiple of 10
  int shift = kLastShift;  // scale position shown first
  int row = 0;             // page row 0-9 of the cursor
  int current_year = 0;
};

int count(const Editor& e) {
  return static_cast<int>(e.entries.size());
}

// Entries on the page shown (at least one row for the cursor).
int rows_on_page(const Editor& e) {
  return std::clamp(count(e) - e.offset, 1, kPageRows);
}

// Characters from..from+width-1 (counting from 1) of text, blank beyond its end.
std::string window_of(const std::string& text, int from, int width) {
  std::string out(static_cast<size_t>(width), ' ');
  for (int i = 0; i < width; ++i) {
    const size_t at = static_cast<size_t>(from - 1 + i);
    if (at < text.size()) out[static_cast<size_t>(i)] = text[at];
  }
  return out;
}

std::string legend() {
  return std::string("F1-Help  F3-Print  [Del]/[Ins]  PgDn/PgUp-More  ") + '\x1b' + '\x1a' +
         "-MoveTimeLine  Esc-Quit";
}

void draw_frame(Editor& e) {
  e.window.title(2, "EDIT TIME LINE", kDialogTitleAttr);
  e.window.title(kLegendRow, legend());
}

void draw_row(Editor& e, int r) {
  Window& w = e.window;
  const int screen_row = kFirstRow + r;
  const int i = e.offset + r;
  std::string name;
  std::string bar;
  if (i < count(e)) {
    const TL& entry = e.entries[static_cast<size_t>(i)];
    name = entry.NAME.str();
    bar = bar_text(entry, static_cast<char>(kLineChar), e.current_year);
  } else if (count(e) == 0 && r == 0) {
    name = kEmptyText;
  }
  const uint8_t name_attr = r == e.row ? kDialogFieldAttr : w.attr();
  w.put(screen_row, kNameCol, window_of(name, 1, kNameWidth), name_attr);
  w.put(screen_row, kBarCol, window_of(bar, e.shift + 2, kBarWidth));
}

void draw(Editor& e) {
  e.window.put(kScaleRow, kBarCol, window_of(scale_text(), e.shift, kBarWidth));
  for (int r = 0; r < kPageRows; ++r) draw_row(e, r);
  e.app.screen.hide_cursor();
}

void keep_cursor_on_page(Editor& e) {
  e.row = std::min(e.row, rows_on_page(e) - 1);
}

void page_down(Editor& e) {
  if (e.offset + kPageRows < count(e) && e.offset < kLastOffset) e.offset += kPageRows;
  keep_cursor_on_page(e);
}

void page_up(Editor& e) {
  if (e.offset > 0) e.offset -= kPageRows;
  keep_cursor_on_page(e);
}

void insert(Editor& e) {
  if (count(e) >= kTimeLineEntries) return;
  const int rin = NAMESEARCH(e.app, kSearchPlain);
  if (rin == 0) return;
  // After the cursor's entry; the first entry of an empty list.
  const int at = count(e) == 0 ? 0 : e.offset + e.row + 1;
  e.entries.insert(e.entries.begin() + at, timeline_entry(e.app, rin));
}

void remove(Editor& e) {
  if (count(e) == 0) return;
  e.entries.erase(e.entries.begin() + (e.offset + e.row));
  // A page left empty goes: the view moves back to the page before, the cursor to its last
  // entry, the one before the entry removed.
  if (count(e) == e.offset && count(e) > 0) {
    e.offset -= kPageRows;
    e.row = kPageRows - 1;
  }
  keep_cursor_on_page(e);
}

// Acts on one key; false when the editor closes.
bool handle_key(Editor& e, Key key) {
  switch (key.code) {
    case KeyCode::kEsc:
      save_timeline(e.app, e.entries);
      return false;
    case KeyCode::kF1:
      HELPER(e.app, kHelpTopic);
      break;
    case KeyCode::kF3:
      save_timeline(e.app, e.entries);
      PRTIMELINE(e.app);
      break;
    case KeyCode::kLeft:
      if (e.shift > kFirstShift) e.shift -= kShiftStep;
      break;
    case KeyCode::kRight:
      if (e.shift < kLastShift) e.shift += kShiftStep;
      break;
    case KeyCode::kUp:
      e.row = std::max(0, e.row - 1);
      break;
    case KeyCode::kDown:
      e.row = std::min(rows_on_page(e) - 1, e.row + 1);
      break;
    case KeyCode::kPgDn:
      page_down(e);
      break;
    case KeyCode::kPgUp:
      page_up(e);
      break;
    case KeyCode::kIns:
      insert(e);
      break;
    case KeyCode::kDel:
      remove(e);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

void TIMELINE(App& app) {
  const Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  Editor e{app, w, load_timeline(app)};
  e.current_year = now().year;
  draw_frame(e);
  do {
    draw(e);
  } while (handle_key(e, app.term.read_key(app.screen)));
}

}  // namespace kledg
