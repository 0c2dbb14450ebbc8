// The tools' own windows: the relationship of two individuals, and the merge of two.

#include <algorithm>

#include "linking/linkedit_dialogs.h"
#include "linking/namesearch.h"
#include "screen/window.h"
#include "store/text.h"
#include "tools/merge.h"
#include "tools/relate.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kToolsHelp = 1;  // the main screen's section, which describes the tools

// An individual by RIN or, with F3, through the name search; 0 on Esc or when the RIN names
// nobody.
int ask_person(App& app) {
  // Either way of asking comes back as one RIN, and 0 is passed on without a message.
  int rin = ask_link_rin(app, kSearchPlain);
  IND p;
  if (rin == 0) return 0;
  // A deleted individual can still be read from its record, so a successful get alone does not
  // prove that the RIN names somebody.
  if (!app.data->ind.get(rin, &p) || is_deleted(p)) {
    message_box(app, "RIN " + std::to_string(rin) + " names no individual");
    return 0;
  }
  return rin;
}

}  // namespace

namespace {

// The lines cut at blanks or hyphens to the width; a continued line is indented two more than its
// start.
std::vector<std::string> wrapped(const std::vector<std::string>& lines, size_t width) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // For a line of blanks only, find_first_not_of gives npos, and min takes the line's size
    // instead. A line that starts after 2 blanks continues at 4.
    const size_t indent = std::min(line.find_first_not_of(' '), line.size()) + 2;
    std::string rest = line;
    while (rest.size() > width) {
      // At a blank, or after a hyphen ("great-great-"), else where the width ends.
      size_t cut = rest.rfind(' ', width);
      // The hyphen stays on the cut line, so the search starts at width - 1 to let it fit. A blank
      // is dropped and may stand at width itself. The later of the two cuts wins.
      const size_t hyphen = rest.rfind('-', width - 1);
      if (hyphen != std::string::npos && (cut == std::string::npos || hyphen + 1 > cut))
        cut = hyphen + 1;
      // A blank inside the indent is no use as a cut: the rest would get its indent back and come
      // out as long as before, and the loop would not end.
      if (cut == std::string::npos || cut <= indent) cut = width;
      out.push_back(rest.substr(0, cut));
      const size_t from = rest.find_first_not_of(' ', cut);
      rest = std::string(indent, ' ') + (from == std::string::npos ? "" : rest.substr(from));
    }
    out.push_back(rest);
  }
  return out;
}

}  // namespace

// Asks for both individuals, works out the relationship once and then only scrolls through its
// wrapped lines. Esc or an unknown RIN at either question ends the command.
void RELATE(App& app) {
  int a = ask_person(app);
  if (a == 0) return;
  int b = ask_person(app);
  if (b == 0) return;
  Relationship r = relate(*app.data, a, b);
  constexpr int kWidth = 70;
  const std::vector<std::string> lines = wrapped(relationship_lines(*app.data, a, b, r), kWidth);
  constexpr int kMostRows = 15;
  const int n = static_cast<int>(lines.size());
  const int rows = std::min(n, kMostRows);
  // The text fills rows 4 to rows + 3, directly above the key line at height - 2. With 15 rows the
  // height is 21, the text ends on row 18 and the keys stand on row 19.
  const int height = rows + 6;
  Position at = Window::centred(height, 76);
  Window w(app.screen, at.row, at.col, height, 76, Frame::kDouble, kDialogAttr);
  w.title(2, "HOW ARE THEY RELATED?", kDialogTitleAttr);
  w.put(height - 2, 4,
        n > rows ? "F1-Help         Up/Down PgUp/PgDn-More lines                 Esc-Quit"
                 : "F1-Help                                                  Esc-Quit");
  int top = 0;
  for (;;) {
    for (int i = 0; i < rows; ++i) {
      std::string text = lines[top + i];
      // The dots replace a line of text, they do not add a row. With 20 lines and top at 0, the
      // bottom row would show lines[14], which appears once the list is scrolled.
      if (i == rows - 1 && top + rows < n) text = "  ...";
      if (i == 0 && top > 0) text = "  ...";
      // Padding to the full width wipes what a longer line left on this row before scrolling.
      text.resize(kWidth, ' ');
      w.put(4 + i, 4, text);
    }
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    if (k.is_fn(1)) {
      HELPER(app, kToolsHelp);
      continue;
    }
    if (k.is(KeyCode::kEsc) || k.is(KeyCode::kEnter)) return;
    // The top that brings the last line onto the bottom row: 20 lines in 15 rows give 5, and 0
    // means that all lines fit.
    const int last = n - rows;
    if (k.is(KeyCode::kDown)) top = std::min(last, top + 1);
    if (k.is(KeyCode::kUp)) top = std::max(0, top - 1);
    if (k.is(KeyCode::kPgDn)) top = std::min(last, top + rows - 2);
    if (k.is(KeyCode::kPgUp)) top = std::max(0, top - (rows - 2));
    if (k.is(KeyCode::kHome)) top = 0;
    if (k.is(KeyCode::kEnd)) top = last;
  }
}

}  // namespace kledg

