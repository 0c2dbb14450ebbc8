// The report file writer: records as stored, the summary record filled in at the end, the old
// report kept until the new one is whole, and a stopped report's lines kept elsewhere.

#include "reports/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

// Checks the bytes that ReportWriter leaves on disk: a summary record, then one record of 141
// bytes for each line. A writer is created on a path, given its lines and ended by finish(), by
// keep_lines() or by being destroyed; until finish() the report already at that path must stay as
// it was, while the new one grows in a file ending in ".new". padded() builds an expected record
// and record() cuts one out of the file.
std::string padded(std::string text) {
  text.resize(140, ' ');
  return text + "\n";
}

std::string record(const std::string& bytes, int n) {
  return bytes.substr(static_cast<size_t>(n - 1) * 141, 141);
}

TEST(ReportWriterTest, LinesAreStoredAsRecordsAndCountedInTheSummary) {
  struct Case {
    std::string line;
    std::string stored;
    bool page_end;
  };
  // 141 characters, one too many: the b in column 140 is kept and the c is lost.
  const std::string long_line = std::string(139, 'a') + "bc";
  const std::vector<Case> cases = {
      {"", padded(""), false},
      {"short line", padded("short line"), false},
      {std::string(140, 'x'), std::string(140, 'x') + "\n", false},
      {long_line, long_line.substr(0, 140) + "\n", false},
      {"\f\x1b@", padded("\f\x1b@"), true},
      {"page 3 \f end", padded("page 3 \f end"), true},
      // A form feed beyond column 140 is cut off with the rest of the line.
      {std::string(140, ' ') + "\f", padded(""), false},
  };
  TempDir dir;
  const std::string path = dir.path() + "statist.rpt";
  ReportWriter writer;
  ASSERT_OK(writer.create(path));
  for (const Case& c : cases) writer.line(c.line);
  EXPECT_EQ(writer.lines(), 7);
  // A form feed counts wherever it stands within the 140 columns, so the fifth and sixth cases end
  // a page and the last does not.
  EXPECT_EQ(writer.pages(), 2);
  ASSERT_OK(writer.finish());

  const std::string bytes = testing::read_file(path);
  ASSERT_EQ(bytes.size(), (cases.size() + 1) * 141);
  // Both counts are right-aligned in 8 columns, lines first and then pages.
  EXPECT_EQ(record(bytes, 1), padded("       7       2"));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(record(bytes, static_cast<int>(i) + 2), cases[i].stored) << "line " << i + 1;
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// Numbered lines, enough for several of the writer's megabyte blocks.
std::vector<std::string> many_lines() {
  // With the summary, 20000 lines make 20001 * 141 = 2820141 bytes, which passes the megabyte mark
  // twice.
  std::vector<std::string> lines;
  for (int i = 1; i <= 20000; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(ReportWriterTest, ReportOfManyBlocksHoldsEveryLineInPlace) {
  TempDir dir;
  const std::string path = dir.path() + "descend.rpt";
  const std::vector<std::string> lines = many_lines();
  ASSERT_OK(write_report_file(path, lines));
  const std::string bytes = testing::read_file(path);
  ASSERT_EQ(bytes.size(), 20001u * 141u);
  EXPECT_EQ(record(bytes, 1), padded("   20000       0"));
  // Record 7437 lies across the first megabyte mark, from byte 1048476 to 1048616, and 14875
  // starts just after the second. Records 2 and 20001 are the first and last lines.
  for (int n : {2, 7437, 7438, 7439, 14875, 20001}) {
    EXPECT_EQ(record(bytes, n), padded(lines[n - 2])) << "record " << n;
  }
}

TEST(ReportWriterTest, OldReportStaysUntilTheNewOneIsFinished) {
  TempDir dir;
  const std::string path = dir.path() + "statist.rpt";
  ASSERT_OK(write_report_file(path, {"old report"}));
  const std::string before = testing::read_file(path);
  {
    // The inner scope destroys the writer before the checks that follow it.
    ReportWriter writer;
    ASSERT_OK(writer.create(path));
    // Enough lines to fill whole blocks, so the old report is compared after output has gone
    // beyond the first block.
    for (const std::string& line : many_lines()) writer.line(line);
    EXPECT_EQ(testing::read_file(path), before);
    EXPECT_TRUE(std::filesystem::exists(path + ".new"));
  }
  // Gone without finish(): nothing of the new report is left.
  EXPECT_EQ(testing::read_file(path), before);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(ReportWriterTest, KeptLinesAreTheRecordsWithoutTheSummary) {
  TempDir dir;
  const std::string path = dir.path() + "statist.rpt";
  const std::string temp = dir.path() + kTempFileName;
  ASSERT_OK(write_report_file(path, {"old report"}));
  const std::string before = testing::read_file(path);
  const std::vector<std::string> lines = many_lines();
  ReportWriter writer;
  ASSERT_OK(writer.create(path));
  for (const std::string& line : lines) writer.line(line);
  // Called in place of finish(): the lines go to temp and the report at path is not replaced.
  ASSERT_OK(writer.keep_lines(temp));

  std::string expected;
  for (const std::string& line : lines) expected += padded(line);
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of 2820000 bytes.
  EXPECT_TRUE(testing::read_file(temp) == expected);
  EXPECT_EQ(testing::read_file(path), before);
  // The writer still exists here, so keep_lines() itself must have removed the file, not the
  // destructor.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

}  // namespace
}  // namespace kledg
