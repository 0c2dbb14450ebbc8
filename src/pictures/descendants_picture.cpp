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
  double box_width = kBoxWidth;            // narrower for one with more spouses than a page holds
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
    units_.push_back(Unit{rin, level, {}, {}, {}, kBoxWidth});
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

double unit_width(const Unit& u) {
  const double m = static_cast<double>(u.mrins.size());
  return u.box_width * (m + 1) + kSpouseGap * m;
}

// The left edge of every unit in a tidy layout of the trees of `roots` side by side, the
// leftmost at 0. Units are in the order a depth-first walk from the roots meets them.
std::vector<double> forest_layout(const std::vector<Unit>& units, const std::vector<int>& roots) {
  // Node 0 joins the roots into one tree and takes no room.
  std::vector<TreeNode> nodes(units.size() + 1);
  for (int r : roots) nodes[0].children.push_back(r + 1);
  for (size_t i = 0; i < units.size(); ++i) {
    nodes[i + 1].width = unit_width(units[i]);
    for (const auto& kids : units[i].children) {
      for (int k : kids) nodes[i + 1].children.push_back(k + 1);
    }
  }
  const std::vector<double> placed = tidy_layout(nodes, kSiblingGap);
  std::vector<double> x(placed.begin() + 1, placed.end());
  if (x.empty()) return x;
  const double min_x = *std::min_element(x.begin(), x.end());
  for (double& v : x) v -= min_x;
  return x;
}

