#pragma once
// Builds one report line from text and numbers placed at columns counted from 1, so a layout
// reads as a short table of calls:
//
//   ReportLine().number(9, 4, rin).text(14, sex, 1).text(16, name, 27).str()

#include <string>
#include <string_view>
#include <vector>

namespace kledg {

// A report line holds at most 140 characters; anything placed beyond is cut.
inline constexpr int kReportLineWidth = 140;

// Where the lines of a report go as it is produced (the temporary file, or a test's list).
class LineSink {
 public:
  virtual ~LineSink() = default;
  // Takes one line of at most 140 characters.
  virtual void line(std::string_view text) = 0;
};

class ReportLine {
 public:
  ReportLine() = default;

  // Puts text from column col. With a width the text is cut or blank-padded to it, so the
  // field is always width columns; without one the text is written as it is. A control byte of
  // the text (data can hold one) is put as "?", so that no code of a data file reaches the
  // terminal or printer that reads the report.
  ReportLine& text(int col, std::string_view s, int width = 0);
  // The same for the printer's codes of the configuration, which are put as they are.
  ReportLine& codes(int col, std::string_view s, int width = 0);
  // Puts value right-aligned in the width columns from col. A value with more digits than the
  // width grows to the left over blanks, keeping its last digit in place; where that would
  // touch the text before it (or pass column 1), the value moves right to keep one blank
  // between them, and so does everything placed after it on the line.
  ReportLine& number(int col, int width, long value);
  // Puts count copies of c from col (a rule of "=" or "-").
  ReportLine& repeat(int col, int count, char c);

  // The line up to the last column written (report files pad it to 140).
  const std::string& str() const { return line_; }

 private:
  void put(int col, std::string_view s);
  void field(int col, std::string_view s, int width);
  int moved(int col) const;
  bool room_at(int from, int col) const;

  std::string line_;
  // Where a grown number moved the rest of the line: from that column on, by that much.
  struct Move {
    int from;
    int by;
  };
  std::vector<Move> moves_;
};

}  // namespace kledg
