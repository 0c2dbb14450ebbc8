// The drawn family group laid out without drawing: the couple, both pairs of parents, the
// children in rows reached from the couple's line; missing parents as empty boxes; the
// marriage chosen; twenty children on every paper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/layouts.h"
#include "pictures/picture_checks.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::expect_sound_picture;
using testing::has_caption;
using testing::rins_on;

// Harry HALL has both parents and two marriages: first Wendy WEST, with both her parents and three
// children, then Nora NASH, with neither parents nor children.
struct Families {
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  // Members are initialized in this order, each using the one before. The builder exists before
  // make_new has run, so nobody may be added through it until the constructor body has done that.
  testing::FamilyBuilder b{d};
  int hf, hm, wf, wm, husband, wife, second_wife, m, m2;
  std::vector<int> children;
  Families() {
    d.make_new();
    hf = b.person("HALL", "Hugh", "M");
    hm = b.person("HALL", "Hilda", "F");
    husband = b.person("HALL", "Harry", "M", "02 Feb 1850");
    wf = b.person("WEST", "Walter", "M");
    wm = b.person("WEST", "Wilma", "F");
    wife = b.person("WEST", "Wendy", "F");
    second_wife = b.person("NASH", "Nora", "F");
    b.marry(hf, hm, {husband});
    b.marry(wf, wm, {wife});
    for (int i = 0; i < 3; ++i)
      children.push_back(b.person("HALL", "Kid" + std::to_string(i), "F"));
    // The order of these two calls matters: the tests ask for Wendy as Harry's marriage 1 and Nora
    // as his marriage 2.
    m = b.marry(husband, wife, {children[0], children[1], children[2]});
    m2 = b.marry(husband, second_wife, {});
    // Gives the first child a spouse, whose name must then end that child's box.
    int grandchild_spouse = b.person("YOUNG", "Yann", "M");
    b.marry(grandchild_spouse, children[0], {});
    // A copy of the record, which has no effect until put stores it. ANNIV is worked out from
    // MARDATE, so the two change together.
    MAR mar = d.mar.at(m);
    mar.MARDATE = "10 Jun 1875";
    mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
    d.mar.put(m, mar);
    std::vector<std::string> problems = check_data_set(d);
    // The message after the macro is evaluated only on failure, so problems[0] is not touched when
    // the list is empty.
    EXPECT_TRUE(problems.empty()) << problems[0];
  }
  // The marriage is counted from 1 among those of the given individual; it is not a marriage
  // record number such as m. The status is returned unchecked so that tests can also expect a
  // refusal.
  Status layout(int rin, int marriage, Picture* p, PaperSize paper = PaperSize::kA4,
                bool landscape = false) {
    ChartOptions o;
    o.kind = ChartKind::kFamily;
    o.rin = rin;
    o.marriage = marriage;
    o.paper = paper;
    o.landscape = landscape;
    return layout_family(d, o, p);
  }
};

TEST(FamilyLayoutTest, CoupleParentsAndChildren) {
  Families f;
  Picture p;
  ASSERT_OK(f.layout(f.wife, 1, &p));  // from the wife's side: the same family
  ASSERT_EQ(p.pages.size(), 1u);
  const Page& page = p.pages[0];
  expect_sound_picture(f.d, p);
  // The order is part of what is tested: the couple, his parents, her parents, then the children.
  // The indexes below rely on it, box 6 being the first child after 2 + 4 others.
  EXPECT_EQ(rins_on(page), (std::vector<int>{f.husband, f.wife, f.hf, f.hm, f.wf, f.wm,
                                             f.children[0], f.children[1], f.children[2]}));
  // One line from each pair of parents and one to each of the three children: 2 + 3 = 5.
  EXPECT_EQ(testing::expect_lines_join(f.d, page, "family"), 5);
  EXPECT_TRUE(has_caption(page, "m. 10 Jun 1875"));
  EXPECT_TRUE(has_caption(page, "Family group of Harry HALL and Wendy WEST"));
  // Husband on the left under his parents; children below the couple; first spouse shown.
  EXPECT_LT(page.boxes[0].r.x, page.boxes[1].r.x);
  EXPECT_GT(page.boxes[6].r.y, page.boxes[0].r.bottom());
  EXPECT_EQ(page.boxes[6].lines.back(), "m. Yann YOUNG");
}

