#pragma once
// The report viewer: a report file page by page in a window of 20 rows of 77 characters, with
// the page indicator following the page whose lines fill the middle of the window. On a
// terminal larger than 80 x 25 the window fills the terminal, so a 132-column chart is seen
// whole on a 140-column one.

#include <string>
#include <vector>

#include "reports/report_file.h"
#include "screen/keys.h"
#include "screen/window.h"

namespace kledg {

class App;

// Shows the report file of a catalogue title until Esc; F1 help, F8 prints it.
void VIEWER(App& app, const std::string& title);

// The viewer's position in an open report and its drawing, for VIEWER and its benchmark.
class ReportView {
 public:
  // window: the viewer's window (24 x 80, or the terminal's size), with text_rows rows of
  // width characters between its frame's top and the status row; report: open.
  ReportView(Window& window, const ReportReader& report, std::string title, int text_rows = 20,
             int width = 77);

  // Draws the text rows and the status row.
  void draw(Key cause);
  // Acts on a scroll key (Up, Down, Left, Right, PgUp, PgDn, Home, End) and draws; false
  // when the view was at its limit and nothing changed (the caller beeps).
  bool scroll(Key key);

  // Where the view stands, to carry it over when the terminal's size changes.
  struct Position {
    int top = 1;
    int step = 1;
  };
  Position position() const;
  // Takes a position over (kept within this view's limits); draw() shows it.
  void resume(const Position& at);

  int top() const { return top_; }    // the report line in the first text row
  int step() const { return step_; }  // 1-7: the view starts at column (step - 1) * 10 + 1
  // The last step: 7 at 77 characters (columns 61-137), fewer on a wider window, 1 when the
  // window shows columns 1-137 at once.
  int max_step() const;
  int page() const;  // the page indicator

 private:
  void draw_row(int r);
  void draw_status();
  bool page_down();
  bool page_up();

  Window& window_;
  const ReportReader& report_;
  std::string title_;
  int rows_;                    // text rows: 20, or more on a larger terminal
  int width_;                   // characters a text row shows: 77, or more
  int last_top_;                // L: the top line that shows the last line in the last row
  int top_ = 1;                 // T
  int step_ = 1;                // C
  std::vector<int> page_ends_;  // the report lines that end a page, in order
};

}  // namespace kledg
