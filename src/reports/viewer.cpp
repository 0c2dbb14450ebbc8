#include "reports/viewer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/app.h"
#include "home/dialog_colours.h"
#include "home/helper.h"
#include "reports/catalogue.h"
#include "reports/report_text.h"
#include "reports/toprint.h"

namespace kledg {

namespace {

constexpr int kTextRows = 20;
constexpr int kTextWidth = 77;
constexpr int kTextCol = 3;
constexpr int kStatusRow = 22;
constexpr int kMaxStep = 7;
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

void show_no_report(App& app, Window& w) {
  w.put(window_row(10), kTextCol, kNoReport);
  app.term.read_key(app.screen);
}

}  // namespace

ReportView::ReportView(Window& window, const ReportReader& report, std::string title)
    : window_(window),
      report_(report),
      title_(std::move(title)),
      last_top_(std::max(report.lines() - 19, 1)) {}

void ReportView::draw(Key cause) {
  bool held_page_end = false;
  for (int r = 1; r <= kTextRows; ++r) draw_row(r, cause, &held_page_end);
  if (!held_page_end) adjust_ = 0;
  draw_status();
}

void ReportView::draw_row(int r, Key cause, bool* held_page_end) {
  const int n = top_ + r - 1;
  std::string text(kTextWidth, ' ');
  if (n <= report_.lines()) {
    std::string line = report_.line(n);
    if (has_form_feed(line)) {
      *held_page_end = true;
      text.assign(kTextWidth, static_cast<char>(kRuleChar));
      adjust_page(r, cause);
    } else {
      text = line.substr(static_cast<size_t>((step_ - 1) * 10), kTextWidth);
      text.resize(kTextWidth, ' ');
    }
  }
  window_.put(window_row(r), kTextCol, text);
}

// A page end drawn on the middle rows: the page it closes leaves or enters the middle.
void ReportView::adjust_page(int r, Key cause) {
  int change = 0;
  switch (cause.code) {
    case KeyCode::kDown:
      if (r == 10) change = 1;
      break;
    case KeyCode::kUp:
      if (r == 11) change = -1;
      break;
    case KeyCode::kPgDn:
      if (r <= 10) change = 1;
      if (r > 10) adjust_ = 1;
      break;
    case KeyCode::kPgUp:
      if (r > 10) change = -1;
      if (r <= 10) adjust_ = 2;
      break;
    default:
      break;
  }
  if (change == 1) adjust_ = 2;
  if (change == -1) adjust_ = 1;
  page_ += change;
}

void ReportView::draw_status() {
  std::string title = title_.substr(0, 16);
  title.resize(16, ' ');
  std::string status = "  REPORT: " + title + "  Page " + three_digits(page_) + " of " +
                       three_digits(report_.pages()) + "  ";
  status += static_cast<char>(kBarChar);
  status += "  F1-Help  F8-Print  Esc-Quit";
  status.resize(kTextWidth, ' ');
  window_.put(kStatusRow, kTextCol, status);
}

bool ReportView::page_down() {
  if (adjust_ == 1) {
    page_ += 1;
    adjust_ = 0;
  }
  page_ = std::min(page_, report_.pages());
  if (top_ <= last_top_ - 20) {
    top_ += 20;
  } else if (top_ == last_top_) {
    return false;
  } else {
    top_ = last_top_;
  }
  return true;
}

bool ReportView::page_up() {
  if (adjust_ == 2) {
    page_ -= 1;
    adjust_ = 0;
  }
  if (top_ >= 21) {
    top_ -= 20;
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
      moved = step_ < kMaxStep;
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
      page_ = 1;
      draw_status();
      return true;
    case KeyCode::kEnd:
      top_ = last_top_;
      draw(key);
      page_ = report_.pages();
      draw_status();
      return true;
    default:
      return true;
  }
  if (moved) draw(key);
  // PgDn and PgUp may change the page indicator even when they do not move.
  draw_status();
  return moved;
}

void VIEWER(App& app, const std::string& title) {
  Window w(app.screen, 2, 1, 24, 80, Frame::kDouble, kDialogAttr);
  app.screen.hide_cursor();
  ReportReader report;
  if (!set_report_file(app, title) || !report.open(app.report_file).ok()) {
    show_no_report(app, w);
    return;
  }
  ReportView view(w, report, title);
  view.draw(Key::of(KeyCode::kNone));
  for (;;) {
    Key key = app.term.read_key(app.screen);
    if (key.is(KeyCode::kEsc)) return;
    if (key.is_fn(1)) {
      HELPER(app, kHelpTopic);
    } else if (key.is_fn(8)) {
      TOPRINT(app, title);
    } else if (!view.scroll(key)) {
      app.term.beep();
    }
  }
}

}  // namespace kledg
