#include "reports/report_run.h"

#include <sys/stat.h>

#include <ctime>

#include "reports/catalogue.h"
#include "ui/dialog_colours.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kProgressWidth = 40;
constexpr int kWindowHeight = 8;
constexpr int kWindowWidth = kProgressWidth + 5;
constexpr int kProgressRow = 4;
constexpr int kEarlierRow = 5;
constexpr int kProgressCol = 4;
constexpr std::chrono::milliseconds kShowInterval(40);

Position window_position() {
  return Window::centred(kWindowHeight, kWindowWidth);
}

// When the report file at path was written ("05 Jan 2027 10:15"), or "" when there is none.
std::string written_at(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  std::tm tm{};
  if (localtime_r(&st.st_mtime, &tm) == nullptr) return "";
  char text[32];
  std::strftime(text, sizeof text, "%d %b %Y %H:%M", &tm);
  return text;
}

}  // namespace

void ShowThrottle::show(Terminal& term, const Screen& screen, bool now) {
  auto t = std::chrono::steady_clock::now();
  // A skipped call loses nothing lasting: the next one that passes shows the screen as it then is.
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
    // The writer is never created in this case; open_error_ makes stopped() true and end_output()
    // return before using it.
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
  // A failed output returns true without setting stopped_, so was_stopped() stays false and
  // complete() does not take the failure for a stop by key.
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
  // Padding to the full width wipes what is left of a longer text shown before.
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
  // Tested before nothing_written(), so a run stopped before its first line also takes this path.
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

// The earlier report stays, and F7 and F8 would show and print it: say which one it is.
void ReportRun::say_nothing_found() {
  const ReportKind* kind = find_report(title_);
  const std::string earlier = kind == nullptr ? "" : written_at(report_path(app_, *kind));
  if (!earlier.empty()) {
    std::string line = "F7/F8: earlier report, " + earlier;
    line.resize(kProgressWidth, ' ');
    window_.put(kEarlierRow, kProgressCol, line);
  }
  show_progress(kNothingFoundText, true);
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
  } else if (nothing_written()) {
    say_nothing_found();
  } else {
    show_progress(finished, true);
  }
  wait_for_new_key();
  window_.close();
}

}  // namespace kledg
