// The pedigree as SVG text: boxes as SVGs of their own that cut long text, escaped text,
// indented lines moved rather than padded, empty boxes marked, links named by the box's lines.

#include "site/pedigree_svg.h"

#include <gtest/gtest.h>

#include <string>

namespace kledg {
namespace {

std::string link(int rin) {
  return "I" + std::to_string(rin) + ".html";
}

TEST(PedigreeSvgTest, BoxesLinesAndLinks) {
  Page page;
  Box person;
  person.r = Rect{40, 60, 120, 30};
  person.rin = 5;
  person.lines = {"Tom & <Jerry>", "    b. 1850"};
  Box empty;
  empty.r = Rect{200, 20, 120, 30};
  empty.kind = BoxKind::kEmpty;
  page.boxes = {person, empty};
  Connector c;
  c.points = {{200, 35}, {180, 35}, {180, 75}, {160, 75}};
  page.lines = {c};
  const std::string svg = picture_svg(page, "Pedigree of Tom", link);
  // Fitted to the boxes with a little room for their frames.
  EXPECT_NE(svg.find("viewBox=\"38 18 284 74\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("aria-label=\"Pedigree of Tom\""), std::string::npos);
  EXPECT_NE(svg.find("<a href=\"I5.html\" aria-label=\"Tom &amp; &lt;Jerry&gt; b. 1850\">"
                     "<svg x=\"40\" y=\"60\" width=\"120\" height=\"30\">"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"3\" y=\"10.5\" class=\"n\">Tom &amp; &lt;Jerry&gt;</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"11\" y=\"20\">b. 1850</text>"), std::string::npos) << svg;
  // An empty box links nowhere.
  EXPECT_NE(svg.find("<svg x=\"200\" y=\"20\" width=\"120\" height=\"30\"><rect class=\"e\""),
            std::string::npos)
      << svg;
  EXPECT_EQ(svg.find("<a href=\"I0.html\""), std::string::npos);
  EXPECT_NE(svg.find("<polyline points=\"200,35 180,35 180,75 160,75\"/>"), std::string::npos);
}

TEST(PedigreeSvgTest, LinesBeyondTheBoxAreLeftOut) {
  Page page;
  Box b;
  b.r = Rect{0, 0, 100, box_height(2)};
  b.rin = 1;
  b.lines = {"one", "two", "three", "four"};
  page.boxes = {b};
  const std::string svg = picture_svg(page, "x", link);
  EXPECT_NE(svg.find(">two</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find(">three</text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace kledg