TEST(FamilyLayoutTest, MissingParentsAndSpouseAreEmptyBoxes) {
  Families f;
  Picture p;
  ASSERT_OK(f.layout(f.husband, 2, &p));  // Nora: no parents, no children
  const Page& page = p.pages[0];
  expect_sound_picture(f.d, p);
  EXPECT_EQ(rins_on(page), (std::vector<int>{f.husband, f.second_wife, f.hf, f.hm}));
  int empty = 0;
  for (const Box& b : page.boxes) empty += b.kind == BoxKind::kEmpty ? 1 : 0;
  // Both belong to Nora's missing parents; the absent children get no boxes.
  EXPECT_EQ(empty, 2);
}

TEST(FamilyLayoutTest, AnIndividualWithoutMarriageStandsAlone) {
  Families f;
  const int single = f.b.person("SOLO", "Sam", "M");
  Picture p;
  // Marriage 1 is accepted even for someone who has none, whereas 2 is refused.
  ASSERT_OK(f.layout(single, 1, &p));
  EXPECT_EQ(rins_on(p.pages[0]), std::vector<int>{single});
  Status s = f.layout(single, 2, &p);
  EXPECT_EQ(s.message(), "RIN " + std::to_string(single) + " has no marriage 2");
  s = f.layout(f.husband, 3, &p);
  EXPECT_TRUE(s.is_not_found());
}

TEST(FamilyLayoutTest, TwentyChildrenFitEveryPaper) {
  Families f;
  const int dad = f.b.person("MANY", "Max", "M");
  const int first = f.b.person("MANY", "Child", "F");
  // Nineteen more after the first make twenty. Nothing else may be added in between, since
  // marry_with gets only the first number and a count, and the check below expects one unbroken
  // range.
  for (int i = 1; i < 20; ++i) f.b.person("MANY", "Child", i % 2 ? "M" : "F");
  f.b.marry_with(dad, 0, first, 20);
  for (PaperSize paper : {PaperSize::kA4, PaperSize::kLetter, PaperSize::kPoster}) {
    for (bool landscape : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(paper)) + (landscape ? " landscape" : ""));
      Picture p;
      ASSERT_OK(f.layout(dad, 1, &p, paper, landscape));
      expect_sound_picture(f.d, p);
      // Counted over all pages, so the children may run on to further ones.
      int shown = 0;
      for (const Page& page : p.pages) {
        for (const Box& b : page.boxes) shown += b.rin >= first && b.rin < first + 20 ? 1 : 0;
      }
      EXPECT_EQ(shown, 20);
    }
  }
}

TEST(FamilyLayoutTest, TheMarriageLabelStaysBetweenTheCoupleAndIsWhole) {
  Families f;
  MAR mar = f.d.mar.at(f.m);
  // The run of spaces is deliberate input: the label must show the date with a single space.
  mar.MARDATE = "ABT    1875";
  mar.MARPLACE = static_cast<int16_t>(new_place(f.d.pla, "St James's Palace, Westminster"));
  mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
  f.d.mar.put(f.m, mar);
  const std::string label = "m. ABT 1875, St James's Palace, Westminster";
  for (PaperSize paper : {PaperSize::kA4, PaperSize::kLetter, PaperSize::kPoster}) {
    for (bool landscape : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(paper)) + (landscape ? " landscape" : ""));
      Picture p;
      ASSERT_OK(f.layout(f.husband, 1, &p, paper, landscape));
      const Page& page = p.pages[0];
      // The couple are the first two boxes; the label is what stands above the line between.
      const Rect husband = page.boxes[0].r;
      // Half the height of the husband's box, where the line between the couple runs.
      const double link_y = husband.y + husband.h / 2;
      std::string joined;
      for (const Caption& c : page.captions) {
        // Keeps only captions that start between the top of the husband's box, with 1 unit of
        // tolerance, and the line; the page title and the like are passed over.
        if (c.y < husband.y - 1 || c.y > link_y) continue;
        // A label broken over several captions is put together again with single spaces, so they
        // must come in reading order.
        joined += (joined.empty() ? "" : " ") + c.text;
        const double w = estimated_text_width(c.text, c.size);
        // c.x is the middle of the text and c.y its top, so a caption 60 wide at x 100 starts at
        // 70. A line takes 1.2 times the type size: 6 units at size 5.
        const Rect r{c.x - w / 2, c.y, w, c.size * 1.2};
        EXPECT_GE(c.size, 5);
        EXPECT_LE(r.bottom(), link_y) << c.text;
        for (const Box& b : page.boxes) EXPECT_FALSE(overlaps(r, b.r)) << c.text;
      }
      // Fails if a word was cut, and also if no caption was found in the band, as joined is then
      // empty.
      EXPECT_EQ(joined, label);
    }
  }
}

}  // namespace
}  // namespace kledg
