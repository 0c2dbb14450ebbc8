#include "site/pedigree_svg.h"

#include <algorithm>
#include <cstdio>

#include "pictures/layouts.h"
#include "site/site_text.h"

namespace kledg {

namespace {

constexpr double kEdge = 2;            // room around the boxes for the frame lines
constexpr double kIndentPerBlank = 2;  // a blank at the start of a box line, in points

// A number in points as SVG writes it: at most one decimal, no trailing zero.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

Rect bounds(const Page& page) {
  if (page.boxes.empty()) return page.content;
  double x0 = page.boxes[0].r.x, y0 = page.boxes[0].r.y;
  double x1 = page.boxes[0].r.right(), y1 = page.boxes[0].r.bottom();
  for (const Box& b : page.boxes) {
    x0 = std::min(x0, b.r.x);
    y0 = std::min(y0, b.r.y);
    x1 = std::max(x1, b.r.right());
    y1 = std::max(y1, b.r.bottom());
  }
  return Rect{x0 - kEdge, y0 - kEdge, x1 - x0 + 2 * kEdge, y1 - y0 + 2 * kEdge};
}

// A line's text without the blanks that indent it, and how far they indent it.
std::string_view unindented(std::string_view line, double* indent) {
  size_t blanks = line.find_first_not_of(' ');
  if (blanks == std::string_view::npos) blanks = line.size();
  *indent = static_cast<double>(blanks) * kIndentPerBlank;
  return line.substr(blanks);
}

// A box is an SVG of its own, so text wider than the box is cut at its edge. Screen readers do
// not gather a link's name from SVG text, so the box's lines name it too.
void write_box(const Box& b, std::string (*link)(int), std::string* out) {
  const std::string href = b.rin != 0 && link != nullptr ? link(b.rin) : "";
  std::string text;
  std::string name;
  double y = kBoxPadding + kBoxTextSize;
  for (size_t i = 0; i < b.lines.size() && y <= b.r.h; ++i) {
    double indent = 0;
    const std::string line = html(unindented(b.lines[i], &indent));
    text += "<text x=\"" + num(kBoxPadding + indent) + "\" y=\"" + num(y) + "\"" +
            (i == 0 ? " class=\"n\"" : "") + ">" + line + "</text> ";
    name += (name.empty() ? "" : " ") + line;
    y += kBoxLineHeight;
  }
  if (!href.empty()) *out += "<a href=\"" + html(href) + "\" aria-label=\"" + name + "\">";
  *out += "<svg x=\"" + num(b.r.x) + "\" y=\"" + num(b.r.y) + "\" width=\"" + num(b.r.w) +
          "\" height=\"" + num(b.r.h) + "\"><rect" +
          (b.kind == BoxKind::kEmpty ? " class=\"e\"" : "") + " width=\"100%\" height=\"100%\"/>" +
          text + "</svg>";
  if (!href.empty()) *out += "</a>";
}

}  // namespace

std::string picture_svg(const Page& page, const std::string& label, std::string (*link)(int rin)) {
  const Rect r = bounds(page);
  std::string out = "<svg class=\"pedigree\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
                    num(r.x) + " " + num(r.y) + " " + num(r.w) + " " + num(r.h) + "\" width=\"" +
                    num(r.w) + "\" height=\"" + num(r.h) + "\" role=\"group\" aria-label=\"" +
                    html(label) + "\">";
  out += "<g class=\"l\">";
  for (const Connector& c : page.lines) {
    out += "<polyline points=\"";
    for (size_t i = 0; i < c.points.size(); ++i) {
      if (i > 0) out += ' ';
      out += num(c.points[i].x) + "," + num(c.points[i].y);
    }
    out += "\"/>";
  }
  out += "</g>";
  for (const Box& b : page.boxes) write_box(b, link, &out);
  out += "</svg>";
  return out;
}

std::string pedigree_svg(const DataSet& d, const SiteModel& m, int rin) {
  ChartOptions o;
  o.kind = ChartKind::kPedigree;
  o.rin = rin;
  o.generations = kSiteGenerations;
  o.landscape = true;
  o.continue_charts = false;
  Picture picture;
  if (!layout_pedigree(d, o, &picture).ok() || picture.pages.empty()) return "";
  Page& page = picture.pages[0];
  for (Box& b : page.boxes) {
    if (b.rin > 0 && static_cast<size_t>(b.rin) < m.people.size() && m.people[b.rin].hidden) {
      b.lines = {m.people[b.rin].name};
    }
  }
  return picture_svg(page, "Pedigree of " + m.people[rin].name + ", four generations",
                     person_page_name);
}

}  // namespace kledg
