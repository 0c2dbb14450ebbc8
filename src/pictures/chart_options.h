#pragma once
// What a drawn chart is asked for: its kind, whose it is, how many generations, the paper and
// the file format, read from the command line or the Draw Chart window.

#include <string>
#include <vector>

#include "store/status.h"

namespace kledg {

enum class ChartKind { kPedigree, kDescendants, kFamily };
enum class PaperSize { kA4, kLetter, kPoster };
enum class PictureFormat { kPdf, kSvg, kPng };

inline constexpr int kMinPedigreeGenerations = 2;
inline constexpr int kMaxPedigreeGenerations = 6;
inline constexpr int kDefaultPedigreeGenerations = 4;
inline constexpr int kMaxDescendantGenerations = 14;
// The family chart always shows three generations: parents, couple, children.
inline constexpr int kFamilyGenerations = 3;
inline constexpr int kDefaultDpi = 150;

struct ChartOptions {
  ChartKind kind = ChartKind::kPedigree;
  int rin = 0;
  int generations = 0;  // 0 = the kind's default
  int marriage = 1;     // the family chart: which of the individual's marriages (1-8)
  PaperSize paper = PaperSize::kA4;
  bool landscape = false;
  PictureFormat format = PictureFormat::kPdf;
  int dpi = kDefaultDpi;  // PNG pixels per inch
  // The pedigree: continue the last generation's ancestors on charts of their own. Without,
  // the first chart alone (a web page's).
  bool continue_charts = true;
  std::string file;
};

// The generations a chart of these options shows: the default filled in.
int chart_generations(const ChartOptions& o);

// Names as typed on the command line ("pedigree", "a4", "svg", ...); false for others.
bool parse_chart_kind(const std::string& s, ChartKind* kind);
bool parse_paper(const std::string& s, PaperSize* paper);
bool parse_format(const std::string& s, PictureFormat* format);
// ".pdf", ".svg" or ".png".
const char* format_extension(PictureFormat format);
// The format a file name's extension names (.pdf, .svg, .png); false for others.
bool format_of_file(const std::string& file, PictureFormat* format);

// Reads `chart KIND RIN [options] -o FILE` (args after the verb); the error says what is wrong.
Status parse_chart_args(const std::vector<std::string>& args, ChartOptions* o);

// "generations for this chart: 2 to 6", for a number of generations the kind cannot have.
Status generations_refusal(ChartKind kind);

// Checks the ranges (generations for the kind, marriage, dpi).
Status check_chart_options(const ChartOptions& o);

}  // namespace kledg
