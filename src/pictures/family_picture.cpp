// The drawn family group: the parents of husband and wife on the top row, the couple in the
// middle joined by their marriage, and the children below in rows, each reached from the
// couple's line by a trunk that runs down between the boxes.

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/kin.h"
#include "pictures/layouts.h"
#include "pictures/person_lines.h"
#include "pictures/sheet.h"

namespace kledg {

namespace {

constexpr double kGap = 12;        // between boxes of a row
constexpr double kRowGap = 26;     // between rows: the descent lines
constexpr double kCoupleGap = 40;  // least room between husband and wife for the marriage
constexpr double kMaxBoxWidth = 130;
constexpr double kMinChildWidth = 80;
constexpr double kPosterWidth = 4 * kMaxBoxWidth + 3 * kGap + kCoupleGap;

struct Couple {
  int mrin = 0;
  int husband = 0;
  int wife = 0;
};

Status find_couple(const DataSet& d, const ChartOptions& o, Couple* c) {
  const std::vector<int> marriages = marriages_of(d, o.rin);
  if (marriages.empty() && o.marriage == 1) {
    // Nobody to pair with: the individual alone, on the side the record's sex gives.
    bool female = d.ind.at(o.rin).SEX == "F";
    *c = Couple{0, female ? 0 : o.rin, female ? o.rin : 0};
    return Status::Ok();
  }
  if (o.marriage > static_cast<int>(marriages.size())) {
    return Status::NotFound("RIN " + std::to_string(o.rin) + " has no marriage " +
                            std::to_string(o.marriage));
  }
  const int mrin = marriages[static_cast<size_t>(o.marriage - 1)];
  MAR mar = d.mar.at(mrin);
  const int partner = partner_in(d, mrin, o.rin);
  if (mar.HUSBAND == o.rin) {
    *c = Couple{mrin, o.rin, partner};
  } else {
    *c = Couple{mrin, partner, o.rin};
  }
  return Status::Ok();
}

Box person_box(const DataSet& d, int rin, Rect r, Detail detail) {
  Box b{r, rin == 0 ? BoxKind::kEmpty : BoxKind::kPerson, rin, 0, {}};
  if (rin != 0) b.lines = person_lines(d, rin, detail);
  return b;
}

// A child's box text: the short lines and the first spouse.
std::vector<std::string> child_lines(const DataSet& d, int rin) {
  std::vector<std::string> lines = person_lines(d, rin, Detail::kShort);
  std::vector<int> marriages = marriages_of(d, rin);
  if (!marriages.empty()) {
    int spouse = partner_in(d, marriages[0], rin);
    if (spouse != 0) lines.push_back("m. " + person_name(d, spouse));
  }
  return lines;
}

std::string marriage_text(const DataSet& d, int mrin) {
  if (mrin == 0) return "";
  MAR mar = d.mar.at(mrin);
  const WholeTexts w(d.kept, KeptOwner::kFamily, mrin);
  const std::string date = whole_date_text(w, kSlotMarr, mar.MARDATE);
  std::string place = whole_place_text(d, w, kSlotMarr, mar.MARPLACE);
  if (date.empty() && place.empty()) return "";
  return "m. " + date + (date.empty() || place.empty() ? "" : ", ") + place;
}

// The words of text in lines no wider than `width` at this size; a word wider than the line
// stands alone on its line.
std::vector<std::string> wrap_words(const std::string& text, double size, double width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && estimated_text_width(longer, size) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The marriage's date and place above the couple line, between the two boxes: in lines that
// fit the room there, in smaller type when it takes more lines than the height above the line
// holds.
void add_marriage_label(const std::string& text, double mid, double link_y, double width,
                        double height, Page* page) {
  if (text.empty()) return;
  std::vector<std::string> lines;
  double size = 7;
  for (double s : {7.0, 6.0, 5.0}) {
    size = s;
    lines = wrap_words(text, s, width);
    if (static_cast<double>(lines.size()) * (s + 1.5) <= height - 2) break;
  }
  const double step = size + 1.5;
  double y = link_y - 2 - static_cast<double>(lines.size()) * step;
  for (const std::string& line : lines) {
    page->captions.push_back(Caption{mid, y, size, false, false, Align::kCentre, line});
    y += step;
  }
}

// The line joining two boxes side by side, at their middle height.
Connector couple_line(const Page& page, int left, int right) {
  const Rect a = page.boxes[left].r;
  const Rect b = page.boxes[right].r;
  Connector c;
  c.kind = LineKind::kCouple;
  c.from = left;
  c.to = right;
  c.points = {{a.right(), a.y + a.h / 2}, {b.x, b.y + b.h / 2}};
  return c;
}

// The parents of one spouse above its box, joined, with the line down to it.
void add_parents(const DataSet& d, int rin, int child_box, double width, double top, Page* page) {
  const Rect child = page->boxes[child_box].r;
  const Parents p = parents_of(d, rin);
  const double centre = child.x + child.w / 2;
  const double h = box_height(detail_lines(Detail::kShort));
  const int father = static_cast<int>(page->boxes.size());
  page->boxes.push_back(
      person_box(d, p.father, Rect{centre - kGap / 2 - width, top, width, h}, Detail::kShort));
  page->boxes.push_back(
      person_box(d, p.mother, Rect{centre + kGap / 2, top, width, h}, Detail::kShort));
  page->lines.push_back(couple_line(*page, father, father + 1));
  Connector down;
  down.from = father;
  down.from2 = father + 1;
  down.to = child_box;
  down.mrin = p.mrin;
  down.points = {{centre, top + h / 2}, {centre, child.y}};
  page->lines.push_back(down);
}

// How many children a row holds: an even number, so the trunk down the middle passes between
// two boxes of every full row.
int children_per_row(double content_w, double child_w) {
  int n = static_cast<int>((content_w + kGap) / (child_w + kGap));
  n -= n % 2;
  return std::max(2, n);
}

}  // namespace

Status layout_family(const DataSet& d, const ChartOptions& o, Picture* picture) {
  if (!is_live_person(d, o.rin)) {
    return Status::NotFound("there is no individual with RIN " + std::to_string(o.rin));
  }
  Couple couple;
  Status s = find_couple(d, o, &couple);
  if (!s.ok()) return s;
  const std::vector<int> children = children_of(d, couple.mrin);

  const bool poster = o.paper == PaperSize::kPoster;
  const Rect sheet = sheet_content(o);
  const double cw = poster ? kPosterWidth : sheet.w;
  const double width = std::min(kMaxBoxWidth, (cw / 2 - kCoupleGap / 2 - kGap) / 2);
  const double parent_h = box_height(detail_lines(Detail::kShort));
  const double couple_h = box_height(detail_lines(Detail::kFull));
  const double child_h = box_height(detail_lines(Detail::kShort) + 1);
  const double child_w = std::max(kMinChildWidth, width);
  const int per_row = children_per_row(cw, child_w);
  const int rows = (static_cast<int>(children.size()) + per_row - 1) / per_row;
  const double top_part = parent_h + kRowGap + couple_h + kRowGap;
  const double ch = poster ? top_part + rows * (child_h + kRowGap) : sheet.h;

  std::string names = person_name(d, couple.husband);
  std::string wife = person_name(d, couple.wife);
  if (!wife.empty()) names += (names.empty() ? "" : " and ") + wife;
  const std::string title = "Family group of " + names;
  Page page = new_page(o, cw, ch, title, user_title(d));
  const Rect area = page.content;
  const double mid = area.x + area.w / 2;

  // The couple, each under its own parents.
  const double couple_y = area.y + parent_h + kRowGap;
  const int husband = static_cast<int>(page.boxes.size());
  page.boxes.push_back(person_box(d, couple.husband,
                                  Rect{area.x + area.w / 4 - width / 2, couple_y, width, couple_h},
                                  Detail::kFull));
  page.boxes.push_back(person_box(
      d, couple.wife, Rect{area.x + 3 * area.w / 4 - width / 2, couple_y, width, couple_h},
      Detail::kFull));
  page.boxes[husband].mrin = couple.mrin;
  page.boxes[husband + 1].mrin = couple.mrin;
  page.lines.push_back(couple_line(page, husband, husband + 1));
  const double link_y = couple_y + couple_h / 2;
  const double room = page.boxes[husband + 1].r.x - page.boxes[husband].r.right() - 6;
  add_marriage_label(marriage_text(d, couple.mrin), mid, link_y, room, couple_h / 2, &page);
  add_parents(d, couple.husband, husband, width, area.y, &page);
  add_parents(d, couple.wife, husband + 1, width, area.y, &page);

  // The children, row by row, continued on further pages when the paper is full.
  double y = couple_y + couple_h + kRowGap;
  const double trunk_top = link_y;
  for (size_t first = 0; first < children.size(); first += static_cast<size_t>(per_row)) {
    if (!poster && y + child_h > area.bottom()) {
      picture->pages.push_back(std::move(page));
      page = new_page(o, cw, ch, title, "children, continued");
      y = area.y + kRowGap;
    }
    const size_t count = std::min(children.size() - first, static_cast<size_t>(per_row));
    const double row_w = static_cast<double>(count) * (child_w + kGap) - kGap;
    double x = mid - row_w / 2;
    const double bus_y = y - kRowGap / 2;
    const bool trunk_here = picture->pages.empty();
    for (size_t i = 0; i < count; ++i, x += child_w + kGap) {
      const int rin = children[first + i];
      const int box = static_cast<int>(page.boxes.size());
      page.boxes.push_back(
          Box{Rect{x, y, child_w, child_h}, BoxKind::kPerson, rin, 0, child_lines(d, rin)});
      Connector down;
      down.from = trunk_here ? husband : -1;
      down.from2 = trunk_here ? husband + 1 : -1;
      down.to = box;
      down.mrin = couple.mrin;
      const double cx = x + child_w / 2;
      const double start = trunk_here ? trunk_top : area.y;
      down.points = {{mid, start}, {mid, bus_y}, {cx, bus_y}, {cx, y}};
      page.lines.push_back(down);
    }
    y += child_h + kRowGap;
  }
  picture->pages.push_back(std::move(page));
  number_pages(picture);
  return Status::Ok();
}

Status layout_chart(const DataSet& d, const ChartOptions& o, Picture* picture) {
  switch (o.kind) {
    case ChartKind::kPedigree:
      return layout_pedigree(d, o, picture);
    case ChartKind::kDescendants:
      return layout_descendants(d, o, picture);
    case ChartKind::kFamily:
      return layout_family(d, o, picture);
  }
  return Status::Invalid("unknown chart");
}

}  // namespace kledg
