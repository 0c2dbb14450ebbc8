// The drawn descendants chart laid out without drawing: spouses beside, each marriage's children
// under its spouse box, the generation limit, marriages reached twice shown once, a loop in
// damaged data that stops, and a tree too large for the paper cut into numbered pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "pictures/layouts.h"
#include "pictures/picture_checks.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::expect_sound_picture;
using testing::has_caption;

struct Tree {
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  testing::FamilyBuilder b{d};
  Tree() { d.make_new(); }
  int person(const std::string& given, const std::string& sex = "M") {
    return b.person("TREE", given, sex, "01 Jan 1900");
  }
  Picture layout(int rin, int generations = 0, PaperSize paper = PaperSize::kA4) {
    ChartOptions o;
    o.kind = ChartKind::kDescendants;
    o.rin = rin;
    o.generations = generations;
    o.paper = paper;
    Picture p;
    EXPECT_OK(layout_descendants(d, o, &p));
    return p;
  }
};

// Every individual of a kind of box on all pages, counted.
std::map<int, int> count_boxes(const Picture& p, BoxKind kind) {
  std::map<int, int> n;
  for (const Page& page : p.pages) {
    for (const Box& b : page.boxes) {
      if (b.kind == kind) ++n[b.rin];
    }
  }
  return n;
}

TEST(DescendantsLayoutTest, EachMarriageHangsItsChildrenFromItsSpouse) {
  Tree t;
  int p = t.person("Paul");
  int s1 = t.person("Sue", "F"), s2 = t.person("Tina", "F");
  int a = t.person("Ann", "F"), b = t.person("Bob"), c = t.person("Cid");
  int m1 = t.b.marry(p, s1, {a, b});
  int m2 = t.b.marry(p, s2, {c});
  int lone_wife = t.person("Una", "F");
  t.b.marry(b, 0, {});  // Bob's spouse not recorded
  t.b.marry(0, lone_wife, {});
  ASSERT_TRUE(check_data_set(t.d).empty());
  Picture pic = t.layout(p);
  ASSERT_EQ(pic.pages.size(), 1u);
  const Page& page = pic.pages[0];
  expect_sound_picture(t.d, pic);
  EXPECT_EQ(testing::expect_lines_join(t.d, page, "page 1"), 3);
  // Paul, then his two spouse boxes side by side in marriage order.
  ASSERT_GE(page.boxes.size(), 3u);
  EXPECT_EQ(page.boxes[0].rin, p);
  EXPECT_EQ(page.boxes[1].mrin, m1);
  EXPECT_EQ(page.boxes[2].mrin, m2);
  EXPECT_EQ(page.boxes[1].r.y, page.boxes[0].r.y);
  EXPECT_GT(page.boxes[2].r.x, page.boxes[1].r.x);
  EXPECT_EQ(page.boxes[1].lines[0], "m. Sue TREE");
  for (const Connector& line : page.lines) {
    const Box& child = page.boxes[static_cast<size_t>(line.to)];
    EXPECT_EQ(page.boxes[static_cast<size_t>(line.from)].mrin, child.rin == c ? m2 : m1);
  }
  // Bob's marriage without a recorded spouse has an empty box.
  int empties = 0;
  for (const Box& box : page.boxes) empties += box.kind == BoxKind::kEmpty ? 1 : 0;
  EXPECT_EQ(empties, 1);
}

TEST(DescendantsLayoutTest, GenerationsLimitTheTree) {
  Tree t;
  std::vector<int> line{t.person("G1")};
  for (int g = 2; g <= 6; ++g) {
    int child = t.person("G" + std::to_string(g));
    t.b.marry(line.back(), 0, {child});
    line.push_back(child);
  }
  for (int generations : {1, 3, 6}) {
    Picture p = t.layout(line[0], generations);
    std::map<int, int> people = count_boxes(p, BoxKind::kPerson);
    EXPECT_EQ(people.size(), static_cast<size_t>(generations));
    for (int g = 0; g < 6; ++g)
      EXPECT_EQ(people.count(line[static_cast<size_t>(g)]), g < generations ? 1u : 0u);
  }
}

TEST(DescendantsLayoutTest, ACoupleWhoAreBothDescendantsShowTheirChildrenOnce) {
  // Two cousins marry: their children are drawn under the first of them only.
  Tree t;
  int root = t.person("Root");
  int a = t.person("Adam"), b = t.person("Beth", "F");
  t.b.marry(root, 0, {a, b});
  int c1 = t.person("Carl"), c2 = t.person("Cora", "F");
  t.b.marry(0, 0, {});
  int ma = t.b.marry(a, 0, {c1});
  int mb = t.b.marry(0, b, {c2});
  int kid = t.person("Kim");
  int cousins = t.b.marry(c1, c2, {kid});
  ASSERT_TRUE(check_data_set(t.d).empty());
  (void)ma;
  (void)mb;
  Picture p = t.layout(root);
  expect_sound_picture(t.d, p);
  EXPECT_EQ(count_boxes(p, BoxKind::kPerson)[kid], 1);
  int spouse_boxes = 0;
  for (const Box& box : p.pages[0].boxes) spouse_boxes += box.mrin == cousins ? 1 : 0;
  EXPECT_EQ(spouse_boxes, 2);
  EXPECT_TRUE(has_caption(p.pages[0], "children shown elsewhere on this page"));
}

