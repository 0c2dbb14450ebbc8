#pragma once
// The creation of a report file (F3 in a report dialog), the same sequence for every report:
//
//   ReportRun run(app, kRinReport1Title);   // progress window, temporary file, page basics
//   if (!input_ok) return;                  // invalid input: the window closes, nothing else
//   PageModel pages(run.output(), layout);
//   for (int i = 1; i <= count; ++i) {
//     if (run.stopped()) break;             // "S" pressed (or the output failed)
//     run.progress("Reading Records.. " + std::to_string(i));
//     pages.detail(...);
//   }
//   pages.finish();
//   run.complete();                         // report file, closing message, waits for a key
//
// The lines go straight into the new report file, which complete() fills in and renames over the
// old one only once it is whole. After a stop by "S" the old report file stays exactly as it was
// and the lines written so far are kept in the temporary file "temp$$.tmp" in the current
// directory; a completed report deletes that file.

#include <chrono>
#include <string>
#include <string_view>

#include "core/app.h"
#include "reports/report_file.h"
#include "reports/report_text.h"
#include "screen/terminal.h"
#include "screen/window.h"

namespace kledg {

// Shows the screen during long work often enough to look alive, but not at every step: a
// real terminal redraws the whole screen each time.
class ShowThrottle {
 public:
  // Shows the screen when now is set or enough time has passed since the last time.
  void show(Terminal& term, const Screen& screen, bool now = false);

 private:
  std::chrono::steady_clock::time_point last_{};
};

inline constexpr const char* kFinishedText = "Finished...Press any key.";
inline constexpr const char* kInterruptedText = "Printing Interupted!";
inline constexpr const char* kNothingFoundText = "Nothing was found to report.";

class ReportRun {
 public:
  // Opens the progress window and the new report file, and reads what page headers show.
  // title: the report's catalogue title.
  ReportRun(App& app, std::string_view title);
  // Closes the window; without complete() the old report stays (a stopped run's lines go to
  // the temporary file).
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // The configuration, the centred report title, today's date and the form-feed line.
  const ReportBasics& basics() const { return basics_; }
  // Where the report's lines go (the new report file).
  LineSink& output() { return writer_; }

  // Tests the keyboard without waiting: an "S" or "s" stops the report, any other key is
  // discarded. True once stopped, and when the output has failed (going on is of no use).
  bool stopped();
  // Shows a text in the progress field (cut to 40 characters).
  void progress(std::string_view text);
  // Completes the report file unless stopped, shows the closing message in the progress field,
  // waits for a new key and closes the window. A run that wrote no line leaves the earlier
  // report as it was and says kNothingFoundText instead, with the date and time of the
  // earlier report when there is one (F7 and F8 show and print that one). A file that cannot be
  // written is named with the error in a message box instead.
  void complete(std::string_view finished = kFinishedText,
                std::string_view interrupted = kInterruptedText);

  bool was_stopped() const { return stopped_; }

 private:
  void show_progress(std::string_view text, bool now);
  void say_nothing_found();
  // An empty report would only wipe the earlier one.
  bool nothing_written() const { return writer_.lines() == 0; }
  void wait_for_new_key();
  std::string temp_path() const;
  // Ends the output: the report replaces the old one, or after a stop its lines go to the
  // temporary file.
  Status end_output();

  App& app_;
  std::string title_;
  Window window_;
  ReportBasics basics_;
  ReportWriter writer_;
  Status open_error_;
  bool stopped_ = false;
  bool completed_ = false;
  ShowThrottle throttle_;
};

}  // namespace kledg
