#pragma once
// The report dialog every report procedure opens: its heading, its own entries, an optional
// "Enter RIN:" entry with F5-NameSearch, and the legend. The dialog handles the common keys
// itself (Esc leaves; F1 help; F5 name search into the RIN entry; F7 VIEWER; F8 TOPRINT) and
// hands the report's own keys (F3, and F4 where it has one) back to the report:
//
//   ReportDialog dialog(app, {.heading = "PRINT MARRIAGE LIST",
//                             .legend = {"F1-Help           Esc-Quit", "F3-Create Report",
//                                        "F7-View on Screen F8-Print Report"},
//                             .title = kMrinReportTitle,
//                             .help_topic = 21});
//   for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command())
//     create_marriage_list(app);

#include <string>
#include <vector>

#include "core/app.h"
#include "screen/form.h"
#include "screen/keys.h"
#include "screen/window.h"

namespace kledg {

struct ReportDialogLayout {
  std::string heading;              // the window's title line
  std::vector<std::string> legend;  // the legend lines, each centred
  std::string title;                // catalogue title for F7 and F8
  int help_topic = 0;               // shown on F1
  std::string rin_prompt;           // "Enter RIN:" for a report that starts from an individual
  int entry_rows = 0;               // rows the report fills with its own entries
  std::vector<Key> report_keys = {Key::fn(3)};  // keys the report acts on itself
};

class ReportDialog {
 public:
  // Opens the window, centred on the screen.
  ReportDialog(App& app, ReportDialogLayout layout);
  ReportDialog(const ReportDialog&) = delete;
  ReportDialog& operator=(const ReportDialog&) = delete;

  // Waits for keys, acting on the common ones, until one of the report's keys or Esc comes;
  // returns it.
  Key next_command();

  // The RIN entry's value (0 when blank or when the dialog has none).
  int rin() const;
  void set_rin(int rin);
  // The key individual's RIN when it is a live record, else 0: what a dialog offers first.
  int live_key_rin() const;
  // The window row of the report's entry row i (from 0), for entries and their captions.
  int entry_row(int i) const;
  // The first window column inside the frame's margin.
  int left_col() const { return 4; }
  Window& window() { return window_; }
  // The entries: the RIN entry is field 0 when there is one; the report adds its own.
  Form& form() { return form_; }

 private:
  bool has_rin() const { return !layout_.rin_prompt.empty(); }
  int rin_row() const { return 4; }
  void name_search();

  App& app_;
  ReportDialogLayout layout_;
  Window window_;
  Form form_;
};

}  // namespace kledg
