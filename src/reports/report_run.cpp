#include "reports/report_run.h"

#include "reports/catalogue.h"
#include "ui/dialog_colours.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kProgressWidth = 40;
constexpr int kWindowHeight = 8;
constexpr int kWindowWidth = kProgressWidth + 5;
constexpr int kProgressRow = 4;
constexpr int kProgressCol = 4;
constexpr std::chrono::milliseconds kShowInterval(40);

Position window_position() {
  return Window::centred(kWindowHeight, kWindowWidth);
}

}  // namespace

void ShowThrottle::show(Terminal& term, const Screen& screen, bool now) {
  auto t = std::chrono::steady_clock::now();
  if (now || t - last_ >= kShowInterval) {
    term.show(screen);
    last_ = t;
  }
}

ReportRun::ReportRun(App& app, std::string_view title)
    : app_(app),
      title_(title),
      window_(app.screen, window_position().row, window_position().col, kWindowHeight, kWindowWidth,
              Frame::kDouble, kDialogAttr),
      basics_(report_basics(app)) {
  window_.title(2, "Creating Report", kDialogTitleAttr);
  window_.title(6, "Press \"S\" to Stop");
  app_.screen.hide_cursor();
  show_progress("", true);
  const ReportKind* kind = find_report(title_);
  if (kind == nullptr) {
    open_error_ = Status::Invalid(title_ + ": not a report title");
  } else {
    open_error_ = writer_.create(report_path(app_, *kind));
  }
}

ReportRun::~ReportRun() {
  // The lines of a stopped report are kept for the viewer when they can be; a destructor has
  // no one to tell that they could not.
  if (!completed_ && stopped_) (void)writer_.keep_lines(temp_path());
}

std::string ReportRun::temp_path() const {
  return app_.config.cwd() + "/" + kTempFileName;
}

bool ReportRun::stopped() {
  if (stopped_ || !open_error_.ok() || !writer_.status().ok()) return true;
  std::optional<Key> key = app_.term.poll_key();
  if (key && (key->is_char('S') || key->is_char('s'))) stopped_ = true;
  return stopped_;
}

void ReportRun::progress(std::string_view text) {
  show_progress(text, false);
}

void ReportRun::show_progress(std::string_view text, bool now) {
  std::string field(text.substr(0, kProgressWidth));
  field.resize(kProgressWidth, ' ');
  window_.put(kProgressRow, kProgressCol, field, kDialogTitleAttr);
  throttle_.show(app_.term, app_.screen, now);
}

void ReportRun::wait_for_new_key() {
  // Keys typed while the report ran do not answer the closing message.
  while (app_.term.poll_key()) {
  }
  app_.term.read_key(app_.screen);
}

Status ReportRun::end_output() {
  if (!open_error_.ok()) return open_error_;
  if (stopped_) return writer_.keep_lines(temp_path());
  if (nothing_written()) {
    writer_.discard();
    return Status::Ok();
  }
  set_report_file(app_, title_);
  Status s = writer_.finish();
  // A temporary file left by an earlier stopped run is of no more use.
  if (s.ok()) s = remove_file(temp_path());
  return s;
}

void ReportRun::complete(std::string_view finished, std::string_view interrupted) {
  completed_ = true;
  Status s = end_output();
  if (!s.ok()) {
    message_box(app_, "Cannot write " + s.message());
    window_.close();
    return;
  }
  if (stopped_) {
    show_progress(interrupted, true);
  } else {
    show_progress(nothing_written() ? kNothingFoundText : finished, true);
  }
  wait_for_new_key();
  window_.close();
}

}  // namespace kledg
