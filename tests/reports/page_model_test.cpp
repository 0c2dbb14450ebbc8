// The page model: headers, detail blocks that never break, blank filling, footers and page
// numbers.

#include "reports/page_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kledg {
namespace {

struct Lines : LineSink {
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Two header lines and one footer line naming the page.
PageLayout layout(int body) {
  return {body,
          [](int page) {
            return std::vector<std::string>{"H" + std::to_string(page), "h"};
          },
          [](int page) { return std::vector<std::string>{"F" + std::to_string(page)}; }};
}

using V = std::vector<std::string>;

TEST(PageModelTest, PagesAreHeaderBodyAndFooter) {
  Lines out;
  PageModel pages(out, layout(3));
  EXPECT_EQ(pages.page(), 0);
  for (int i = 1; i <= 7; ++i) pages.detail("d" + std::to_string(i));
  pages.finish();
  pages.finish();
  EXPECT_EQ(out.lines, (V{"H1", "h", "d1", "d2", "d3", "F1",  //
                          "H2", "h", "d4", "d5", "d6", "F2",  //
                          "H3", "h", "d7", "", "", "F3"}));
  EXPECT_EQ(pages.page(), 3);
}

TEST(PageModelTest, ABlockThatDoesNotFitStartsTheNextPage) {
  Lines out;
  PageModel pages(out, layout(4));
  pages.detail(V{"a1", "a2"});
  pages.detail(V{"b1", "b2"});  // exactly fills the body
  pages.detail(V{"c1"});
  pages.detail(V{"d1", "d2", "d3", "d4"});  // 1 + 4 > 4
  pages.finish();
  EXPECT_EQ(out.lines, (V{"H1", "h", "a1", "a2", "b1", "b2", "F1",  //
                          "H2", "h", "c1", "",   "",   "",   "F2",  //
                          "H3", "h", "d1", "d2", "d3", "d4", "F3"}));
}

TEST(PageModelTest, ABlockLongerThanABodyRunsOverAFreshPage) {
  Lines out;
  PageModel pages(out, layout(2));
  pages.detail(V{"a"});
  pages.detail(V{"b1", "b2", "b3"});
  pages.detail(V{"c"});
  pages.finish();
  EXPECT_EQ(out.lines, (V{"H1", "h", "a", "", "F1",           //
                          "H2", "h", "b1", "b2", "b3", "F2",  //
                          "H3", "h", "c", "", "F3"}));
}

// Right after a page starts, a block longer than a body goes on that page: it is not pushed
// on to another one, leaving an empty page behind.
TEST(PageModelTest, AnOversizedBlockRightAfterANewPageStaysOnIt) {
  Lines out;
  PageModel pages(out, layout(2));
  pages.detail(V{"a1", "a2", "a3"});  // the first block, on the first page
  pages.new_page();
  pages.detail(V{"b1", "b2", "b3"});  // right after the report's own new page
  pages.detail(V{"c"});
  pages.finish();
  EXPECT_EQ(out.lines, (V{"H1", "h", "a1", "a2", "a3",        //
                          "H2", "h", "b1", "b2", "b3", "F2",  //
                          "H3", "h", "c", "", "F3"}));
}

TEST(PageModelTest, WithoutBodyLengthOnlyTheFirstHeaderIsWritten) {
  Lines out;
  PageModel pages(out, layout(0));
  for (int i = 1; i <= 5; ++i) pages.detail("d" + std::to_string(i));
  pages.finish();
  EXPECT_EQ(out.lines, (V{"H1", "h", "d1", "d2", "d3", "d4", "d5"}));
}

TEST(PageModelTest, AReportsOwnHeaderCountsAPageWithoutAFooter) {
  Lines out;
  PageModel pages(out, layout(5));
  pages.new_page();
  pages.detail(V{"a1", "a2"});
  pages.new_page();
  EXPECT_EQ(pages.body_lines(), 0);
  pages.detail(V{"b1"});
  pages.finish();
  EXPECT_EQ(out.lines, (V{"H1", "h", "a1", "a2",  //
                          "H2", "h", "b1", "", "", "", "", "F2"}));
  EXPECT_EQ(pages.page(), 2);
}

TEST(PageModelTest, AnEmptyReportHasNoLines) {
  Lines out;
  PageModel pages(out, layout(3));
  pages.finish();
  EXPECT_TRUE(out.lines.empty());
  EXPECT_EQ(pages.page(), 0);
}

TEST(PageModelTest, NoHeaderOrFooterBlocks) {
  Lines out;
  PageModel pages(out, {2, nullptr, nullptr});
  pages.detail(V{"a"});
  pages.detail(V{"b", "c"});
  pages.finish();
  EXPECT_EQ(out.lines, (V{"a", "", "b", "c"}));
}

}  // namespace
}  // namespace kledg
