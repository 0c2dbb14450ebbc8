#include "reports/report_file.h"

#include "reports/report_text.h"

namespace kledg {

namespace {

// The number in a summary field, blanks around it ignored; 0 when there is none.
int field_number(std::string_view field) {
  size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  field = rtrim_blanks(field.substr(first));
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9' || value > 100000000) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The name the new report is written under until it is complete.
std::string new_name(const std::string& report_path) {
  return report_path + ".new";
}

// Copies the temporary file's records into out after a blank summary record, counting lines
// and page ends.
Status copy_lines(const std::string& temp, OutFile& out, const std::function<void(int)>& on_line,
                  int* lines, int* pages) {
  out.write(record_bytes(""));
  for (size_t at = 0; at < temp.size(); at += kRecordBytes) {
    std::string_view line = std::string_view(temp).substr(at, kReportLineWidth);
    ++*lines;
    if (has_form_feed(line)) ++*pages;
    if (!out.write(record_bytes(line)).ok()) break;
    if (*lines % 10 == 0 && on_line) on_line(*lines);
  }
  return out.status();
}

}  // namespace

std::string record_bytes(std::string_view line) {
  std::string r(line.substr(0, kReportLineWidth));
  r.resize(kReportLineWidth, ' ');
  r += '\n';
  return r;
}

std::string summary_record(int lines, int pages) {
  std::string n = std::to_string(lines);
  std::string p = std::to_string(pages);
  std::string r = std::string(n.size() < 8 ? 8 - n.size() : 0, ' ') + n +
                  std::string(p.size() < 8 ? 8 - p.size() : 0, ' ') + p;
  r.resize(kReportLineWidth, ' ');
  return r;
}

void parse_summary(std::string_view record, int* lines, int* pages) {
  std::string r(record.substr(0, 16));
  r.resize(16, ' ');
  *lines = field_number(std::string_view(r).substr(0, 8));
  *pages = field_number(std::string_view(r).substr(8, 8));
}

Status ReportReader::open(const std::string& path) {
  lines_ = pages_ = 0;
  Status s = file_.open(path);
  if (!s.ok()) return s;
  std::string summary;
  s = file_.read_at(0, kReportLineWidth, &summary);
  if (s.ok()) parse_summary(summary, &lines_, &pages_);
  return s;
}

std::string ReportReader::line(int n) const {
  std::string text;
  if (n >= 1 && n <= lines_ && file_.is_open()) {
    file_.read_at(static_cast<uint64_t>(n) * kRecordBytes, kReportLineWidth, &text);
  }
  text.resize(kReportLineWidth, ' ');
  return text;
}

Status TempFile::create(const std::string& path) {
  return file_.create(path);
}

void TempFile::line(std::string_view text) {
  file_.write(record_bytes(text));
}

Status write_report_file(const std::string& temp_path, const std::string& report_path,
                         const std::function<void(int lines)>& on_line) {
  InFile in;
  std::string temp;
  Status s = in.open(temp_path);
  if (s.ok()) s = in.read_all(&temp);
  in.close();
  if (!s.ok()) return s;

  // Errors name the report file, not the name it is written under.
  OutFile out;
  int lines = 0;
  int pages = 0;
  s = out.create(new_name(report_path), report_path);
  if (s.ok()) s = copy_lines(temp, out, on_line, &lines, &pages);
  if (s.ok()) s = out.write_at(0, summary_record(lines, pages));
  if (s.ok()) s = out.sync();
  Status closed = out.close();
  if (s.ok()) s = closed;
  if (s.ok()) s = replace_file(new_name(report_path), report_path);
  if (!s.ok()) {
    remove_file(new_name(report_path));
    return s;
  }
  return remove_file(temp_path);
}

}  // namespace kledg
