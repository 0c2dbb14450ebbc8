// The drawn pedigree: generations as columns from the individual on the left to the farthest
// ancestors on the right, each ancestor halfway between the two parents' rows, numbered as an
// ahnentafel (the father of k is 2k, the mother 2k + 1).

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/kin.h"
#include "pictures/layouts.h"
#include "pictures/person_lines.h"
#include "pictures/sheet.h"

namespace kledg {

namespace {

constexpr double kColumnGap = 13;      // between generations: the joining lines and numbers
constexpr double kContinueWidth = 64;  // right of the last generation: "continued on chart N"
constexpr double kPosterBoxWidth = 150;
constexpr double kNumberSize = 5.5;
constexpr double kContinueSize = 5.5;
// No box is higher than the full detail and a second name line at the largest type.
constexpr double kMaxBoxHeight = (5 + 1) * kBoxLineHeight + 2 * kBoxPadding;

struct Request {
  int rin = 0;
  int chart_no = 0;
  int same_as = 0;   // the position No. 1 has on an earlier chart
  int on_chart = 0;  // that chart's number
};

// The individuals of positions 1 .. 2^g - 1; [0] unused, 0 = nobody.
std::vector<int> fill_positions(const DataSet& d, int rin, int generations) {
  const int count = (1 << generations) - 1;
  std::vector<int> at(static_cast<size_t>(count) + 1, 0);
  at[1] = rin;
  for (int k = 1; 2 * k + 1 <= count; ++k) {
    if (at[k] == 0) continue;
    Parents p = parents_of(d, at[k]);
    at[2 * k] = p.father;
    at[2 * k + 1] = p.mother;
  }
  return at;
}

// Geometry of one chart: the column width and the slot height of the farthest generation.
struct Grid {
  Rect content;
  int generations = 0;
  double column = 0;
  double box_width = 0;

  int generation_of(int k) const {
    int g = 0;
    while ((1 << (g + 1)) <= k) ++g;
    return g + 1;
  }
  double slot(int g) const { return content.h / (1 << (g - 1)); }
  Rect box(int k) const {
    int g = generation_of(k);
    int i = k - (1 << (g - 1));
    double h = std::min(box_height(detail_lines(detail(g))), slot(g) - 1);
    double centre = content.y + (i + 0.5) * slot(g);
    return Rect{content.x + (g - 1) * column + kColumnGap, centre - h / 2, box_width, h};
  }
  Detail detail(int g) const { return detail_for_height(slot(g) - 3); }
};

Grid make_grid(const ChartOptions& o, int generations) {
  Grid grid;
  grid.generations = generations;
  grid.content = sheet_content(o);
  if (o.paper == PaperSize::kPoster) {
    double slot = box_height(detail_lines(Detail::kShort)) + 6;
    grid.content.h = slot * (1 << (generations - 1));
    grid.content.w = generations * (kPosterBoxWidth + kColumnGap) + kContinueWidth;
  }
  grid.column = (grid.content.w - kContinueWidth) / generations;
  grid.box_width = grid.column - kColumnGap;
  return grid;
}

std::string chart_subtitle(const DataSet& d, const Request& r) {
  std::string title = user_title(d);
  std::string link;
  if (r.on_chart != 0) {
    link = "No. 1 on this chart is the same person as No. " + std::to_string(r.same_as) +
           " on chart " + std::to_string(r.on_chart);
  }
  if (title.empty()) return link;
  return link.empty() ? title : title + "  \u2022  " + link;
}

// One chart; appends the continuation requests of its last generation.
void add_chart(const DataSet& d, const ChartOptions& o, int generations, size_t index,
               std::vector<Request>* requests, Picture* picture) {
  const Request r = (*requests)[index];
  const std::vector<int> at = fill_positions(d, r.rin, generations);
  const Grid grid = make_grid(o, generations);
  Page page = new_page(o, grid.content.w, grid.content.h,
                       "Pedigree chart of " + person_name(d, r.rin), chart_subtitle(d, r));
  page.captions.push_back(Caption{page.width - kMargin, kMargin, 13, true, false, Align::kRight,
                                  "Chart " + std::to_string(r.chart_no)});
  const int count = static_cast<int>(at.size()) - 1;
  const int last_first = 1 << (generations - 1);
  // One text size a generation, so boxes side by side look alike: the one the longest name
  // needs.
  std::vector<double> sizes(static_cast<size_t>(generations) + 1, kBoxTextSize);
  for (int k = 1; k <= count; ++k) {
    if (at[k] == 0) continue;
    double& s = sizes[static_cast<size_t>(grid.generation_of(k))];
    s = std::min(s, name_text_size(d, at[k], grid.box_width));
  }
  std::vector<int> box_of(at.size(), -1);
  for (int k = 1; k <= count; ++k) {
    // A position is drawn when the child it belongs to is there: empty ones as blank boxes.
    if (k > 1 && at[k / 2] == 0) continue;
    Box box;
    box.r = grid.box(k);
    box.rin = at[k];
    box.kind = at[k] == 0 ? BoxKind::kEmpty : BoxKind::kPerson;
    if (at[k] != 0) {
      // The room of the box's slot: smaller type and a name in two lines rather than cut.
      const double centre = box.r.y + box.r.h / 2;
      const int g = grid.generation_of(k);
      fit_person_box(d, at[k], std::min(grid.slot(g) - 1, kMaxBoxHeight),
                     sizes[static_cast<size_t>(g)], &box);
      box.r.y = centre - box.r.h / 2;
    }
    box_of[k] = static_cast<int>(page.boxes.size());
    page.boxes.push_back(box);
    page.captions.push_back(Caption{box.r.x - 1.5, box.r.y, kNumberSize, false, false,
                                    Align::kRight, std::to_string(k)});
    if (k > 1) {
      const Rect child = page.boxes[box_of[k / 2]].r;
      const double elbow = child.right() + kColumnGap * 0.3;
      const double child_y = child.y + child.h / 2;
      const double parent_y = box.r.y + box.r.h / 2;
      Connector c;
      c.from = box_of[k];
      c.to = box_of[k / 2];
      c.mrin = parents_of(d, at[k / 2]).mrin;
      c.points = {
          {box.r.x, parent_y}, {elbow, parent_y}, {elbow, child_y}, {child.right(), child_y}};
      page.lines.push_back(c);
    }
    if (k >= last_first && at[k] != 0 && o.continue_charts) {
      const int n = static_cast<int>(requests->size()) + 1;
      if (n > kMaxPedigreeCharts) continue;
      requests->push_back(Request{at[k], n, k, r.chart_no});
      page.captions.push_back(Caption{box.r.right() + 4, box.r.y + box.r.h / 2 - 4, kContinueSize,
                                      false, true, Align::kLeft,
                                      "continued on chart " + std::to_string(n)});
    }
  }
  picture->pages.push_back(std::move(page));
}

}  // namespace

Status layout_pedigree(const DataSet& d, const ChartOptions& o, Picture* picture) {
  if (!is_live_person(d, o.rin)) {
    return Status::NotFound("there is no individual with RIN " + std::to_string(o.rin));
  }
  const int generations = chart_generations(o);
  std::vector<Request> requests{Request{o.rin, 1, 0, 0}};
  for (size_t i = 0; i < requests.size(); ++i) add_chart(d, o, generations, i, &requests, picture);
  number_pages(picture);
  return Status::Ok();
}

}  // namespace kledg
