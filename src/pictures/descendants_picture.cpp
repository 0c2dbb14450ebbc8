// The drawn descendants chart: built as a tree of family units (an individual with a spouse box
// for each marriage), laid out tidily, then cut into pages between boxes when it is larger than
// the paper.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pictures/kin.h"
#include "pictures/layouts.h"
#include "pictures/person_lines.h"
#include "pictures/sheet.h"
#include "pictures/tidy_tree.h"

namespace kledg {

namespace {

constexpr double kBoxWidth = 118;
constexpr double kSpouseGap = 5;
constexpr double kSiblingGap = 12;
constexpr double kLevelGap = 30;
constexpr double kMarkerSize = 6.5;
constexpr Detail kDetail = Detail::kShort;

// An individual of the tree with a spouse box for each marriage, and the children of each
// marriage that is shown here for the first time.
struct Unit {
  int rin = 0;
  int level = 0;
  std::vector<int> mrins;
  std::vector<bool> repeated;              // the marriage's children are drawn elsewhere
  std::vector<std::vector<int>> children;  // unit indexes, per marriage
};

// The level (0 = the root) at which each marriage is first reached going down generation by
// generation: a marriage shows its children there, so none is cut short by the generation
// limit where it could have been shown in full.
std::vector<int> shallowest_levels(const DataSet& d, int root, int generations) {
  std::vector<int> level(static_cast<size_t>(d.mar.count()) + 1, -1);
  std::vector<int> people{root};
  for (int l = 0; l + 1 < generations && !people.empty(); ++l) {
    std::vector<int> next;
    for (int rin : people) {
      for (int mrin : marriages_of(d, rin)) {
        if (level[mrin] != -1) continue;
        level[mrin] = l;
        for (int child : children_of(d, mrin)) next.push_back(child);
      }
    }
    people = std::move(next);
  }
  return level;
}

class TreeBuilder {
 public:
  TreeBuilder(const DataSet& d, int root, int generations)
      : d_(d),
        generations_(generations),
        expanded_(static_cast<size_t>(d.mar.count()) + 1),
        shallowest_(shallowest_levels(d, root, generations)) {}

  // Adds the unit of rin and, below the generation limit, its descendants; returns its index.
  int add(int rin, int level) {
    const int index = static_cast<int>(units_.size());
    units_.push_back(Unit{rin, level, {}, {}, {}});
    for (int mrin : marriages_of(d_, rin)) {
      const bool repeat = expanded_[mrin] != 0 || shallowest_[mrin] != level;
      std::vector<int> kids;
      if (!repeat && level + 1 < generations_) {
        expanded_[mrin] = 1;
        for (int child : children_of(d_, mrin)) kids.push_back(add(child, level + 1));
      }
      Unit& u = units_[index];
      u.mrins.push_back(mrin);
      // Only a marriage that has children to show can be a repeat worth marking.
      u.repeated.push_back(repeat && level + 1 < generations_ && !children_of(d_, mrin).empty());
      u.children.push_back(std::move(kids));
    }
    return index;
  }
  std::vector<Unit>& units() { return units_; }