namespace kledg {

namespace {

constexpr int kValueWidth = 30;

// The text cut or blank-padded to the width.
std::string padded(std::string text, int width) {
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}
// Values are 30 wide, so the first column covers 16 to 45 and the second 48 to 77, inside the
// window's 80. Captions, 12 wide from column 3, end before the first.
constexpr int kFirstCol = 16;
constexpr int kSecondCol = 48;

// Follows the chain from HISTORY through NEXTPTR and counts the lines with text. It ends at a
// pointer of 0, an unreadable line, ten lines visited or a line already seen: 5, 9, 5 visits two
// lines. Blank lines count towards the ten but not in the result.
int count_notes(DataSet& data, const IND& p) {
  int n = 0;
  std::vector<int> seen;
  HIS h;
  for (int line = p.HISTORY; line > 0 && seen.size() < 10 && data.his.get(line, &h);
       line = h.NEXTPTR) {
    if (std::find(seen.begin(), seen.end(), line) != seen.end()) break;
    seen.push_back(line);
    if (!h.NOTE.blank()) ++n;
  }
  return n;
}

// An address names its individual, so the whole table is searched, skipping records that are not
// live.
int count_addresses(DataSet& data, int rin) {
  int n = 0;
  for (int a = 1; a <= data.add.count(); ++a) {
    if (data.add.live(a) && data.add.at(a).RIN == rin) ++n;
  }
  return n;
}

// Draws the whole comparison from the plan and the current records; MERGE calls it before each
// key. The field colour marks the value that will be kept, the dialog colour the other one.
void draw_merge(App& app, Window& w, const MergePlan& plan, int bar) {
  DataSet& d = *app.data;
  IND a = d.ind.at(plan.first), b = d.ind.at(plan.second);
  w.put(4, kFirstCol, padded("Keep RIN " + std::to_string(plan.first), kValueWidth));
  w.put(4, kSecondCol, padded("Merge RIN " + std::to_string(plan.second), kValueWidth));
  for (int row = 0; row < kMergeRows; ++row) {
    const int r = 5 + row;
    w.put(r, 2, row == bar ? "\x10" : " ");
    w.put(r, 3, padded(merge_row_caption(row), 12), row == bar ? kDialogTitleAttr : kDialogAttr);
    const bool second = plan.take_second[row];
    w.put(r, kFirstCol, padded(merge_row_text(d, a, row), kValueWidth),
          second ? kDialogAttr : kDialogFieldAttr);
    w.put(r, kSecondCol, padded(merge_row_text(d, b, row), kValueWidth),
          second ? kDialogFieldAttr : kDialogAttr);
  }
  // The counts stand below the last row the bar can reach, so there is nothing to choose on them.
  const int r = 5 + kMergeRows;
  auto info = [&](int row, const char* caption, int x, int y) {
    w.put(row, 3, padded(caption, 12));
    w.put(row, kFirstCol, padded(std::to_string(x), kValueWidth));
    w.put(row, kSecondCol, padded(std::to_string(y) + " (moved)", kValueWidth));
  };
  info(r, "Notes lines", count_notes(d, a), count_notes(d, b));
  int ma = 0, mb = 0;
  for (int c = 0; c < 8; ++c) {
    // The comparison adds 1 for each slot in use; a slot of 0 holds no marriage, wherever it
    // stands among the eight.
    ma += a.MRIN[c] != 0;
    mb += b.MRIN[c] != 0;
  }
  info(r + 1, "Marriages", ma, mb);
  info(r + 2, "Addresses", count_addresses(d, plan.first), count_addresses(d, plan.second));
}

// The notes lines that do not fit, with a Y/N question; true on Y.
bool confirm_merge(App& app, const MergePlan& plan) {
  std::vector<std::string> left = merge_notes_left_out(*app.data, plan);
  // The question stands on row height - 3 in both cases. Without left-out lines that is row 2 of
  // 5; with three it is row 7 of 10, after the heading, the lines and a blank row.
  const int height = static_cast<int>(left.size()) + (left.empty() ? 5 : 7);
  Position at = Window::centred(height, 76);
  Window w(app.screen, at.row, at.col, height, 76, Frame::kDouble, kDialogAttr);
  int row = 2;
  if (!left.empty()) {
    w.put(row++, 4, "These notes lines do not fit in ten and are left out:", kDialogMessageAttr);
    for (const std::string& line : left) w.put(row++, 4, line);
    ++row;
  }
  w.put(row, 4,
        "Merge RIN " + std::to_string(plan.second) + " into RIN " + std::to_string(plan.first) +
            " (Y/N)?");
  app.screen.hide_cursor();
  Key k = app.term.read_key(app.screen);
  // Any key other than Y means no, Esc included.
  return k.is_char('Y') || k.is_char('y');
}

}  // namespace

// Lets the user choose row by row which individual's value is kept. The choices gather in the
// plan, and the merge is carried out only after F9, the refusal check and a Y. The first
// individual asked for stays, the second is merged into it.
void MERGE(App& app) {
  int a = ask_person(app);
  if (a == 0) return;
  int b = ask_person(app);
  if (b == 0) return;
  MergePlan plan = default_merge_plan(*app.data, a, b);
  const int height = kMergeRows + 11;
  Position at = Window::centred(height, 80);
  Window w(app.screen, at.row, at.col, height, 80, Frame::kDouble, kDialogAttr);
  w.title(2, "MERGE INDIVIDUALS", kDialogTitleAttr);
  w.put(height - 2, 3, "F1-Help  Left/Right-Keep value  F9-Merge                 Esc-Abort");
  int bar = 0;
  for (;;) {
    draw_merge(app, w, plan, bar);
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    if (k.is(KeyCode::kEsc)) return;
    if (k.is(KeyCode::kUp)) bar = std::max(0, bar - 1);
    if (k.is(KeyCode::kDown)) bar = std::min(kMergeRows - 1, bar + 1);
    if (k.is(KeyCode::kHome)) bar = 0;
    if (k.is(KeyCode::kEnd)) bar = kMergeRows - 1;
    if (k.is(KeyCode::kLeft)) plan.take_second[bar] = false;
    if (k.is(KeyCode::kRight)) plan.take_second[bar] = true;
    if (k.is_char(' ')) plan.take_second[bar] = !plan.take_second[bar];
    if (k.is_fn(1)) HELPER(app, kToolsHelp);
    if (!k.is_fn(9)) continue;
    // Checked at each F9, because the choices may have changed since the last one. After a refusal
    // or a no the window stays open with the plan as it was.
    std::string refusal = merge_refusal(*app.data, plan);
    if (!refusal.empty()) {
      message_box(app, refusal);
      continue;
    }
    if (!confirm_merge(app, plan)) continue;
    merge_individuals(*app.data, plan);
    // The key individual must not stay on the RIN that was merged away.
    if (app.key_rin == b) app.key_rin = a;
    message_box(app, "Merged RIN " + std::to_string(b) + " into RIN " + std::to_string(a));
    return;
  }
}

}  // namespace kledg