// The units drawn from their level 0 at y 0.
Canvas draw_tree(const DataSet& d, const std::vector<Unit>& units, const std::vector<int>& roots) {
  std::vector<TreeNode> nodes(units.size());
  for (size_t i = 0; i < units.size(); ++i) nodes[i].width = unit_width(units[i]);
  const std::vector<double> x = forest_layout(units, roots);
  const double h = box_height(detail_lines(kDetail));
  Canvas c;
  std::vector<int> person_box(units.size());
  std::map<int, int> first_child_box;  // mrin -> box of its first child where drawn
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    const double y = u.level * level_height();
    person_box[i] = static_cast<int>(c.boxes.size());
    c.boxes.push_back(Box{
        {x[i], y, u.box_width, h}, BoxKind::kPerson, u.rin, 0, person_lines(d, u.rin, kDetail)});
    c.level.push_back(u.level);
    for (size_t j = 0; j < u.mrins.size(); ++j) {
      const int partner = partner_in(d, u.mrins[j], u.rin);
      Box spouse{
          {x[i] + static_cast<double>(j + 1) * (u.box_width + kSpouseGap), y, u.box_width, h},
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

// Points as metres, to one decimal ("9.8").
std::string metres(double points) {
  const int tenths = static_cast<int>(std::lround(points / 72 * 0.0254 * 10));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string page_list(const std::set<int>& pages) {
  std::string s;
  for (int p : pages) s += (s.empty() ? "" : ", ") + std::to_string(p + 1);
  return (pages.size() == 1 ? "page " : "pages ") + s;
}

// A tree too large for the paper is cut into pages along its lines of descent. Page 1 holds
// the root; each page is filled generation by generation, left to right, with as many children
// as the paper's width takes, and the children it has no room for go on pages of their own,
// laid out afresh, right after it. So a page always comes after the page of the parents it
// continues, and the pages are read in the order of the tree.
class Paginator {
 public:
  Paginator(const std::vector<Unit>& units, double cw, int levels)
      : units_(units),
        levels_(levels),
        per_level_(std::max(1, static_cast<int>((cw + kSiblingGap) / (kBoxWidth + kSiblingGap)))),
        cw_(cw) {}

  struct Sheet {
    std::vector<int> roots;   // units, left to right
    std::map<int, int> kids;  // how many of a unit's children are on the page, marriage by
                              // marriage in order; none when absent
  };

  // Places the trees of roots (units of one generation, left to right) on the next pages.
  void place(const std::vector<int>& roots) {
    std::vector<int> group;
    for (int r : roots) {
      Sheet wider{group, {}};
      wider.roots.push_back(r);
      if (!group.empty() && !fits(wider)) {
        fill(group);
        group.clear();
      }
      group.push_back(r);
    }
    if (!group.empty()) fill(group);
  }

  const std::vector<Sheet>& sheets() const { return sheets_; }
  // The page each unit is drawn on.
  const std::map<int, int>& page_of() const { return page_of_; }

  // The units of a page, copied in drawing order with their levels counted from the page's
  // roots and the children not on it left out; *from gets each copy's unit.
  void copy_sheet(const Sheet& sheet, std::vector<Unit>* out, std::vector<int>* out_roots,
                  std::vector<int>* from) const {
    for (int r : sheet.roots) {
      out_roots->push_back(static_cast<int>(out->size()));
      copy_unit(sheet, r, 0, out, from);
    }
  }

 private:
  std::vector<int> all_children(int u) const {
    std::vector<int> kids;
    for (const auto& k : units_[static_cast<size_t>(u)].children)
      kids.insert(kids.end(), k.begin(), k.end());
    return kids;
  }

  // Whether the page fits the paper's width: no generation holds more units than fit side by
  // side (a quick bound), and the tidy layout is no wider.
  bool fits(const Sheet& sheet) const {
    std::vector<Unit> cut;
    std::vector<int> roots, from;
    copy_sheet(sheet, &cut, &roots, &from);
    std::map<int, int> per_level;
    for (const Unit& u : cut) {
      if (++per_level[u.level] > per_level_) return false;
    }
    const std::vector<double> x = forest_layout(cut, roots);
    for (size_t i = 0; i < cut.size(); ++i) {
      if (x[i] + unit_width(cut[i]) > cw_ + 0.01) return false;
    }
    return true;
  }

  void fill(const std::vector<int>& roots) {
    Sheet sheet{roots, {}};
    std::vector<int> level = roots;
    for (int l = 1; l < levels_ && !level.empty(); ++l) {
      std::vector<int> next;
      bool full = false;
      for (size_t i = 0; i < level.size() && !full; ++i) {
        const int u = level[i];
        for (int kid : all_children(u)) {
          ++sheet.kids[u];
          if (!fits(sheet)) {
            if (--sheet.kids[u] == 0) sheet.kids.erase(u);
            full = true;
            break;
          }
          next.push_back(kid);
        }
      }
      level = std::move(next);
    }
    const int page = static_cast<int>(sheets_.size());
    sheets_.push_back(sheet);
    std::vector<Unit> cut;
    std::vector<int> cut_roots, from;
    copy_sheet(sheet, &cut, &cut_roots, &from);
    for (int u : from) page_of_[u] = page;
    // The children left off go on the pages right after, generation by generation and in the
    // order of the page; families of one generation share a page where the width allows.
    std::map<int, std::vector<int>> left_off;  // by generation
    for (int u : from) {
      const std::vector<int> kids = all_children(u);
      const auto shown = sheet.kids.find(u);
      const size_t on_page = shown == sheet.kids.end() ? 0 : static_cast<size_t>(shown->second);
      for (size_t k = on_page; k < kids.size(); ++k)
        left_off[units_[static_cast<size_t>(kids[k])].level].push_back(kids[k]);
    }
    for (const auto& [generation, kids] : left_off) place(kids);
  }

  int copy_unit(const Sheet& sheet, int u, int level, std::vector<Unit>* out,
                std::vector<int>* from) const {
    const int index = static_cast<int>(out->size());
    const Unit& src = units_[static_cast<size_t>(u)];
    out->push_back(Unit{src.rin, level, src.mrins, src.repeated, {}, src.box_width});
    if (from) from->push_back(u);
    const auto shown = sheet.kids.find(u);
    int left = shown == sheet.kids.end() ? 0 : shown->second;
    for (const auto& kids : src.children) {
      std::vector<int> copied;
      for (size_t k = 0; k < kids.size() && left > 0; ++k, --left)
        copied.push_back(copy_unit(sheet, kids[k], level + 1, out, from));
      (*out)[static_cast<size_t>(index)].children.push_back(std::move(copied));
    }
    return index;
  }

  const std::vector<Unit>& units_;
  int levels_;
  int per_level_;
  double cw_;
  std::vector<Sheet> sheets_;
  std::map<int, int> page_of_;
};

// Moves every box, line and caption of a canvas by (dx, dy) onto a page.
void put_canvas(const Canvas& c, double dx, double dy, Page* page) {
  const int base = static_cast<int>(page->boxes.size());
  for (Box box : c.boxes) {
    box.r.x += dx;
    box.r.y += dy;
    page->boxes.push_back(std::move(box));
  }
  for (Connector line : c.lines) {
    line.from += base;
    line.to += base;
    for (Point& q : line.points) {
      q.x += dx;
      q.y += dy;
    }
    page->lines.push_back(std::move(line));
  }
}

Caption marker_below(const Rect& r, const std::string& text) {
  return Caption{r.x + r.w / 2, r.bottom() + 1.5, kMarkerSize, false, true, Align::kCentre, text};
}

}  // namespace

Status layout_descendants(const DataSet& d, const ChartOptions& o, Picture* picture) {
  if (!is_live_person(d, o.rin)) {
    return Status::NotFound("there is no individual with RIN " + std::to_string(o.rin));
  }
  const int generations = chart_generations(o);
  TreeBuilder builder(d, o.rin, generations);
  builder.add(o.rin, 0);
  std::vector<Unit>& units = builder.units();
  const Canvas whole = draw_tree(d, units, {0});

  ChartOptions paper = o;
  if (o.paper == PaperSize::kPoster &&
      (whole.width > kMaxPosterPoints || whole.height > kMaxPosterPoints)) {
    // No plotter takes it: the pages of A4 the chart would be cut into otherwise.
    paper.paper = PaperSize::kA4;
    picture->note = "As a poster the chart would be " + metres(whole.width) + " m wide and " +
                    metres(whole.height) + " m high, more than a plotter prints (" +
                    metres(kMaxPosterPoints) + " m): it is drawn on A4 pages.";
  }
  const Rect sheet = sheet_content(paper);
  const bool poster = paper.paper == PaperSize::kPoster;
  std::string title = "Descendants of " + person_name(d, o.rin);
  std::string subtitle = user_title(d);
  subtitle += (subtitle.empty() ? "" : "  \u2022  ") + std::to_string(generations) +
              (generations == 1 ? " generation" : " generations");
  std::vector<Page>& pages = picture->pages;

  if (poster || (whole.width <= sheet.w && whole.height <= sheet.h)) {
    Page page = new_page(paper, poster ? whole.width : sheet.w, poster ? whole.height : sheet.h,
                         title, subtitle);
    const double centre = poster ? 0 : (sheet.w - whole.width) / 2;
    put_canvas(whole, page.content.x + centre, page.content.y, &page);
    for (const auto& [spouse, child] : whole.repeats) {
      (void)child;
      page.captions.push_back(
          marker_below(page.boxes[spouse].r, "children shown elsewhere on this page"));
    }
    pages.push_back(std::move(page));
    return Status::Ok();
  }

  // Room is kept above the first generation of a continued page for its "parents on" line.
  const double marker_room = kMarkerSize + 4;
  const int levels = std::max(
      1, static_cast<int>(std::floor((sheet.h - marker_room + kLevelGap) / level_height())));
  // An individual with more spouses than the paper's width holds side by side gets narrower
  // boxes: a spouse is never put on a page apart from the descendant.
  for (Unit& u : units) {
    const double m = static_cast<double>(u.mrins.size());
    if (unit_width(u) > sheet.w) u.box_width = (sheet.w - kSpouseGap * m) / (m + 1);
  }
  Paginator paginator(units, sheet.w, levels);
  paginator.place({0});
  const auto& sheets = paginator.sheets();
  // The unit and marriage each unit is a child of.
  std::map<int, std::pair<int, int>> parent_family;
  for (size_t i = 0; i < units.size(); ++i) {
    for (size_t j = 0; j < units[i].children.size(); ++j) {
      for (int k : units[i].children[j])
        parent_family.emplace(k, std::make_pair(static_cast<int>(i), static_cast<int>(j)));
    }
  }
  // Where each marriage's children are drawn: the pages of its children, and for a marriage
  // shown twice the page of its first child.
  std::map<std::pair<int, int>, std::set<int>> family_pages;
  std::map<int, int> children_page;
  for (const auto& [unit, page] : paginator.page_of()) {
    const auto family = parent_family.find(unit);
    if (family == parent_family.end()) continue;
    family_pages[family->second].insert(page);
    const int mrin = units[static_cast<size_t>(family->second.first)]
                         .mrins[static_cast<size_t>(family->second.second)];
    if (units[static_cast<size_t>(family->second.first)]
            .children[static_cast<size_t>(family->second.second)][0] == unit)
      children_page.emplace(mrin, page);
  }
  const Page blank = new_page(paper, sheet.w, sheet.h, title, subtitle);
  for (size_t p = 0; p < sheets.size(); ++p) {
    std::vector<Unit> cut;
    std::vector<int> roots, from;
    paginator.copy_sheet(sheets[p], &cut, &roots, &from);
    const Canvas c = draw_tree(d, cut, roots);
    Page page = blank;
    const double top = p == 0 ? 0 : marker_room;
    put_canvas(c, page.content.x + (sheet.w - c.width) / 2, page.content.y + top, &page);
    // The person box of each copied unit: boxes are drawn unit by unit, spouses after each.
    std::vector<int> person_box(cut.size());
    for (size_t i = 0, b = 0; i < cut.size(); b += cut[i].mrins.size() + 1, ++i)
      person_box[i] = static_cast<int>(b);
    for (size_t i = 0; i < cut.size(); ++i) {
      const Unit& u = units[static_cast<size_t>(from[i])];
      for (size_t j = 0; j < u.mrins.size(); ++j) {
        const Rect r = page.boxes[static_cast<size_t>(person_box[i]) + 1 + j].r;
        std::set<int> elsewhere;
        const auto pages_of = family_pages.find({from[i], static_cast<int>(j)});
        if (pages_of != family_pages.end()) elsewhere = pages_of->second;
        elsewhere.erase(static_cast<int>(p));
        if (!elsewhere.empty()) {
          // Beside the line down to the children drawn here, so it does not cross the text.
          Caption note = marker_below(r, "continued on " + page_list(elsewhere));
          if (!cut[i].children[j].empty()) {
            note.x = r.x + r.w / 2 + 3;
            note.align = Align::kLeft;
          }
          page.captions.push_back(note);
        } else if (u.repeated[j]) {
          const auto shown = children_page.find(u.mrins[j]);
          std::string text = "children shown elsewhere on this page";
          if (shown != children_page.end() && shown->second != static_cast<int>(p))
            text = "children on " + page_list({shown->second});
          page.captions.push_back(marker_below(r, text));
        }
      }
    }
    // Above the first child of each family continued here: where its parents are.
    if (p > 0) {
      std::set<std::pair<int, int>> told;
      for (int r : roots) {
        const auto family = parent_family.find(from[static_cast<size_t>(r)]);
        if (family == parent_family.end() || !told.insert(family->second).second) continue;
        const auto at = paginator.page_of().find(family->second.first);
        if (at == paginator.page_of().end()) continue;
        const int parent_page = at->second;
        const Rect box = page.boxes[static_cast<size_t>(person_box[static_cast<size_t>(r)])].r;
        page.captions.push_back(Caption{box.x + box.w / 2, box.y - kMarkerSize - 3, kMarkerSize,
                                        false, true, Align::kCentre,
                                        "parents on " + page_list({parent_page})});
      }
    }
    pages.push_back(std::move(page));
  }
  number_pages(picture);
  return Status::Ok();
}

}  // namespace kledg
