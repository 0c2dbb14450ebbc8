#include "reports/toprint.h"

#include <cstdio>

#include "app/app.h"
#include "home/dialog_colours.h"
#include "home/message_box.h"
#include "reports/catalogue.h"
#include "reports/printer_port.h"
#include "reports/report_file.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "screen/window.h"

namespace kledg {

namespace {

constexpr int kNarrow = 80;
constexpr int kWide = 132;
constexpr int kCounterRow = 4;
constexpr const char* kNoReport = "NO REPORT AVAILABLE TO VIEW!";

std::string pad(std::string_view s, size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void open_print_window(Window& w, const std::string& title) {
  w.put(2, 4, "Printing Report: " + title.substr(0, 8));
  w.separator(3);
  w.put(kCounterRow, 4, "Line #:");
  w.separator(5);
  w.put(6, 4, "Press \"S\" to Stop");
}

void show_line_number(App& app, Window& w, ShowThrottle& throttle, int n) {
  char counter[16];
  std::snprintf(counter, sizeof counter, "%6d", n);
  w.put(kCounterRow, 12, counter, kDialogTitleAttr);
  throttle.show(app.term, app.screen);
}

// True when the user pressed "S"; any other key waiting is discarded.
bool stop_key(App& app) {
  std::optional<Key> key = app.term.poll_key();
  return key && (key->is_char('S') || key->is_char('s'));
}

// Sends report lines 1 to N; the port opens with the first line.
Status print_lines(App& app, Window& w, const ReportReader& report, PrinterPort& port) {
  ShowThrottle throttle;
  std::string eject(rtrim_blanks(form_feed_line(app.config.dr)));
  for (int n = 1; n <= report.lines(); ++n) {
    show_line_number(app, w, throttle, n);
    if (!port.is_open()) {
      Status s = port.open();
      if (!s.ok()) return s;
    }
    Status s = port.write(printed_line(report.line(n), &eject));
    if (!s.ok()) return s;
    if (stop_key(app)) return port.write(eject_bytes(eject));
  }
  return Status::Ok();
}

}  // namespace

std::string printed_line(std::string_view line, std::string* eject) {
  if (!line.empty() && line[0] == kFormFeed) {
    *eject = std::string(rtrim_blanks(line.substr(0, kFormFeedWidth)));
    return eject_bytes(*eject);
  }
  size_t width = rtrim_blanks(line).size() <= kNarrow ? kNarrow : kWide;
  return pad(line, width) + "\r\n";
}

std::string eject_bytes(std::string_view eject) {
  return pad(eject, kFormFeedWidth) + "\r";
}

void TOPRINT(App& app, const std::string& title) {
  Window w(app.screen, 16, 25, 8, 30, Frame::kSingle, kDialogAttr);
  open_print_window(w, title);
  app.screen.hide_cursor();
  app.term.show(app.screen);
  ReportReader report;
  if (!set_report_file(app, title) || !report.open(app.report_file).ok()) {
    message_box(app, kNoReport);
    return;
  }
  PrinterPort port(printer_destination(app.config.dr.F3.view(), app.data_dir));
  Status s = print_lines(app, w, report, port);
  Status closed = port.close();
  if (s.ok()) s = closed;
  if (!s.ok()) message_box(app, s.message());
}

}  // namespace kledg
