/*
 * Reads the chart options from text and checks them against the limits of each kind of chart.
 * parse_chart_args goes through the arguments once, storing values as they come, and settles what
 * depends on several of them afterwards: the format, the file's extension and the ranges.
 * check_chart_options also serves callers that did not parse, and a generation count of 0 passes
 * through chart_generations before it is compared.
 */
#include "pictures/chart_options.h"

#include <cstdlib>

namespace kledg {

namespace {

// A whole number of at most six digits; false for anything else.
bool parse_number(const std::string& s, int* n) {
  // Six digits stop at 999999, which fits an int, so atoi cannot overflow. Signs and blanks are
  // refused, and *n is left alone on failure.
  if (s.empty() || s.size() > 6) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  *n = std::atoi(s.c_str());
  return true;
}

int max_generations(ChartKind kind) {
  switch (kind) {
    case ChartKind::kPedigree:
      return kMaxPedigreeGenerations;
    case ChartKind::kDescendants:
      return kMaxDescendantGenerations;
    case ChartKind::kFamily:
      return kFamilyGenerations;
  }
  return 0;
}

int min_generations(ChartKind kind) {
  switch (kind) {
    case ChartKind::kPedigree:
      return kMinPedigreeGenerations;
    case ChartKind::kDescendants:
      return 1;
    case ChartKind::kFamily:
      return kFamilyGenerations;
  }
  return 0;
}

}  // namespace

// A number that was given comes back unchecked; comparing it with the limits is left to
// check_chart_options.
int chart_generations(const ChartOptions& o) {
  if (o.generations != 0) return o.generations;
  switch (o.kind) {
    case ChartKind::kPedigree:
      return kDefaultPedigreeGenerations;
    case ChartKind::kDescendants:
      return kMaxDescendantGenerations;
    case ChartKind::kFamily:
      return kFamilyGenerations;
  }
  return 0;
}

bool parse_chart_kind(const std::string& s, ChartKind* kind) {
  if (s == "pedigree") {
    *kind = ChartKind::kPedigree;
  } else if (s == "descendants") {
    *kind = ChartKind::kDescendants;
  } else if (s == "family") {
    *kind = ChartKind::kFamily;
  } else {
    return false;
  }
  return true;
}

bool parse_paper(const std::string& s, PaperSize* paper) {
  if (s == "a4") {
    *paper = PaperSize::kA4;
  } else if (s == "letter") {
    *paper = PaperSize::kLetter;
  } else if (s == "poster") {
    *paper = PaperSize::kPoster;
  } else {
    return false;
  }
  return true;
}

bool parse_format(const std::string& s, PictureFormat* format) {
  if (s == "pdf") {
    *format = PictureFormat::kPdf;
  } else if (s == "svg") {
    *format = PictureFormat::kSvg;
  } else if (s == "png") {
    *format = PictureFormat::kPng;
  } else {
    return false;
  }
  return true;
}

const char* format_extension(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPdf:
      return ".pdf";
    case PictureFormat::kSvg:
      return ".svg";
    case PictureFormat::kPng:
      return ".png";
  }
  return ".pdf";
}

bool format_of_file(const std::string& file, PictureFormat* format) {
  // The last dot counts: tree.v2.PDF gives pdf. In a.b/tree the text after the dot is b/tree,
  // which matches no format, so a dot in a directory name does no harm.
  size_t dot = file.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = file.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return parse_format(ext, format);
}

// Expects *o to hold its defaults, since options not typed are left untouched. A repeated option
// overrides the earlier one, and after an error *o may be partly filled.
Status parse_chart_args(const std::vector<std::string>& args, ChartOptions* o) {
  std::vector<std::string> plain;
  bool format_given = false;
  bool generations_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--landscape") {
      o->landscape = true;
      continue;
    }
    if (a == "--portrait") {
      o->landscape = false;
      continue;
    }
    if (a != "--generations" && a != "--format" && a != "--paper" && a != "-o" &&
        a != "--marriage" && a != "--dpi") {
      // Negative numbers end here too: a RIN typed as -5 is reported as an unknown option.
      if (!a.empty() && a[0] == '-') return Status::Invalid("unknown option " + a);
      plain.push_back(a);
      continue;
    }
    if (!has_value) return Status::Invalid("option " + a + " needs a value");
    // Stepping i past the value keeps it from being read as a plain argument on the next round.
    const std::string& v = args[++i];
    // The number tests below store the value as they run. A good --generations fails the first
    // test and reaches the next branch, which only notes that it was given; a good --marriage,
    // --dpi or --paper falls through the chain with its value already stored.
    if (a == "-o") {
      o->file = v;
    } else if (a == "--generations" && !parse_number(v, &o->generations)) {
      return Status::Invalid("--generations needs a number");
    } else if (a == "--generations") {
      generations_given = true;
    } else if (a == "--marriage" && !parse_number(v, &o->marriage)) {
      return Status::Invalid("--marriage needs a number");
    } else if (a == "--dpi" && !parse_number(v, &o->dpi)) {
      return Status::Invalid("--dpi needs a number");
    } else if (a == "--format") {
      if (!parse_format(v, &o->format)) return Status::Invalid("--format is pdf, svg or png");
      // An explicit format beats the extension wherever it stands: -o tree.svg --format png writes
      // PNG under the name tree.svg.
      format_given = true;
    } else if (a == "--paper" && !parse_paper(v, &o->paper)) {
      return Status::Invalid("--paper is a4, letter or poster");
    }
  }
  // Counted after the loop, so options may stand before, between or after the kind and the RIN.
  if (plain.size() != 2) return Status::Invalid("give the kind of chart and a RIN");
  if (!parse_chart_kind(plain[0], &o->kind)) {
    return Status::Invalid("the kind of chart is pedigree, descendants or family");
  }
  if (!parse_number(plain[1], &o->rin)) return Status::Invalid("the RIN must be a number");
  // 0 is how the options say "the default"; typed, it is a number out of range.
  if (generations_given && o->generations == 0) return generations_refusal(o->kind);
  if (o->file.empty()) return Status::Invalid("give the file to write with -o FILE");
  // Without --format the file name's extension says it; PDF when it names none.
  if (!format_given && !format_of_file(o->file, &o->format)) o->format = PictureFormat::kPdf;
  // A name without any extension gets the format's.
  const size_t slash = o->file.rfind('/');
  // A dot before the last slash belongs to a directory: out.d/tree becomes out.d/tree.pdf. A name
  // like tree.txt has an extension, so it is kept and the format falls back to PDF.
  const size_t dot = o->file.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    o->file += format_extension(o->format);
  }
  // The ranges wait until the kind is known: 7 generations suit descendants but are too many for a
  // pedigree.
  return check_chart_options(*o);
}

Status generations_refusal(ChartKind kind) {
  // For the family chart both limits are the same, so the text reads "3 to 3".
  return Status::Invalid("generations for this chart: " + std::to_string(min_generations(kind)) +
                         " to " + std::to_string(max_generations(kind)));
}

Status check_chart_options(const ChartOptions& o) {
  // Filling in the default first lets 0 pass as "not given".
  const int g = chart_generations(o);
  if (g < min_generations(o.kind) || g > max_generations(o.kind))
    return generations_refusal(o.kind);
  // Tested for every kind of chart, so an out-of-range marriage is refused even for a pedigree.
  if (o.marriage < 1 || o.marriage > 8) return Status::Invalid("--marriage is 1 to 8");
  if (o.dpi < 18 || o.dpi > 1200) return Status::Invalid("--dpi is 18 to 1200");
  return Status::Ok();
}

}  // namespace kledg