TEST(DescendantsLayoutTest, AMarriageShowsItsChildrenWhereItIsReachedFirstGoingDown) {
  // Xena (the root's second child) married her nephew Yves, the first child's son: drawn
  // depth first, their marriage comes up under Yves (generation 3) before Xena (generation 2).
  // Shown under Xena, their grandchild still falls within four generations.
  Tree t;
  int root = t.person("Root");
  int a = t.person("Abel"), xena = t.person("Xena", "F");
  t.b.marry(root, 0, {a, xena});
  int yves = t.person("Yves");
  t.b.marry(a, 0, {yves});
  int kid = t.person("Kid"), grandkid = t.person("Grandkid");
  int m = t.b.marry(yves, xena, {kid});
  t.b.marry(kid, 0, {grandkid});
  ASSERT_TRUE(check_data_set(t.d).empty());
  Picture p = t.layout(root, 4);
  expect_sound_picture(t.d, p);
  std::map<int, int> people = count_boxes(p, BoxKind::kPerson);
  EXPECT_EQ(people[kid], 1);
  EXPECT_EQ(people[grandkid], 1);
  for (const Connector& line : p.pages[0].lines) {
    if (line.mrin != m) continue;
    // The line to Kid hangs from the spouse box beside Xena, not the one beside Yves.
    const Box& spouse = p.pages[0].boxes[static_cast<size_t>(line.from)];
    EXPECT_EQ(spouse.rin, yves);
  }
}

TEST(DescendantsLayoutTest, ALoopInDamagedDataStops) {
  // A is recorded as his own grandson: A's child C is A's father.
  Tree t;
  int a = t.person("Alf"), b = t.person("Bea", "F"), c = t.person("Cai"), d = t.person("Dee", "F");
  t.b.marry(a, b, {c});
  t.b.marry(c, d, {a});
  Picture p = t.layout(a);
  expect_sound_picture(t.d, p);
  std::map<int, int> people = count_boxes(p, BoxKind::kPerson);
  EXPECT_EQ(people[a], 2);  // the root, and again as C's child, whose marriage is not repeated
  EXPECT_EQ(people[c], 1);
  EXPECT_TRUE(has_caption(p.pages[0], "children shown elsewhere on this page"));
}

TEST(DescendantsLayoutTest, DeletedAndMissingChildrenAreLeftOut) {
  Tree t;
  int p = t.person("Pat");
  int gone = t.person("Gone");
  int kept = t.person("Kept");
  int m = t.b.marry(p, 0, {gone, kept});
  IND ind = t.d.ind.at(gone);
  ind.NAME = kDeletedName;
  t.d.ind.put(gone, ind);
  MAR mar = t.d.mar.at(m);
  mar.CHILD[2] = 30000;  // beyond the file
  t.d.mar.put(m, mar);
  Picture pic = t.layout(p);
  std::map<int, int> people = count_boxes(pic, BoxKind::kPerson);
  EXPECT_EQ(people.size(), 2u);
  EXPECT_EQ(people.count(kept), 1u);
}

