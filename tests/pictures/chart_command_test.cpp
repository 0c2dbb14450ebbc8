// kledg chart on the command line and Draw Chart on the Tools menu, through the real program:
// the files written and the message, and what is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg;
using testing::run_kledg_args;
using testing::TempDir;

class ChartCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::DiskDataSet disk(dir_.path());
    auto& b = disk.build();
    int dad = b.person("SMITH", "John", "M", "ABT    1850");
    int mum = b.person("JONES", "Mary", "F");
    int kid = b.person("SMITH", "Kate", "F");
    b.marry(dad, mum, {kid});
    disk.save();
  }
  int chart(const std::vector<std::string>& args) {
    std::vector<std::string> all{"-C", dir_.path(), "chart"};
    all.insert(all.end(), args.begin(), args.end());
    return run_kledg_args(all, &out_, &err_, dir_.path());
  }
  TempDir dir_;
  std::string out_, err_;
};

TEST_F(ChartCommandTest, WritesTheChartAndSaysSo) {
  ASSERT_EQ(chart({"descendants", "1", "-o", "tree.pdf"}), 0) << err_;
  EXPECT_EQ(out_, "Wrote tree.pdf (1 page).\n");
  EXPECT_EQ(read_file(dir_.path() + "tree.pdf").substr(0, 4), "%PDF");
  // The format follows the file name unless --format says otherwise.
  ASSERT_EQ(chart({"family", "3", "--paper", "letter", "--landscape", "-o", "f.svg"}), 0) << err_;
  EXPECT_NE(read_file(dir_.path() + "f.svg").find("<svg"), std::string::npos);
  ASSERT_EQ(chart({"pedigree", "3", "--generations", "2", "--format", "png", "-o", "p"}), 0);
  EXPECT_EQ(out_, "Wrote p-1.png to p-3.png (3 pages).\n");
  EXPECT_TRUE(std::filesystem::exists(dir_.path() + "p-3.png"));
}

TEST_F(ChartCommandTest, RefusesWhatItCannotDraw) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"tree", "1", "-o", "x.pdf"},
       2,
       "kledg: chart: the kind of chart is pedigree, descendants or family\n"},
      {{"pedigree", "1"}, 2, "kledg: chart: give the file to write with -o FILE\n"},
      {{"pedigree", "1", "--generations", "7", "-o", "x.pdf"},
       2,
       "kledg: chart: generations for this chart: 2 to 6\n"},
      {{"descendants", "1", "--paper", "a3", "-o", "x.pdf"},
       2,
       "kledg: chart: --paper is a4, letter or poster\n"},
      {{"pedigree", "99", "-o", "x.pdf"}, 1, "kledg: chart: there is no individual with RIN 99\n"},
      {{"descendants", "1", "--generations", "0", "-o", "x.pdf"},
       2,
       "kledg: chart: generations for this chart: 1 to 14\n"},
      {{"pedigree", "1", "--generations", "0", "-o", "x.pdf"},
       2,
       "kledg: chart: generations for this chart: 2 to 6\n"},
      {{"family", "3", "--marriage", "2", "-o", "x.pdf"},
       1,
       "kledg: chart: RIN 3 has no marriage 2\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chart(c.args), c.status) << c.message;
    EXPECT_EQ(err_.substr(0, c.message.size()), c.message);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "x.pdf"));
}

TEST_F(ChartCommandTest, TheFileIsWhereTheCommandWasTyped) {
  TempDir typed;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir_.path(), "chart", "family", "1", "-o", "here.svg"}, &out,
                           &err, typed.path()),
            0)
      << err;
  EXPECT_EQ(out, "Wrote here.svg (1 page).\n");
  EXPECT_TRUE(std::filesystem::exists(typed.path() + "here.svg"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "here.svg"));
  // Dates are shown without the blanks that lay them out in the field.
  EXPECT_NE(read_file(typed.path() + "here.svg").find("b. ABT 1850"), std::string::npos);
}

TEST(ChartPosterTest, APosterWiderThanAPlotterPrintsIsDrawnOnPages) {
  TempDir dir;
  {
    testing::DiskDataSet disk(dir.path());
    auto& b = disk.build();
    int root = b.person("WIDE", "Root", "M");
    for (int m = 0; m < 8; ++m) {
      int wife = b.person("WIFE", std::to_string(m), "F");
      int first = b.person("KID", "0", "M");
      for (int i = 1; i < 20; ++i) b.person("KID", std::to_string(i), "M");
      b.marry_with(root, wife, first, 20);
    }
    disk.save();
  }
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "chart", "descendants", "1", "--paper", "poster",
                            "-o", "wide.pdf"},
                           &out, &err, dir.path()),
            0)
      << err;
  EXPECT_EQ(out.rfind("As a poster the chart would be ", 0), 0u) << out;
  EXPECT_NE(
      out.find("more than a plotter prints (5.0 m): it is drawn on A4 pages. Wrote wide.pdf ("),
      std::string::npos)
      << out;
}

TEST_F(ChartCommandTest, DrawChartOnTheToolsMenu) {
  // F8, Draw Chart; descendants of RIN 1, as SVG; F9 draws; the message box names the file.
  testing::RunResult r = run_kledg(dir_.path(), "{F8}{Down}{Enter}D1{Enter}{Enter}SVG{Enter}{F9}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.screen.find("Wrote descendants.svg (1 page)."), std::string::npos) << r.screen;
  EXPECT_NE(read_file(dir_.path() + "descendants.svg").find("Kate SMITH"), std::string::npos);
  // A RIN with nobody is named in the window's message line; nothing is written.
  // Generations 0 is refused in the window as on the command line.
  r = run_kledg(dir_.path(), "{F8}{Down}{Enter}D1{Enter}{Del}{Del}0{Enter}{F9}");
  EXPECT_NE(r.screen.find("Messages: generations for this chart: 1 to 14"), std::string::npos)
      << r.screen;
  r = run_kledg(dir_.path(), "{F8}{Down}{Enter}F77{Enter}{F9}");
  EXPECT_NE(r.screen.find("Messages: there is no individual with RIN 77"), std::string::npos)
      << r.screen;
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "family.pdf"));
}

// The picture in the README is made by the command it shows, on the sample family.
TEST(ReadmeChartTest, TheReadmePictureIsWhatItsCommandDraws) {
  const std::string readme = read_file(std::string(KLEDG_SOURCE_DIR) + "/README.md");
  const std::string command =
      "kledg -C sample chart family 12 --paper poster --dpi 100 -o family.png";
  ASSERT_NE(readme.find("`" + command + "`"), std::string::npos);
  ASSERT_NE(readme.find("](doc/family-chart.png)"), std::string::npos);
  TempDir dir;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "--sample"}, &out, &err), 0) << err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "chart", "family", "12", "--paper", "poster", "--dpi",
                            "100", "-o", "family.png"},
                           &out, &err, dir.path()),
            0)
      << err;
  // Fonts of another version may set the letters a little differently, so the pictures are
  // compared by their header: the same size, the same kind of PNG.
  const std::string drawn = read_file(dir.path() + "family.png");
  const std::string shown = read_file(std::string(KLEDG_SOURCE_DIR) + "/doc/family-chart.png");
  ASSERT_GE(drawn.size(), 33u);
  ASSERT_GE(shown.size(), 33u);
  EXPECT_EQ(drawn.substr(0, 33), shown.substr(0, 33));
}

}  // namespace
}  // namespace kledg
