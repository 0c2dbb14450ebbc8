#include "ui/helper.h"

#include <algorithm>
#include <optional>
#include <string>

#include "screen/form.h"
#include "screen/window.h"
#include "ui/data_files.h"
#include "ui/dialog_colours.h"
#include "ui/help_index.h"
#include "ui/help_index_window.h"
#include "ui/help_manual.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kHelpAttr = attr(kLightGrey, kBlack);
constexpr uint8_t kHeadingAttr = attr(kWhite, kBlack);
constexpr uint8_t kTitleAttr = attr(kYellow, kBlack);
constexpr uint8_t kFoundAttr = attr(kYellow, kBlack);
constexpr char kMissingManual[] = "The Help file - KLMANUAL.TXT - was not found!";
constexpr char kLegend[] = "F2-Index  F3-Line-Number  F4-Search                         Esc-Quit";

// The layout of the help window counts its columns from the frame, which stands in window
// column 2 (column 1 is the shadow).
constexpr int from_frame(int col) {
  return col + 1;
}

// The page: 15 manual lines on window rows 4-18, filling the 70 columns inside the frame.
constexpr int kPageRows = 15;
constexpr int kFirstPageRow = 4;
constexpr int kTextCol = from_frame(2);
constexpr int kHeadingMark = '.';
constexpr int kBlankMark = 26;  // a DOS end-of-file mark shows as a blank line
constexpr int kWordWidth = 25;

struct Viewer {
  const HelpManual& manual;
  int top = 1;          // the manual line on the first row of the page
  bool at_end = false;  // the page reaches past the last line
  std::string word;     // the last search word
  int found = 0;        // the line it was last found on, 0 when none
};

// A search hit: the column of the word on the page's second row, and its length.
struct Hit {
  int col = 0;
  int width = 0;
};

// n (0-99999) right-aligned in five places; the search shows one for every line it reads, so
// this stays cheap.
std::string five_digits(int n) {
  std::string text(5, ' ');
  for (int i = 4; i >= 0; --i) {
    text[i] = static_cast<char>('0' + n % 10);
    n /= 10;
    if (n == 0) break;
  }
  return text;
}

void draw_frame(Window& w) {
  w.put(2, from_frame(34), "HELP", kTitleAttr);
  w.put(2, from_frame(62), "Line:");
  w.separator(3);
  w.separator(19);
  w.title(20, kLegend);
}

void show_page(Window& w, Viewer& v) {
  w.put(2, from_frame(67), five_digits(v.top), kHeadingAttr);
  v.at_end = false;
  for (int i = 0; i < kPageRows; ++i) {
    int n = v.top + i;
    int row = kFirstPageRow + i;
    if (n > v.manual.lines()) v.at_end = true;
    if (v.at_end) {
      w.fill_row(row, kHelpAttr);
      continue;
    }
    std::string text = v.manual.text(n);
    uint8_t colour = kHelpAttr;
    if (text[0] == kHeadingMark) colour = kHeadingAttr;
    if (text[0] == kBlankMark) text.assign(text.size(), ' ');
    w.put(row, kTextCol, text, colour);
  }
}

// Reads help.idx; an index that cannot be read leaves the viewer without topics.
Table<HLP> read_index(App& app) {
  std::string path = find_data_file(app.fs, app.config.cwd(), "help.idx");
  Table<HLP> index = help_table(path);
  if (path.empty()) return index;
  Status s = index.load(app.fs);
  if (!s.ok() && !s.is_not_found()) message_box(app, s.message());
  return index;
}

int clamp_line(int n) {
  return std::clamp(n, 1, kHelpMaxLines);
}

// A one-field dialog over the bottom of the help window; the field's text when it is taken
// with Enter, nothing on Esc.
std::optional<std::string> ask(App& app, Window& w, int col, int width, FieldKind kind,
                               const std::string& start) {
  Form form(w);
  form.add_field(2, col, width, kind, kDialogFieldAttr);
  form.set_value(0, start);
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind == FormEvent::kEndKey) return std::nullopt;
    if (e.key.is(KeyCode::kEnter)) return form.value(0);
  }
}

