#pragma once
// kledg chart pedigree|descendants|family RIN [--generations N] [--format pdf|svg|png]
// [--paper a4|letter|poster] [--landscape] [--marriage N] [--dpi N] -o FILE: a drawn chart of
// the data set of the configured data directory.

#include <ostream>
#include <string>
#include <vector>

#include "pictures/chart_options.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

struct ChartResult {
  std::vector<std::string> files;  // every file written, in page order
  int pages = 0;
  std::string note;  // how the chart was drawn otherwise than asked; "" when as asked
};

// Lays out and draws the chart.
Status make_chart(FileSystem& fs, const DataSet& d, const ChartOptions& o, ChartResult* result);

// Names the files as the user gave them: without the directory cwd in front.
void name_files_from(const std::string& cwd, ChartResult* result);

// The sentence that tells which files were written: "Wrote tree.pdf (3 pages).", after the
// note when there is one.
std::string written_message(const ChartResult& result);

// Returns the exit status: 0 when the chart was written, 1 with a one-line message on err
// when it could not be, 2 for arguments not understood. A relative file name is in files_dir
// (where the command was typed), or in cwd when that is "".
int run_chart(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
              std::ostream& out, std::ostream& err, const std::string& files_dir = "");

inline constexpr const char* kChartUsage =
    "usage: kledg chart pedigree|descendants|family RIN [--generations N]\n"
    "                   [--format pdf|svg|png] [--paper a4|letter|poster] [--landscape]\n"
    "                   [--marriage N] [--dpi N] -o FILE\n";

}  // namespace kledg