TEST(DescendantsLayoutTest, ATreeTooLargeForThePaperIsCutIntoNumberedPages) {
  // Ten children, each with ten children, each with three: 10 + 100 + 300 descendants.
  Tree t;
  int root = t.person("Root");
  std::vector<int> gen1;
  for (int i = 0; i < 10; ++i) gen1.push_back(t.person("A" + std::to_string(i)));
  t.b.marry_with(root, 0, gen1[0], 10);
  for (int a : gen1) {
    int first = t.person("B");
    for (int i = 1; i < 10; ++i) t.person("B");
    t.b.marry_with(a, 0, first, 10);
    for (int b = first; b < first + 10; ++b) {
      int c = t.person("C");
      t.person("C");
      t.person("C");
      t.b.marry_with(b, 0, c, 3);
    }
  }
  ASSERT_TRUE(check_data_set(t.d).empty());
  Picture p = t.layout(root);
  ASSERT_GT(p.pages.size(), 4u);
  expect_sound_picture(t.d, p);
  // Every individual is drawn once, in full size.
  std::map<int, int> people = count_boxes(p, BoxKind::kPerson);
  EXPECT_EQ(people.size(), 411u);
  for (auto [rin, n] : people) EXPECT_EQ(n, 1) << rin;
  for (const Page& page : p.pages) {
    for (const Box& box : page.boxes) EXPECT_DOUBLE_EQ(box.r.w, p.pages[0].boxes[0].r.w);
  }
  // Pages are numbered, and each "continued on page N" names a page holding a child of it.
  const std::string last =
      "page " + std::to_string(p.pages.size()) + " of " + std::to_string(p.pages.size());
  EXPECT_TRUE(has_caption(p.pages.back(), last));
  int continued = 0;
  for (const Page& page : p.pages) {
    for (const std::string& text : testing::captions_of(page)) {
      if (text.rfind("continued on page ", 0) != 0) continue;
      ++continued;
      size_t n = std::stoul(text.substr(18));
      ASSERT_GE(n, 1u);
      ASSERT_LE(n, p.pages.size());
      bool has_parents_marker = false;
      for (const std::string& other : testing::captions_of(p.pages[n - 1])) {
        if (other.rfind("parents on page ", 0) == 0) has_parents_marker = true;
      }
      EXPECT_TRUE(has_parents_marker) << text;
    }
  }
  EXPECT_GT(continued, 0);
  // No line runs through a "continued on" note.
  for (const Page& page : p.pages) {
    for (const Caption& c : page.captions) {
      if (c.text.rfind("continued on", 0) != 0) continue;
      const double w = estimated_text_width(c.text, c.size);
      const double x0 = c.align == Align::kCentre ? c.x - w / 2 : c.x;
      const Rect r{x0, c.y, w, c.size * 1.2};
      for (const Connector& line : page.lines) {
        for (size_t i = 1; i < line.points.size(); ++i) {
          const Point a = line.points[i - 1], b = line.points[i];
          const Rect seg{std::min(a.x, b.x) - 0.1, std::min(a.y, b.y) - 0.1,
                         std::abs(a.x - b.x) + 0.2, std::abs(a.y - b.y) + 0.2};
          EXPECT_FALSE(overlaps(r, seg)) << c.text;
        }
      }
    }
  }
  // The root is on page 1, and a page comes after the page of the parents it continues.
  EXPECT_EQ(p.pages[0].boxes.empty() ? 0 : p.pages[0].boxes[0].rin, root);
  int parents_markers = 0;
  for (size_t k = 0; k < p.pages.size(); ++k) {
    for (const std::string& text : testing::captions_of(p.pages[k])) {
      if (text.rfind("parents on page ", 0) != 0) continue;
      ++parents_markers;
      EXPECT_LT(std::stoul(text.substr(16)), k + 1) << "page " << k + 1 << ": " << text;
    }
  }
  EXPECT_GT(parents_markers, 0);
  // A spouse is on the page of the descendant it married.
  for (const Page& page : p.pages) {
    for (const Box& box : page.boxes) {
      if (box.kind != BoxKind::kSpouse && box.kind != BoxKind::kEmpty) continue;
      bool with_partner = false;
      for (const Box& other : page.boxes) {
        with_partner =
            with_partner || (other.kind == BoxKind::kPerson && other.r.y == box.r.y &&
                             other.r.right() <= box.r.x && box.r.x - other.r.right() < 300);
      }
      EXPECT_TRUE(with_partner) << box.rin;
    }
  }
  // As a poster the tree of one child is one page.
  Picture poster = t.layout(gen1[0], 0, PaperSize::kPoster);
  ASSERT_EQ(poster.pages.size(), 1u);
  expect_sound_picture(t.d, poster);
  EXPECT_EQ(count_boxes(poster, BoxKind::kPerson).size(), 41u);
}

TEST(DescendantsLayoutTest, APosterNoPlotterTakesFallsBackToPages) {
  // Eight marriages of twenty children each: 160 families side by side, over 5 m wide.
  Tree t;
  int root = t.person("Root");
  for (int m = 0; m < 8; ++m) {
    int wife = t.person("Wife" + std::to_string(m), "F");
    int first = t.person("K");
    for (int i = 1; i < 20; ++i) t.person("K");
    t.b.marry_with(root, wife, first, 20);
  }
  ASSERT_TRUE(check_data_set(t.d).empty());
  Picture p = t.layout(root, 0, PaperSize::kPoster);
  ASSERT_GT(p.pages.size(), 1u);
  for (const Page& page : p.pages) {
    EXPECT_NEAR(page.width, 595.28, 0.01);
    EXPECT_NEAR(page.height, 841.89, 0.01);
  }
  EXPECT_NE(p.note.find("more than a plotter prints (5.0 m): it is drawn on A4 pages."),
            std::string::npos)
      << p.note;
  expect_sound_picture(t.d, p);
  EXPECT_EQ(count_boxes(p, BoxKind::kPerson).size(), 161u);
  // A poster that fits is drawn as asked, without a note.
  Tree small;
  Picture one = small.layout(small.person("Solo"), 0, PaperSize::kPoster);
  EXPECT_EQ(one.pages.size(), 1u);
  EXPECT_EQ(one.note, "");
}

}  // namespace
}  // namespace kledg