void go_to_line(App& app, Viewer& v) {
  Window w(app.screen, 20, 40, 4, 30, Frame::kSingle, kDialogAttr);
  w.put(2, 4, "Enter line number:");
  std::optional<std::string> typed = ask(app, w, 23, 6, FieldKind::kNumber, "");
  if (!typed) return;
  int n = 0;
  for (char c : *typed) n = n * 10 + (c - '0');
  // A number past the end of the manual shows its last page, not an empty one.
  int last_page = std::max(1, v.manual.lines() - kPageRows + 1);
  v.top = std::min(clamp_line(n), last_page);
}

// The first line from line `from` on that holds the word, 0 when none; the searching window
// shows each line number as it is read.
int find_from(App& app, const Viewer& v, int from, const std::string& upper, int* col) {
  Window w(app.screen, 20, 40, 4, 26, Frame::kSingle, kDialogAttr);
  w.put(2, 4, "...Searching");
  w.put(2, 22, "...");
  app.term.show(app.screen);
  for (int n = from; n <= v.manual.lines(); ++n) {
    w.put(2, 17, five_digits(n));
    int at = v.manual.find_in_line(n, upper);
    if (at >= 0) {
      *col = at;
      return n;
    }
  }
  return 0;
}

std::optional<Hit> search(App& app, Viewer& v) {
  std::optional<std::string> typed;
  {
    Window w(app.screen, 20, 15, 4, 52, Frame::kSingle, kDialogAttr);
    w.put(2, 4, "Enter Word to search:");
    typed = ask(app, w, 26, kWordWidth, FieldKind::kText, v.word);
  }
  if (!typed || typed->empty()) return std::nullopt;
  // The search starts after the top line; searching again for the word just found (still on
  // the page's second row) goes on after it, so F4 and Enter walk through every occurrence.
  int from = v.top + 1;
  if (*typed == v.word && v.found == v.top + 1) from = v.found + 1;
  v.word = *typed;
  int col = 0;
  int found = find_from(app, v, from, ascii_upper(v.word), &col);
  v.found = found;
  if (found == 0) {
    notice_box(app,
               "\"" + v.word + "\" is not in the manual after line " + std::to_string(from - 1));
    return std::nullopt;
  }
  v.top = found - 1;
  int width = std::min(static_cast<int>(v.word.size()), HelpManual::kTextWidth - col);
  return Hit{col, width};
}

// Runs one key of the viewer; a search hit to mark on the page.
std::optional<Hit> run_key(App& app, Viewer& v, const Table<HLP>& index, Key key) {
  switch (key.code) {
    case KeyCode::kDown:
      if (!v.at_end) ++v.top;
      break;
    case KeyCode::kUp:
      if (v.top > 1) --v.top;
      break;
    case KeyCode::kPgDn:
      if (!v.at_end) v.top += kPageRows;
      break;
    case KeyCode::kPgUp:
      v.top = std::max(1, v.top - kPageRows);
      break;
    case KeyCode::kF2:
      if (std::optional<int> line = help_index_window(app, index)) v.top = clamp_line(*line);
      break;
    case KeyCode::kF3:
      go_to_line(app, v);
      break;
    case KeyCode::kF4:
      return search(app, v);
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

void HELPER(App& app, int topic) {
  Window w(app.screen, 3, 5, 22, 73, Frame::kDouble, kHelpAttr);
  app.screen.hide_cursor();
  draw_frame(w);
  std::string path = find_data_file(app.fs, app.config.cwd(), "manual.txt");
  std::optional<HelpManual> manual;
  if (!path.empty()) manual = HelpManual::read(app.fs, path);
  if (!manual) {
    w.title(kFirstPageRow, kMissingManual);
    app.term.read_key(app.screen);
    return;
  }
  Table<HLP> index = read_index(app);
  Viewer v{*manual};
  HLP rec;
  if (index.get(topic, &rec)) v.top = clamp_line(rec.LINE);
  show_page(w, v);
  for (;;) {
    Key key = app.term.read_key(app.screen);
    if (key.is(KeyCode::kEsc)) return;
    std::optional<Hit> hit = run_key(app, v, index, key);
    show_page(w, v);
    if (hit) w.set_attr(kFirstPageRow + 1, kTextCol + hit->col, hit->width, kFoundAttr);
  }
}

}  // namespace kledg
