/*
 * Turns the arguments of the chart command into drawn files and one sentence about them. run_chart
 * parses first, so a mistyped command ends with 2 before the data set is opened; later failures
 * end with 1. It then has make_chart lay out and draw, and shortens the file names for the
 * message.
 */
#include "pictures/chart_cli.h"

#include "gedcom/cli.h"
#include "gedcom/gedcom_text.h"
#include "pictures/draw_picture.h"
#include "pictures/layouts.h"

namespace kledg {

// The options are checked here as well as in the parser, so a caller that fills ChartOptions
// itself gets the same limits. Page count and note are set before drawing and stay set if drawing
// fails.
Status make_chart(FileSystem& fs, const DataSet& d, const ChartOptions& o, ChartResult* result) {
  Status s = check_chart_options(o);
  if (!s.ok()) return s;
  Picture picture;
  s = layout_chart(d, o, &picture);
  if (!s.ok()) return s;
  result->pages = static_cast<int>(picture.pages.size());
  result->note = picture.note;
  return draw_picture(fs, picture, o.format, o.dpi, o.file, &result->files);
}

void name_files_from(const std::string& cwd, ChartResult* result) {
  // The slash keeps the match to whole directory names: with cwd /a/b, /a/b/t.pdf becomes t.pdf
  // but /a/bc/t.pdf stays as it is.
  const std::string prefix = cwd + "/";
  for (std::string& f : result->files) {
    if (f.compare(0, prefix.size(), prefix) == 0) f.erase(0, prefix.size());
  }
}

std::string written_message(const ChartResult& result) {
  const std::vector<std::string>& files = result.files;
  if (files.empty()) return "";  // a chart that was drawn has at least one page
  const int pages = result.pages;
  std::string pages_text = pages == 1 ? "1 page" : std::to_string(pages) + " pages";
  const std::string note = result.note.empty() ? "" : result.note + " ";
  // Several files are told by the first and last name only, which relies on their being in page
  // order.
  if (files.size() == 1) return note + "Wrote " + files[0] + " (" + pages_text + ").";
  return note + "Wrote " + files.front() + " to " + files.back() + " (" + pages_text + ").";
}

int run_chart(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
              std::ostream& out, std::ostream& err, const std::string& files_dir) {
  const std::string& here = files_dir.empty() ? cwd : files_dir;
  ChartOptions o;
  Status s = parse_chart_args(args, &o);
  if (!s.ok()) {
    err << "kledg: chart: " << s.message() << "\n" << kChartUsage;
    return 2;
  }
  o.file = path_in(here, o.file);
  OpenDataSet open(fs, cwd);
  s = open_data_set(fs, &open);
  if (!s.ok()) {
    err << "kledg: chart: " << s.message() << "\n";
    return 1;
  }
  ChartResult result;
  s = make_chart(fs, *open.data, o, &result);
  if (!s.ok()) {
    err << "kledg: chart: " << s.message() << "\n";
    return 1;
  }
  // This must be the directory used for path_in above, or the names would stay long.
  name_files_from(here, &result);
  out << written_message(result) << "\n";
  return 0;
}

}  // namespace kledg
