#include "reports/viewer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/app.h"
#include "reports/catalogue.h"
#include "reports/report_text.h"
#include "reports/toprint.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kTextRows = 20;
constexpr int kTextWidth = 77;
constexpr int kTextCol = 3;
constexpr int kLastShownCol = 137;  // the columns a viewer ever shows: 1-137
constexpr int kHelpTopic = 12;
constexpr uint8_t kRuleChar = 196;
constexpr uint8_t kBarChar = 179;
constexpr const char* kNoReport = "       NO REPORT AVAILABLE TO VIEW!";

// Text row r (1-20) is window row r + 1.
int window_row(int r) {
  return r + 1;
}

// Kept to its three places whatever a damaged report claims.
std::string three_digits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", std::clamp(n, 0, 999));
  return buf;
}

}  // namespace

ReportView::ReportView(Window& window, const ReportReader& report, std::string title, int text_rows,
                       int width)
    : window_(window),
      report_(report),
      title_(std::move(title)),
      rows_(text_rows),
      width_(width),
      last_top_(std::max(report.lines() - (text_rows - 1), 1)) {
  for (int n = 1; n <= report.lines(); ++n) {
    if (has_form_feed(report.line(n))) page_ends_.push_back(n);
  }
}

int ReportView::max_step() const {
  if (width_ >= kLastShownCol) return 1;
  return 1 + (kLastShownCol - width_ + 9) / 10;
}

void ReportView::draw(Key /*cause*/) {
  for (int r = 1; r <= rows_; ++r) draw_row(r);
  draw_status();
}

void ReportView::draw_row(int r) {
  const int n = top_ + r - 1;
  const size_t width = static_cast<size_t>(width_);
  std::string text(width, ' ');
  if (n <= report_.lines()) {
    std::string line = report_.line(n);
    if (has_form_feed(line)) {
      text.assign(width, static_cast<char>(kRuleChar));
    } else {
      // The last three of the 140 columns are never shown, however wide the window.
      line.resize(kLastShownCol);
      text = line.substr(static_cast<size_t>((step_ - 1) * 10), width);
      text.resize(width, ' ');
    }
  }
  window_.put(window_row(r), kTextCol, text);
}

// The page whose lines fill the middle of the window: a page end in the upper half of the
// rows (1 to 10 of 20) has passed, so the page after it is named. The first and last views
// name the first and last pages. Worked out from the position alone, so no sequence of keys
// can make it drift from the lines shown.
int ReportView::page() const {
  if (top_ <= 1) return 1;
  if (top_ >= last_top_) return std::max(report_.pages(), 1);
  const int middle_line = top_ + rows_ / 2 - 1;
  const int passed = static_cast<int>(
      std::upper_bound(page_ends_.begin(), page_ends_.end(), middle_line) - page_ends_.begin());
  return std::clamp(1 + passed, 1, std::max(report_.pages(), 1));
}

void ReportView::draw_status() {
  std::string title = title_.substr(0, 16);
  title.resize(16, ' ');
  std::string status = "  REPORT: " + title + "  Page " + three_digits(page()) + " of " +
                       three_digits(report_.pages()) + "  ";
  status += static_cast<char>(kBarChar);
  status += "  F1-Help  F8-Print  Esc-Quit";
  status.resize(static_cast<size_t>(width_), ' ');
  window_.put(window_row(rows_ + 1), kTextCol, status);
}

ReportView::Position ReportView::position() const {
  return {top_, step_};
}

void ReportView::resume(const Position& at) {
  top_ = std::clamp(at.top, 1, last_top_);
  step_ = std::clamp(at.step, 1, max_step());
}

bool ReportView::page_down() {
  if (top_ <= last_top_ - rows_) {
    top_ += rows_;
  } else if (top_ == last_top_) {
    return false;
  } else {
    top_ = last_top_;
  }
  return true;
}

bool ReportView::page_up() {
  if (top_ >= rows_ + 1) {
    top_ -= rows_;
  } else if (top_ == 1) {
    return false;
  } else {
    top_ = 1;
  }
  return true;
}

bool ReportView::scroll(Key key) {
  bool moved = true;
  switch (key.code) {
    case KeyCode::kDown:
      moved = top_ < last_top_;
      if (moved) ++top_;
      break;
    case KeyCode::kUp:
      moved = top_ > 1;
      if (moved) --top_;
      break;
    case KeyCode::kRight:
      moved = step_ < max_step();
      if (moved) ++step_;
      break;
    case KeyCode::kLeft:
      moved = step_ > 1;
      if (moved) --step_;
      break;
    case KeyCode::kPgDn:
      moved = page_down();
      break;
    case KeyCode::kPgUp:
      moved = page_up();
      break;
    case KeyCode::kHome:
      top_ = 1;
      draw(key);
      return true;
    case KeyCode::kEnd:
      top_ = last_top_;
      draw(key);
      return true;
    default:
      return true;
  }
  if (moved) draw(key);
  return moved;
}

namespace {

// The terminal's size, at least 80 x 25.
int viewer_rows(App& app) {
  return std::max(app.term.rows(), Screen::kRows);
}
int viewer_cols(App& app) {
  return std::max(app.term.cols(), Screen::kCols);
}

// Runs the viewer at the terminal's present size from *at; false on Esc, true (with *at
// where the view stood) when the terminal's size changed, to run again at the new size.
bool view_at_size(App& app, const std::string& title, const ReportReader& report,
                  ReportView::Position* at) {
  // On a larger terminal the viewer draws on a screen of the terminal's size, with the
  // program's 80 x 25 in its top-left corner, and fills it below row 1.
  const int rows = viewer_rows(app);
  const int cols = viewer_cols(app);
  const bool large = rows > Screen::kRows || cols > Screen::kCols;
  Screen wide(rows, cols);
  wide.paste(app.screen);
  Screen& screen = large ? wide : app.screen;
  Window w(screen, 2, 1, rows - 1, cols, Frame::kDouble, kDialogAttr);
  screen.hide_cursor();
  ReportView view(w, report, title, kTextRows + rows - Screen::kRows,
                  kTextWidth + cols - Screen::kCols);
  view.resume(*at);
  view.draw(Key::of(KeyCode::kNone));
  for (;;) {
    Key key = app.term.read_key(screen);
    if (key.is(KeyCode::kEsc)) return false;
    if (key.is_fn(1)) {
      HELPER(app, kHelpTopic);
    } else if (key.is_fn(8)) {
      TOPRINT(app, title);
    } else if (!view.scroll(key)) {
      app.term.beep();
    }
    if (viewer_rows(app) != rows || viewer_cols(app) != cols) {
      *at = view.position();
      return true;
    }
  }
}

}  // namespace

void VIEWER(App& app, const std::string& title) {
  ReportReader report;
  if (!set_report_file(app, title) || !report.open(app.report_file).ok()) {
    Window w(app.screen, 2, 1, 24, 80, Frame::kDouble, kDialogAttr);
    app.screen.hide_cursor();
    w.put(window_row(10), kTextCol, kNoReport);
    app.term.read_key(app.screen);
    return;
  }
  // A terminal resized while the report is shown lays the viewer out again at the next key.
  ReportView::Position at;
  while (view_at_size(app, title, report, &at)) {
  }
}

}  // namespace kledg