 private:
  const DataSet& d_;
  int generations_;
  std::vector<char> expanded_;
  std::vector<int> shallowest_;
  std::vector<Unit> units_;
};

// The whole tree on one large canvas, before it is cut into pages.
struct Canvas {
  std::vector<Box> boxes;
  std::vector<int> level;  // of each box
  std::vector<Connector> lines;
  double width = 0;
  double height = 0;
  // A repeated marriage: its spouse box and the first child box where its children are drawn.
  std::vector<std::pair<int, int>> repeats;
};

double level_height() {
  return box_height(detail_lines(kDetail)) + kLevelGap;
}

Canvas draw_tree(const DataSet& d, const std::vector<Unit>& units) {
  std::vector<TreeNode> nodes(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const size_t m = units[i].mrins.size();
    nodes[i].width = kBoxWidth * static_cast<double>(m + 1) + kSpouseGap * static_cast<double>(m);
    for (const auto& kids : units[i].children) {
      nodes[i].children.insert(nodes[i].children.end(), kids.begin(), kids.end());
    }
  }
  const std::vector<double> x = tidy_layout(nodes, kSiblingGap);
  const double h = box_height(detail_lines(kDetail));
  Canvas c;
  std::vector<int> person_box(units.size());
  std::map<int, int> first_child_box;  // mrin -> box of its first child where drawn
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    const double y = u.level * level_height();
    person_box[i] = static_cast<int>(c.boxes.size());
    c.boxes.push_back(
        Box{{x[i], y, kBoxWidth, h}, BoxKind::kPerson, u.rin, 0, person_lines(d, u.rin, kDetail)});
    c.level.push_back(u.level);
    for (size_t j = 0; j < u.mrins.size(); ++j) {
      const int partner = partner_in(d, u.mrins[j], u.rin);
      Box spouse{{x[i] + static_cast<double>(j + 1) * (kBoxWidth + kSpouseGap), y, kBoxWidth, h},
                 partner == 0 ? BoxKind::kEmpty : BoxKind::kSpouse,
                 partner,
                 u.mrins[j],
                 {}};
      if (partner != 0) {
        spouse.lines = person_lines(d, partner, kDetail);
        spouse.lines[0] = "m. " + spouse.lines[0];
      }
      c.boxes.push_back(spouse);
      c.level.push_back(u.level);
    }
    c.width = std::max(c.width, x[i] + nodes[i].width);
    c.height = std::max(c.height, y + h);
  }
  // Descent lines, once every box has its index.
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    const double m = static_cast<double>(u.mrins.size());
    for (size_t j = 0; j < u.mrins.size(); ++j) {
      const int from = person_box[i] + 1 + static_cast<int>(j);
      const Rect s = c.boxes[from].r;
      if (u.repeated[j]) c.repeats.emplace_back(from, -1);
      const double drop_x = s.x + s.w / 2;
      const double bus_y = s.bottom() + kLevelGap * static_cast<double>(j + 1) / (m + 1);
      for (int child : u.children[j]) {
        const Rect t = c.boxes[person_box[child]].r;
        const double to_x = t.x + t.w / 2;
        Connector line;
        line.from = from;
        line.to = person_box[child];
        line.mrin = u.mrins[j];
        line.points = {{drop_x, s.bottom()}, {drop_x, bus_y}, {to_x, bus_y}, {to_x, t.y}};
        c.lines.push_back(line);
        first_child_box.emplace(u.mrins[j], person_box[child]);
      }
    }
  }
  for (auto& [spouse_box, child_box] : c.repeats) {
    auto it = first_child_box.find(c.boxes[spouse_box].mrin);
    if (it != first_child_box.end()) child_box = it->second;
  }
  return c;
}

// A piece of the canvas that becomes one page.
struct Tile {
  double x0 = 0;
  double y0 = 0;
};

struct Pages {
  std::vector<Tile> tiles;
  std::vector<std::vector<int>> band_tiles;  // tile indexes of each band, left to right
  std::vector<int> page_of;                  // of each canvas box
};

Pages cut_pages(const Canvas& c, double cw, double ch, bool one_page) {
  Pages p;
  p.page_of.assign(c.boxes.size(), 0);
  if (one_page) {
    p.tiles.push_back(Tile{0, 0});
    p.band_tiles.push_back({0});
    return p;
  }
  const int levels_per_band =
      std::max(1, static_cast<int>(std::floor((ch + kLevelGap) / level_height())));
  int max_level = 0;
  for (int l : c.level) max_level = std::max(max_level, l);
  const int bands = max_level / levels_per_band + 1;
  std::vector<std::vector<int>> in_band(static_cast<size_t>(bands));
  for (size_t b = 0; b < c.boxes.size(); ++b) {
    in_band[static_cast<size_t>(c.level[b] / levels_per_band)].push_back(static_cast<int>(b));
  }
  p.band_tiles.resize(static_cast<size_t>(bands));
  for (int band = 0; band < bands; ++band) {
    std::vector<int>& boxes = in_band[static_cast<size_t>(band)];
    std::sort(boxes.begin(), boxes.end(),
              [&](int a, int b) { return c.boxes[a].r.x < c.boxes[b].r.x; });
    const double y0 = band * levels_per_band * level_height();
    size_t i = 0;
    while (i < boxes.size()) {
      const double x0 = c.boxes[boxes[i]].r.x;
      const int tile = static_cast<int>(p.tiles.size());
      p.tiles.push_back(Tile{x0, y0});
      p.band_tiles[static_cast<size_t>(band)].push_back(tile);
      do {
        p.page_of[boxes[i]] = tile;
        ++i;
      } while (i < boxes.size() && c.boxes[boxes[i]].r.right() <= x0 + cw);
    }
  }
  return p;
}

Rect bounds(const std::vector<Point>& points) {
  double x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const Point& q : points) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::string page_list(const std::set<int>& pages) {
  std::string s;
  for (int p : pages) s += (s.empty() ? "" : ", ") + std::to_string(p + 1);
  return (pages.size() == 1 ? "page " : "pages ") + s;
}

}  // namespace

