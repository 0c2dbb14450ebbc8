#include "reports/report_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "reports/report_text.h"

namespace kledg {

namespace {

// The block a stopped report's lines are copied in.
constexpr size_t kCopyBlock = 1 << 20;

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
  if (!s.ok()) return s;
  parse_summary(summary, &lines_, &pages_);
  // A damaged summary is believed no further than the file goes: every line after the
  // summary record takes kRecordBytes, and every page holds at least one line.
  uint64_t held = file_.size() / kRecordBytes;
  int real_lines = held > 0 ? static_cast<int>(std::min<uint64_t>(held - 1, INT32_MAX)) : 0;
  lines_ = std::clamp(lines_, 0, real_lines);
  pages_ = std::clamp(pages_, 0, std::max(lines_, 0));
  read_wholes(path);
  return s;
}

void ReportReader::read_wholes(const std::string& path) {
  wholes_.clear();
  InFile in;
  std::string text;
  if (!in.open(whole_notes_path(path)).ok() || !in.read_all(&text).ok()) return;
  // Notes written for another report (one made since by a program without them) are not used.
  const std::string head = "whole " + std::to_string(lines_) + " " + std::to_string(pages_) + "\n";
  if (text.compare(0, head.size(), head) != 0) return;
  size_t at = head.size();
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view row(text.data() + at, end - at);
    at = end + 1;
    size_t tab1 = row.find('\t');
    size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    int n = std::atoi(std::string(row.substr(0, tab1)).c_str());
    wholes_[n].push_back(WholeNote{std::string(row.substr(tab1 + 1, tab2 - tab1 - 1)),
                                   std::string(row.substr(tab2 + 1))});
  }
}

std::string ReportReader::with_wholes(int n, std::string utf8_line) const {
  auto it = wholes_.find(n);
  return it == wholes_.end() ? utf8_line : put_wholes(std::move(utf8_line), it->second);
}

std::string ReportReader::line(int n) const {
  std::string text;
  if (n >= 1 && n <= lines_ && file_.is_open()) {
    // A line that cannot be read shows blank; the viewer has no one else to tell.
    (void)file_.read_at(static_cast<uint64_t>(n) * kRecordBytes, kReportLineWidth, &text);
  }
  text.resize(kReportLineWidth, ' ');
  return text;
}

ReportWriter::~ReportWriter() {
  discard();
}

std::string ReportWriter::new_path() const {
  return report_path_ + ".new";
}

Status ReportWriter::create(const std::string& report_path) {
  report_path_ = report_path;
  lines_ = pages_ = 0;
  wholes_.clear();
  clear_whole_notes();
  open_ = true;
  Status s = file_.create(new_path(), report_path);
  // finish() syncs the whole file: let the disk work while the report is produced.
  file_.write_behind();
  if (s.ok()) s = file_.write(record_bytes(""));
  return s;
}

void ReportWriter::line(std::string_view text) {
  if (!file_.status().ok()) return;
  text = text.substr(0, kReportLineWidth);
  ++lines_;
  if (has_form_feed(text)) ++pages_;
  for (const auto& [printed, whole] : take_whole_notes(text)) {
    wholes_ += std::to_string(lines_) + "\t" + printed + "\t" + whole + "\n";
  }
  // Straight into the file's buffer: no string of its own for every line.
  // A failed write stays in the file's status: the next line stops above, finish() reports it.
  (void)file_.write_padded(text, kReportLineWidth, '\n');
}

Status ReportWriter::finish() {
  Status s = file_.write_at(0, summary_record(lines_, pages_));
  if (s.ok()) s = file_.sync();
  Status closed = file_.close();
  if (s.ok()) s = closed;
  if (s.ok()) s = write_wholes();
  if (s.ok()) s = replace_file(new_path(), report_path_);
  if (!s.ok()) {
    discard();
    return s;
  }
  open_ = false;
  return s;
}

Status ReportWriter::keep_lines(const std::string& path) {
  Status s = file_.close();
  InFile in;
  OutFile out;
  if (s.ok()) s = in.open(new_path());
  if (s.ok()) s = out.create(path);
  std::string block;
  for (uint64_t at = kRecordBytes; s.ok(); at += block.size()) {
    s = in.read_at(at, kCopyBlock, &block);
    if (!s.ok() || block.empty()) break;
    s = out.write(block);
  }
  Status closed = out.close();
  if (s.ok()) s = closed;
  discard();
  return s;
}

Status ReportWriter::write_wholes() {
  const std::string path = whole_notes_path(report_path_);
  if (wholes_.empty()) return remove_file(path);
  OutFile out;
  Status s = out.create(path + ".new", path);
  if (s.ok())
    s = out.write("whole " + std::to_string(lines_) + " " + std::to_string(pages_) + "\n");
  if (s.ok()) s = out.write(wholes_);
  if (s.ok()) s = out.sync();
  Status closed = out.close();
  if (s.ok()) s = closed;
  if (s.ok()) s = replace_file(path + ".new", path);
  if (!s.ok()) (void)remove_file(path + ".new");
  return s;
}

void ReportWriter::discard() {
  if (!open_) return;
  open_ = false;
  // A report nobody keeps: what its file does on the way out does not matter.
  (void)file_.close();
  (void)remove_file(new_path());
}

Status write_report_file(const std::string& report_path, const std::vector<std::string>& lines) {
  ReportWriter writer;
  Status s = writer.create(report_path);
  for (const std::string& line : lines) writer.line(line);
  return s.ok() ? writer.finish() : s;
}

}  // namespace kledg
