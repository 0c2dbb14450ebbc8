#pragma once
// Checks every drawn chart must pass, whatever its kind: boxes inside the page and apart, and
// each descent line running from the right parents' boxes to the right child's box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures/picture.h"
#include "store/check.h"
#include "store/data_set.h"

namespace kledg::testing {

inline bool on_edge(const Rect& r, const Point& p) {
  constexpr double e = 0.01;
  const bool in_x = p.x >= r.x - e && p.x <= r.right() + e;
  const bool in_y = p.y >= r.y - e && p.y <= r.bottom() + e;
  const bool at_x = std::abs(p.x - r.x) < e || std::abs(p.x - r.right()) < e;
  const bool at_y = std::abs(p.y - r.y) < e || std::abs(p.y - r.bottom()) < e;
  return (at_x && in_y) || (at_y && in_x);
}

// Between two boxes side by side, at the height of both (the couple line).
inline bool between(const Rect& a, const Rect& b, const Point& p) {
  return p.x > a.right() && p.x < b.x && p.y > a.y && p.y < a.bottom() && p.y > b.y &&
         p.y < b.bottom();
}

inline void expect_boxes_apart(const Page& page, const std::string& where) {
  for (size_t i = 0; i < page.boxes.size(); ++i) {
    const Rect& a = page.boxes[i].r;
    EXPECT_GE(a.x, page.content.x - 0.01) << where << " box " << i;
    EXPECT_LE(a.right(), page.content.right() + 0.01) << where << " box " << i;
    EXPECT_GE(a.y, page.content.y - 0.01) << where << " box " << i;
    EXPECT_LE(a.bottom(), page.content.bottom() + 0.01) << where << " box " << i;
    for (size_t j = i + 1; j < page.boxes.size(); ++j) {
      EXPECT_FALSE(overlaps(a, page.boxes[j].r))
          << where << ": boxes " << i << " (" << page.boxes[i].rin << ") and " << j << " ("
          << page.boxes[j].rin << ") overlap";
    }
  }
}

// The individual of a box is a spouse of the marriage; an empty box stands for nobody.
inline bool is_partner(const DataSet& d, int rin, int mrin) {
  if (rin == 0) return true;
  if (mrin == 0) return false;
  MAR mar = d.mar.at(mrin);
  return mar.HUSBAND == rin || mar.WIFE == rin;
}

// Every descent line with both ends on the page joins a parent of the marriage it names to a
// child of that marriage, starting and ending on their boxes. Returns the lines checked.
inline int expect_lines_join(const DataSet& d, const Page& page, const std::string& where) {
  int checked = 0;
  for (const Connector& c : page.lines) {
    if (c.kind != LineKind::kDescent || c.from < 0 || c.to < 0) continue;
    ++checked;
    const Box& parent = page.boxes[static_cast<size_t>(c.from)];
    const Box& child = page.boxes[static_cast<size_t>(c.to)];
    EXPECT_TRUE(is_partner(d, parent.rin, c.mrin))
        << where << ": " << parent.rin << " is no parent in marriage " << c.mrin;
    if (c.from2 >= 0) {
      EXPECT_TRUE(is_partner(d, page.boxes[static_cast<size_t>(c.from2)].rin, c.mrin)) << where;
    }
    if (child.rin != 0) {
      EXPECT_EQ(d.ind.at(child.rin).PAR_MRIN, c.mrin) << where << ": child " << child.rin;
    }
    EXPECT_GE(c.points.size(), 2u);
    if (c.points.size() < 2) continue;
    const Point first = c.points.front();
    const bool starts_right =
        c.from2 >= 0 ? between(parent.r, page.boxes[static_cast<size_t>(c.from2)].r, first)
                     : on_edge(parent.r, first);
    EXPECT_TRUE(starts_right) << where << ": line to " << child.rin << " starts at " << first.x
                              << "," << first.y;
    EXPECT_TRUE(on_edge(child.r, c.points.back()))
        << where << ": line to " << child.rin << " ends off its box";
  }
  return checked;
}

inline void expect_sound_picture(const DataSet& d, const Picture& picture) {
  for (size_t p = 0; p < picture.pages.size(); ++p) {
    const std::string where = "page " + std::to_string(p + 1);
    expect_boxes_apart(picture.pages[p], where);
    expect_lines_join(d, picture.pages[p], where);
  }
}

// The texts of a page's captions.
inline std::vector<std::string> captions_of(const Page& page) {
  std::vector<std::string> out;
  for (const Caption& c : page.captions) out.push_back(c.text);
  return out;
}

inline bool has_caption(const Page& page, const std::string& text) {
  std::vector<std::string> all = captions_of(page);
  return std::find(all.begin(), all.end(), text) != all.end();
}

// The boxes of a page that show an individual.
inline std::vector<int> rins_on(const Page& page) {
  std::vector<int> out;
  for (const Box& b : page.boxes) {
    if (b.rin != 0) out.push_back(b.rin);
  }
  return out;
}

}  // namespace kledg::testing