Status layout_descendants(const DataSet& d, const ChartOptions& o, Picture* picture) {
  if (!is_live_person(d, o.rin)) {
    return Status::NotFound("there is no individual with RIN " + std::to_string(o.rin));
  }
  const int generations = chart_generations(o);
  TreeBuilder builder(d, o.rin, generations);
  builder.add(o.rin, 0);
  const Canvas c = draw_tree(d, builder.units());

  const Rect sheet = sheet_content(o);
  const bool poster = o.paper == PaperSize::kPoster;
  const bool one_page = poster || (c.width <= sheet.w && c.height <= sheet.h);
  Pages p = cut_pages(c, sheet.w, sheet.h, one_page);
  std::vector<int> local(c.boxes.size());  // each canvas box's index on its page

  std::string title = "Descendants of " + person_name(d, o.rin);
  std::string subtitle = user_title(d);
  subtitle += (subtitle.empty() ? "" : "  \u2022  ") + std::to_string(generations) +
              (generations == 1 ? " generation" : " generations");
  std::vector<Page>& pages = picture->pages;
  const Page blank =
      new_page(o, poster ? c.width : sheet.w, poster ? c.height : sheet.h, title, subtitle);
  pages.assign(p.tiles.size(), blank);
  // Where canvas point (x, y) of tile t lands on its page.
  auto shift_x = [&](int t) {
    const double centre = one_page && !poster ? (sheet.w - c.width) / 2 : 0;
    return pages[t].content.x + centre - p.tiles[t].x0;
  };
  auto shift_y = [&](int t) { return pages[t].content.y - p.tiles[t].y0; };

  for (size_t b = 0; b < c.boxes.size(); ++b) {
    const int t = p.page_of[b];
    Box box = c.boxes[b];
    box.r.x += shift_x(t);
    box.r.y += shift_y(t);
    local[b] = static_cast<int>(pages[t].boxes.size());
    pages[t].boxes.push_back(std::move(box));
  }
  const double band_height = one_page ? c.height : sheet.h;
  std::map<int, std::set<int>> continued;             // spouse box -> pages of its children
  std::map<std::pair<int, int>, int> parents_marker;  // (page, spouse box) -> first child box
  for (const Connector& line : c.lines) {
    const Rect r = bounds(line.points);
    for (size_t band = 0; band < p.band_tiles.size(); ++band) {
      const std::vector<int>& tiles = p.band_tiles[band];
      if (tiles.empty()) continue;
      const double y0 = p.tiles[tiles[0]].y0;
      if (!one_page && (r.bottom() < y0 || r.y > y0 + band_height)) continue;
      for (int t : tiles) {
        const double x0 = p.tiles[t].x0;
        if (!one_page && (r.right() < x0 || r.x > x0 + sheet.w)) continue;
        Connector placed = line;
        placed.from = p.page_of[line.from] == t ? local[line.from] : -1;
        placed.to = p.page_of[line.to] == t ? local[line.to] : -1;
        for (Point& q : placed.points) {
          q.x += shift_x(t);
          q.y += shift_y(t);
        }
        pages[t].lines.push_back(std::move(placed));
      }
    }
    const int from_page = p.page_of[line.from];
    const int to_page = p.page_of[line.to];
    if (from_page != to_page) {
      continued[line.from].insert(to_page);
      parents_marker.emplace(std::make_pair(to_page, line.from), line.to);
    }
  }
  for (const auto& [box, to_pages] : continued) {
    const Rect r = pages[p.page_of[box]].boxes[local[box]].r;
    pages[p.page_of[box]].captions.push_back(Caption{r.x + r.w / 2, r.bottom() + 1.5, kMarkerSize,
                                                     false, true, Align::kCentre,
                                                     "continued on " + page_list(to_pages)});
  }
  for (const auto& [key, child] : parents_marker) {
    const Rect r = pages[key.first].boxes[local[child]].r;
    pages[key.first].captions.push_back(
        Caption{r.x + r.w / 2, r.y - kMarkerSize - 3, kMarkerSize, false, true, Align::kCentre,
                "parents on " + page_list({p.page_of[key.second]})});
  }
  for (const auto& [spouse, child] : c.repeats) {
    const int t = p.page_of[spouse];
    const Rect r = pages[t].boxes[local[spouse]].r;
    std::string text = "children shown elsewhere on this page";
    if (child >= 0 && p.page_of[child] != t) text = "children on " + page_list({p.page_of[child]});
    pages[t].captions.push_back(
        Caption{r.x + r.w / 2, r.bottom() + 1.5, kMarkerSize, false, true, Align::kCentre, text});
  }
  number_pages(picture);
  return Status::Ok();
}

}  // namespace kledg
