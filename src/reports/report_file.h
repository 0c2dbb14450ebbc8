#pragma once
// The report file: plain text, each record its 140 characters followed by a line feed, so
// record n (from 1) starts at byte (n - 1) * 141. Record 1 is the summary record: the number of
// report lines N right-aligned in columns 1-8 and the number of pages P in columns 9-16; records
// 2 to N + 1 are the report lines. P counts the lines that hold the form-feed character.

#include <functional>
#include <string>
#include <string_view>

#include "reports/report_io.h"
#include "reports/report_line.h"
#include "store/status.h"

namespace kledg {

// Bytes of one record in a report file or the temporary file.
inline constexpr int kRecordBytes = kReportLineWidth + 1;
// The temporary file a report's lines go to while it is produced, in the current directory.
inline constexpr const char* kTempFileName = "temp$$.tmp";

// A line as stored: cut or blank-padded to 140 characters, then a line feed.
std::string record_bytes(std::string_view line);
// The summary record of a report of lines lines on pages pages (140 characters).
std::string summary_record(int lines, int pages);
// N and P from a summary record; a field that holds no number gives 0.
void parse_summary(std::string_view record, int* lines, int* pages);

// An existing report file, open for reading while the object lives.
class ReportReader {
 public:
  // Opens the file and reads its summary record.
  Status open(const std::string& path);
  int lines() const { return lines_; }
  int pages() const { return pages_; }
  // Report line n (1 to lines()), 140 characters; blank when the file does not hold it.
  std::string line(int n) const;

 private:
  InFile file_;
  int lines_ = 0;
  int pages_ = 0;
};

// The temporary file, stored like a report file without its summary record, so every line
// comes back as it was written, whatever characters it holds.
class TempFile : public LineSink {
 public:
  // Creates or empties the file.
  Status create(const std::string& path);
  // Writes a line; after a failure lines are dropped and status() tells why.
  void line(std::string_view text) override;
  Status close() { return file_.close(); }
  const Status& status() const { return file_.status(); }
  const std::string& path() const { return file_.path(); }

 private:
  OutFile file_;
};

// Creates report_path anew from the lines of the temporary file: counts the lines and the
// page ends, calls on_line(n) after every tenth line, writes the summary record, then deletes
// the temporary file. The new file is written under another name in the same directory and
// renamed over the old one only when complete, so a failure leaves the old report as it was.
Status write_report_file(const std::string& temp_path, const std::string& report_path,
                         const std::function<void(int lines)>& on_line);

}  // namespace kledg
