#pragma once
// A chart as pictures: pages of boxes, the lines that join them and free-standing captions, in
// PostScript points (1/72 inch) with the origin at a page's top-left corner and y downwards.
// The layouts fill it without knowing how it is drawn; draw_picture turns it into a file.

#include <string>
#include <vector>

namespace kledg {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};

// True when the rectangles share some area (touching edges do not count).
bool overlaps(const Rect& a, const Rect& b);

enum class BoxKind {
  kPerson,  // an individual of the chart's own line
  kSpouse,  // a spouse beside the individual; stands for the marriage (mrin)
  kEmpty,   // a position nobody is recorded for
};

struct Box {
  Rect r;
  BoxKind kind = BoxKind::kPerson;
  int rin = 0;   // the individual shown; 0 for an empty box or an unrecorded spouse
  int mrin = 0;  // a spouse box: the marriage it stands for
  // The text, UTF-8, one entry a line; the first name_lines lines are the name, drawn bold.
  std::vector<std::string> lines;
  double text_size = 7.5;  // kBoxTextSize; smaller where a box is narrow
  int name_lines = 1;
};

enum class LineKind {
  kDescent,  // from parents to a child
  kCouple,   // joins husband and wife
};

// A line drawn as a polyline through its points. A descent line starts on the edge of a
// parent's box `from` (or on the couple line between `from` and `from2`) and ends on the edge
// of the child's box `to`; a couple line runs from the edge of `from` to the edge of `to`.
struct Connector {
  LineKind kind = LineKind::kDescent;
  int from = -1;   // a parent's box on the same page, or -1 when it is on another page
  int from2 = -1;  // the other parent's box when the line starts between two boxes
  int to = -1;     // the child's box on the same page, or -1 when it is on another page
  int mrin = 0;    // a descent line: the marriage whose child it reaches
  std::vector<Point> points;
};

enum class Align { kLeft, kCentre, kRight };

// Text outside the boxes: titles, "continued on chart N" markers, page numbers.
struct Caption {
  double x = 0;  // left edge (kLeft), centre (kCentre) or right edge (kRight)
  double y = 0;  // top of the text
  double size = 8;
  bool bold = false;
  bool italic = false;
  Align align = Align::kLeft;
  std::string text;  // UTF-8
};

struct Page {
  double width = 0;
  double height = 0;
  // Where boxes and lines may be drawn; lines that run on to another page are cut at it.
  Rect content;
  std::vector<Box> boxes;
  std::vector<Connector> lines;
  std::vector<Caption> captions;
};

struct Picture {
  std::vector<Page> pages;
  // Said to the user beside the files written: how the chart was drawn otherwise than asked.
  std::string note;
};

// A generous estimate of the width of a line of text (UTF-8) in the chart's font, for placing
// it clear of boxes before it is drawn: every letter as wide as the font's wide ones.
double estimated_text_width(const std::string& text, double size, bool bold = false);

// The widest and highest poster drawn: about what a roll plotter prints (5 m).
inline constexpr double kMaxPosterPoints = 5000 / 25.4 * 72;

// The text size of box lines, and the height each line takes.
inline constexpr double kBoxTextSize = 7.5;
inline constexpr double kBoxLineHeight = 9.5;
// Padding between a box's frame and its text.
inline constexpr double kBoxPadding = 3;

// The smallest text size a box is given: still readable on paper.
inline constexpr double kMinBoxTextSize = 5.5;

// The height each box line takes at a text size: the lines keep the proportions of the
// default size.
inline double box_line_height(double text_size) {
  return text_size * kBoxLineHeight / kBoxTextSize;
}

// The height of a box of n text lines.
inline double box_height(int lines, double text_size = kBoxTextSize) {
  return lines * box_line_height(text_size) + 2 * kBoxPadding;
}

}  // namespace kledg
