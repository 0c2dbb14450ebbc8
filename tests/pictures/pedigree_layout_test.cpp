// The drawn pedigree laid out without drawing: boxes by ahnentafel position, lines from each
// parent to the child, the generation limit, empty boxes for missing parents, the continuation
// charts numbered in the order they are found, and a loop in damaged data that stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/layouts.h"
#include "pictures/person_lines.h"
#include "pictures/picture_checks.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::expect_sound_picture;
using testing::has_caption;
using testing::rins_on;

// Subject with all eight great-grandparents; the first of them has a father too.
struct Ancestry {
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  testing::FamilyBuilder b{d};
  std::vector<int> at = std::vector<int>(17, 0);  // by position 1-16 (16: father of 8)
  Ancestry() {
    d.make_new();
    for (int k = 1; k <= 16; ++k) {
      at[k] = b.person("POS" + std::to_string(k), "Person", k % 2 == 0 || k == 1 ? "M" : "F",
                       "0" + std::to_string(k % 9 + 1) + " Mar 18" + std::to_string(10 + k));
    }
    for (int k = 1; k <= 7; ++k) b.marry(at[2 * k], at[2 * k + 1], {at[k]});
    b.marry(at[16], 0, {at[8]});
    EXPECT_TRUE(check_data_set(d).empty());
  }
  Picture layout(int generations) {
    ChartOptions o;
    o.rin = at[1];
    o.generations = generations;
    Picture p;
    EXPECT_OK(layout_pedigree(d, o, &p));
    return p;
  }
};

TEST(PedigreeLayoutTest, FourGenerationsContinueEveryGreatGrandparent) {
  Ancestry a;
  Picture p = a.layout(4);
  expect_sound_picture(a.d, p);
  // Chart 1 and one chart for each of positions 8-15, numbered 2-9 in position order.
  ASSERT_EQ(p.pages.size(), 9u);
  const Page& first = p.pages[0];
  EXPECT_EQ(first.boxes.size(), 15u);
  EXPECT_EQ(testing::expect_lines_join(a.d, first, "chart 1"), 14);
  for (int k = 8; k <= 15; ++k) {
    EXPECT_TRUE(has_caption(first, "continued on chart " + std::to_string(k - 6))) << k;
    const Page& next = p.pages[static_cast<size_t>(k - 7)];
    EXPECT_TRUE(has_caption(next, "Chart " + std::to_string(k - 6)));
    EXPECT_TRUE(has_caption(next, "No. 1 on this chart is the same person as No. " +
                                      std::to_string(k) + " on chart 1"));
    EXPECT_EQ(next.boxes[0].rin, a.at[k]);
  }
  // Position 8's chart shows his father; the others' parents are empty boxes.
  EXPECT_EQ(rins_on(p.pages[1]), (std::vector<int>{a.at[8], a.at[16]}));
  EXPECT_EQ(p.pages[2].boxes.size(), 3u);
  EXPECT_EQ(rins_on(p.pages[2]), (std::vector<int>{a.at[9]}));
}

TEST(PedigreeLayoutTest, GenerationsLimitTheBoxes) {
  Ancestry a;
  struct Case {
    int generations;
    size_t boxes_on_chart_1;
    size_t charts;
  };
  // With 5 and 6 generations the empty positions are drawn only above someone recorded: in
  // the sixth generation only the parents of position 16. Every ancestor of the last generation
  // goes on, so with 2 generations each of the 15 ancestors gets a chart of its own.
  for (const Case& c :
       {Case{2, 3, 16}, Case{3, 7, 6}, Case{4, 15, 9}, Case{5, 31, 2}, Case{6, 31 + 2, 1}}) {
    SCOPED_TRACE(c.generations);
    Picture p = a.layout(c.generations);
    expect_sound_picture(a.d, p);
    EXPECT_EQ(p.pages[0].boxes.size(), c.boxes_on_chart_1);
    EXPECT_EQ(p.pages.size(), c.charts);
  }
}

TEST(PedigreeLayoutTest, MissingParentsAreEmptyBoxesAndNothingIsContinued) {
  Ancestry a;
  ChartOptions o;
  o.rin = a.at[16];  // nobody's child
  Picture p;
  ASSERT_OK(layout_pedigree(a.d, o, &p));
  ASSERT_EQ(p.pages.size(), 1u);
  ASSERT_EQ(p.pages[0].boxes.size(), 3u);
  EXPECT_EQ(p.pages[0].boxes[1].kind, BoxKind::kEmpty);
  EXPECT_EQ(p.pages[0].boxes[2].kind, BoxKind::kEmpty);
  EXPECT_EQ(rins_on(p.pages[0]), std::vector<int>{a.at[16]});
  expect_sound_picture(a.d, p);
}

