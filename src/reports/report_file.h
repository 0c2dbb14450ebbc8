#pragma once
// The report file: plain text, each record its 140 characters followed by a line feed, so
// record n (from 1) starts at byte (n - 1) * 141. Record 1 is the summary record: the number of
// report lines N right-aligned in columns 1-8 and the number of pages P in columns 9-16; records
// 2 to N + 1 are the report lines. P counts the lines that hold the form-feed character.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/report_io.h"
#include "reports/report_line.h"
#include "reports/whole_notes.h"
#include "store/status.h"

namespace kledg {

// Bytes of one record in a report file or the temporary file.
inline constexpr int kRecordBytes = kReportLineWidth + 1;
// The temporary file that keeps the lines of a report stopped before its end, in the current
// directory.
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
  // Line n as UTF-8 output (utf8_line, made from line(n)) with the whole texts kept beside the
  // report in place of what the line printed.
  std::string with_wholes(int n, std::string utf8_line) const;

 private:
  void read_wholes(const std::string& path);

  InFile file_;
  std::map<int, std::vector<WholeNote>> wholes_;  // by line
  int lines_ = 0;
  int pages_ = 0;
};

// A report file being created: the lines go straight into a new file beside the report
// (<report>.new) after a blank summary record, in big blocks. finish() fills in the summary
// record and renames the new file over the old report, so until then, and after any failure,
// the old report stays exactly as it was. A writer neither finished nor discarded removes its
// new file when it goes.
class ReportWriter : public LineSink {
 public:
  ReportWriter() = default;
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Creates the new file. Messages name the report file, not the name it is written under.
  Status create(const std::string& report_path);
  // Writes a line; after a failure lines are dropped and status() tells why.
  void line(std::string_view text) override;
  // Lines written so far, and those among them that hold the form-feed character.
  int lines() const { return lines_; }
  int pages() const { return pages_; }
  const Status& status() const { return file_.status(); }
  // Writes the summary record, flushes the file to the disk and replaces the old report.
  Status finish();
  // Copies the lines written so far into path, stored like a report file without its summary
  // record, then removes the new file. The old report stays as it was.
  Status keep_lines(const std::string& path);
  // Removes the new file; the old report stays as it was.
  void discard();

 private:
  std::string new_path() const;
  // Writes (or removes) the whole texts beside the report.
  Status write_wholes();

  OutFile file_;
  std::string report_path_;
  std::string wholes_;  // the lines of the notes file beside the report
  bool open_ = false;
  int lines_ = 0;
  int pages_ = 0;
};

// Creates report_path anew from these lines, as a report creation does.
Status write_report_file(const std::string& report_path, const std::vector<std::string>& lines);

}  // namespace kledg
