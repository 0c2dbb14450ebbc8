#pragma once
// Helpers of the GEDCOM tests: data sets in memory, importing and exporting text, the
// sample files written by other programs.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/export.h"
#include "gedcom/import.h"
#include "store/check.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "support/test_util.h"

namespace kledg::testing {

constexpr const char* kMemDir = "/data/";

// An empty data set in memory.
struct MemDataSet {
  MemDataSet() { data.make_new(); }
  MemFileSystem fs;
  DataSet data{fs, kMemDir};
};

// GEDCOM text of the given lines, each ended by CR LF.
inline std::string gedcom(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The lines of a text, split at CR LF (or LF).
inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

// Imports text into d, then checks the data set's links: an import must leave it sound.
inline ImportResult import_text(MemDataSet& d, std::string_view text) {
  GedcomProgress quiet;
  ImportResult r = import_gedcom(d.fs, text, "test.ged", d.data, quiet);
  write_import_log(d.fs, d.data, d.data.commit(), &r);
  std::vector<std::string> problems = check_data_set(d.data);
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
  return r;
}

// The import log of the last import into d.
inline std::string import_log(MemDataSet& d) {
  std::string text;
  // No log reads as empty, which the caller's expectation then shows.
  (void)d.fs.read_file(std::string(kMemDir) + kImportLogName, &text);
  return text;
}

// The export of a data set as text, with a fixed date and time.
inline std::string export_text(DataSet& data, ExportResult* result = nullptr) {
  MemFileSystem out_fs;
  GedcomProgress quiet;
  ExportResult r;
  Status s =
      export_gedcom(out_fs, data, "/out.ged", "out.ged", DateTime{1994, 12, 21, 9, 5}, quiet, &r);
  EXPECT_TRUE(s.ok()) << s.message();
  if (result) *result = r;
  std::string text;
  (void)out_fs.read_file("/out.ged", &text);  // an export that wrote nothing reads as empty
  return text;
}

// A file written by another program, from the test files.
inline std::string peer_file(const std::string& name) {
  return read_file(std::string(KLEDG_TEST_FILES) + "/gedcom/" + name);
}

// The lines of text that start with prefix.
inline std::vector<std::string> lines_starting(std::string_view text, std::string_view prefix) {
  std::vector<std::string> out;
  for (const std::string& l : lines_of(text)) {
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  }
  return out;
}

// The text of an individual's notes chain, line by line, without trailing blanks.
inline std::vector<std::string> notes_of(DataSet& data, int rin) {
  std::vector<std::string> out;
  int n = data.ind.at(rin).HISTORY;
  for (int i = 0; n > 0 && i < 20; ++i) {
    HIS line = data.his.at(n);
    out.push_back(line.NOTE.clip());
    n = line.NEXTPTR;
  }
  return out;
}

}  // namespace kledg::testing