TEST(PedigreeLayoutTest, ALoopInDamagedDataStopsAtTheChartLimit) {
  // Each is recorded as the other's father.
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  d.make_new();
  testing::FamilyBuilder b(d);
  int x = b.person("LOOP", "Xavier", "M");
  int y = b.person("LOOP", "Yves", "M");
  b.marry(x, 0, {y});
  b.marry(y, 0, {x});
  ChartOptions o;
  o.rin = x;
  Picture p;
  ASSERT_OK(layout_pedigree(d, o, &p));
  EXPECT_EQ(p.pages.size(), static_cast<size_t>(kMaxPedigreeCharts));
  EXPECT_FALSE(has_caption(p.pages.back(), "continued on chart 101"));
}

TEST(PedigreeLayoutTest, EveryPaperHoldsSixGenerationsApart) {
  Ancestry a;
  for (PaperSize paper : {PaperSize::kA4, PaperSize::kLetter, PaperSize::kPoster}) {
    for (bool landscape : {false, true}) {
      ChartOptions o;
      o.rin = a.at[1];
      o.generations = 6;
      o.paper = paper;
      o.landscape = landscape;
      Picture p;
      ASSERT_OK(layout_pedigree(a.d, o, &p));
      SCOPED_TRACE(std::to_string(static_cast<int>(paper)) + (landscape ? " landscape" : ""));
      expect_sound_picture(a.d, p);
    }
  }
}

TEST(PedigreeLayoutTest, AnUnknownRinIsRefused) {
  Ancestry a;
  ChartOptions o;
  o.rin = 999;
  Picture p;
  Status s = layout_pedigree(a.d, o, &p);
  EXPECT_TRUE(s.is_not_found());
  EXPECT_EQ(s.message(), "there is no individual with RIN 999");
}

// Long names are never cut: the type gets smaller, down to a readable size, and a name takes a
// second line where the box is still too narrow; the lines fit the box's height.
TEST(PedigreeLayoutTest, LongNamesAreShownWholeInSmallerTypeOrOnTwoLines) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder b(d);
  std::vector<int> at(64, 0);
  for (int k = 1; k < 64; ++k) {
    at[static_cast<size_t>(k)] = b.person(k % 3 == 0 ? "SAXE-COBURG" : "HANOVER",
                                          k % 2 ? "Augusta Sophia" : "Edward Augustus",
                                          k % 2 == 0 || k == 1 ? "M" : "F", "12 Mar 1820");
  }
  for (int k = 1; k < 32; ++k) {
    b.marry(at[static_cast<size_t>(2 * k)], at[static_cast<size_t>(2 * k + 1)],
            {at[static_cast<size_t>(k)]});
  }
  for (int generations : {4, 6}) {
    for (bool landscape : {false, true}) {
      SCOPED_TRACE(std::to_string(generations) + (landscape ? " landscape" : ""));
      ChartOptions o;
      o.rin = at[1];
      o.generations = generations;
      o.landscape = landscape;
      Picture p;
      ASSERT_OK(layout_pedigree(d, o, &p));
      expect_sound_picture(d, p);
      int two_lines = 0;
      for (const Box& box : p.pages[0].boxes) {
        if (box.kind != BoxKind::kPerson) continue;
        EXPECT_GE(box.text_size, kMinBoxTextSize);
        // Only a generation too crowded for two lines at the smallest type may cut a name.
        if (box_height(2, kMinBoxTextSize) > box.r.h + 0.01) continue;
        std::string name;
        for (int i = 0; i < box.name_lines; ++i) {
          const std::string& line = box.lines[static_cast<size_t>(i)];
          EXPECT_LE(estimated_text_width(line, box.text_size, true), box.r.w - 2 * kBoxPadding)
              << line;
          name += (name.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(name, person_name(d, box.rin));
        two_lines += box.name_lines == 2 ? 1 : 0;
        // Every name line is within the box's height.
        EXPECT_LE(box_height(box.name_lines, box.text_size), box.r.h + 0.01) << name;
      }
      if (generations == 6) {
        EXPECT_GT(two_lines, 0);
      }
    }
  }
}

}  // namespace
}  // namespace kledg
