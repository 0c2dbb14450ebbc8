#include "reports/toprint.h"

#include <sys/stat.h>

#include <cstdio>

#include "core/app.h"
#include "reports/catalogue.h"
#include "reports/printer_port.h"
#include "reports/report_file.h"
#include "reports/report_plain.h"
#include "reports/report_run.h"
#include "reports/report_text.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/message_box.h"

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

// True for a destination that is a device (a printer port): it gets the report's bytes.
bool is_device(const PrinterDestination& d) {
  struct stat st {};
  return !d.command && ::stat(d.target.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// Sends report lines 1 to N; the port opens with the first line. *sent counts the lines sent.
// A file or a command gets UTF-8 text, unless the printer sends control codes: then, as a
// device, it gets the report's code page 437 bytes with the printer's line rules.
Status print_lines(App& app, Window& w, const ReportReader& report, PrinterPort& port, int* sent) {
  ShowThrottle throttle;
  const bool text = !printer_sends_codes(app.config.dr) && !is_device(port.destination());
  std::string eject(rtrim_blanks(form_feed_line(app.config.dr)));
  for (int n = 1; n <= report.lines(); ++n) {
    show_line_number(app, w, throttle, n);
    if (!port.is_open()) {
      Status s = port.open();
      if (!s.ok()) return s;
    }
    std::string line = report.line(n);
    Status s = port.write(text ? report.with_wholes(n, plain_text_line(line, app.config.dr, true))
                               : printed_line(line, &eject));
    if (!s.ok()) return s;
    *sent = n;
    if (stop_key(app)) {
      return port.write(text ? std::string(1, kFormFeed) : eject_bytes(eject));
    }
  }
  return Status::Ok();
}

// Where the report went, for the message at the end: "Printed 75 lines to /data/LPT1.PRN".
std::string printed_message(int lines, const PrinterDestination& d) {
  return "Printed " + std::to_string(lines) + (lines == 1 ? " line to " : " lines to ") +
         (d.command ? "|" : "") + d.target;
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
  PrinterPort port(printer_destination(app.config.dr.F3.view(), app.data_dir));
  int sent = 0;
  Status s;
  {
    Window w(app.screen, 16, 25, 8, 30, Frame::kSingle, kDialogAttr);
    open_print_window(w, title);
    app.screen.hide_cursor();
    app.term.show(app.screen);
    ReportReader report;
    if (!set_report_file(app, title) || !report.open(app.report_file).ok()) {
      message_box(app, kNoReport);
      return;
    }
    s = print_lines(app, w, report, port, &sent);
    Status closed = port.close();
    if (s.ok()) s = closed;
  }
  // Said once the printing window is gone.
  if (!s.ok()) {
    message_box(app, s.message());
  } else if (sent > 0) {
    notice_box(app, printed_message(sent, port.destination()));
  }
}

}  // namespace kledg
