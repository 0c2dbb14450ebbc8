// The ahnentafel: generations and their titles, numbers of ancestors not recorded left out, a
// pedigree collapse listed under both numbers, the 20-generation limit, the full queue, and
// starting RINs that name nobody.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/charts.h"
#include "reports/report_text.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::ChartFamily;
using testing::cols;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

constexpr int kPageLines = 58;  // header 8, body 47, footer 3

std::string pad(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

struct Listed {
  long number;
  int rin;
};

// The person lines of a report, in order: number (columns 12-17) and RIN (20-23).
std::vector<Listed> listed(const std::vector<std::string>& lines) {
  std::vector<Listed> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int in_page = static_cast<int>(i % kPageLines);
    if (in_page < 8 || in_page >= 55) continue;
    // A person line ends its number in column 17 and its RIN in column 23.
    if (!std::isdigit(static_cast<unsigned char>(lines[i][16])) ||
        !std::isdigit(static_cast<unsigned char>(lines[i][22]))) {
      continue;
    }
    out.push_back({std::stol(cols(lines[i], 10, 8)), std::stoi(cols(lines[i], 20, 4))});
  }
  return out;
}

// The generation titles, in order.
std::vector<std::string> titles(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (size_t i = 1; i < lines.size(); ++i) {
    const int in_page = static_cast<int>(i % kPageLines);
    if (in_page < 9 || in_page >= 55) continue;
    if (!std::isdigit(static_cast<unsigned char>(lines[i][16])) &&
        testing::used_width(lines[i]) > 0 && testing::used_width(lines[i - 1]) == 0) {
      out.push_back(lines[i].substr(11, static_cast<size_t>(testing::used_width(lines[i]) - 11)));
    }
  }
  return out;
}

class AhnentafelTest : public ::testing::Test {
 protected:
  void SetUp() override { f_ = testing::build_chart_family(dir_.path()); }
  std::string run(int rin) {
    Session s(dir_.path(), std::to_string(rin) + "{F3}{Enter}{Esc}");
    testing::configure_charts(&s.app->config.dr);
    ANENTAFEL(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    return testing::read_file(dir_.path() + "ahnentaf.rpt");
  }
  void expect_pages(const std::string& bytes, int pages) {
    const int lines = pages * kPageLines;
    ASSERT_EQ(bytes.size(), static_cast<size_t>(lines + 1) * 141);
    EXPECT_EQ(testing::summary_of(bytes).lines, lines);
    EXPECT_EQ(testing::summary_of(bytes).pages, pages);
    std::vector<std::string> report = testing::report_lines(bytes);
    for (int p = 0; p < pages; ++p) {
      const int top = p * kPageLines;
      EXPECT_EQ(cols(report[top], 1, 10),
                "\x1b@\x1bR\x03\x1b"
                "F\x12\x1b"
                "2");
      EXPECT_EQ(cols(report[top + 2], 32, 20), "AHNENTAFEL CHART for");
      EXPECT_EQ(cols(report[top + 4], 56, 17), std::string("Date: ") + testing::kTestDate);
      EXPECT_EQ(cols(report[top + 7], 9, 67), std::string(67, '='));
      EXPECT_EQ(cols(report[top + 55], 9, 67), std::string(67, '-'));
      EXPECT_EQ(cols(report[top + 56], 65, 8),
                "Page " + std::string(p < 9 ? 2 : 1, ' ') + std::to_string(p + 1));
      EXPECT_EQ(report[top + 57].substr(0, 1), "\f");
    }
    for (const std::string& line : report) EXPECT_LE(testing::used_width(line), 75);
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  ChartFamily f_;
  std::string screen_;
  size_t keys_left_ = 0;
};

TEST_F(AhnentafelTest, GenerationsOfThomasWithACollapse) {
  std::string bytes = run(f_.thomas);
  testing::expect_golden("charts/ahnentafel.rpt", bytes);
  testing::expect_golden("charts/ahnentafel_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  expect_pages(bytes, 1);
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(cols(lines[3], 18, 50), centred("Thomas ASHBY", 50));
  EXPECT_EQ(cols(lines[6], 12, 61),
            "Number   RIN   Name                            Sex Birth Date");
  // Generation 1 has no title: two blank lines.
  EXPECT_EQ(testing::used_width(lines[8]) + testing::used_width(lines[9]), 0);
  EXPECT_EQ(cols(lines[10], 12, 62), "     1    " + std::to_string(f_.thomas) + "  " +
                                         pad("Thomas ASHBY", 32) + "  M  04 JUL 1898");
  EXPECT_EQ(titles(lines),
            (std::vector<std::string>{"PARENTS", "GRANDPARENTS", "GREAT GRANDPARENTS",
                                      "2nd GREAT GRANDPARENTS", "3rd GREAT GRANDPARENTS",
                                      "4th GREAT GRANDPARENTS", "5th GREAT GRANDPARENTS"}));
  // Increasing numbers; Roger's wife (33) is not recorded and left out; the sisters' parents
  // come under both numbers (18 and 26, 19 and 27).
  std::vector<long> numbers;
  for (const Listed& l : listed(lines)) numbers.push_back(l.number);
  EXPECT_EQ(numbers, (std::vector<long>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                        13, 14, 15, 16, 17, 18, 19, 26, 27, 32, 64, 128}));
  std::vector<Listed> people = listed(lines);
  EXPECT_EQ(people[17].rin, f_.edward);
  EXPECT_EQ(people[19].rin, f_.edward);
  EXPECT_EQ(people[20].rin, f_.lucy);
  // Helen, christened only: her birth date is blank.
  EXPECT_EQ(cols(lines[14], 12, 62), "     3    " + std::to_string(f_.helen) + "  " +
                                         pad("Helen CARTER", 32) + "  F  " + pad("", 11));
}

TEST_F(AhnentafelTest, TwentyGenerationLimit) {
  std::string bytes = run(f_.chain[0]);
  testing::expect_golden("charts/ahnentafel_limit.rpt", bytes);
  std::vector<std::string> lines = testing::report_lines(bytes);
  // 20 titled generations of a father each (the wives are not recorded), then the message;
  // generation 21 is not listed.
  std::vector<Listed> people = listed(lines);
  ASSERT_EQ(people.size(), 20u);
  EXPECT_EQ(people.back().number, 1L << 19);
  EXPECT_EQ(people.back().rin, f_.chain[19]);
  std::vector<std::string> t = titles(lines);
  ASSERT_EQ(t.size(), 22u);
  EXPECT_EQ(t[18], "17th GREAT GRANDPARENTS");
  EXPECT_EQ(t[19], "------------------------------------------------------");
  EXPECT_EQ(t[20], "The number of generations exceeded the");
  EXPECT_EQ(t[21], "   20 generation limit.");
  expect_pages(bytes, 2);
}

TEST_F(AhnentafelTest, IndividualWithoutParentsIsOneLine) {
  std::string bytes = run(f_.lone);
  expect_pages(bytes, 1);
  std::vector<std::string> lines = testing::report_lines(bytes);
  EXPECT_EQ(listed(lines).size(), 1u);
  EXPECT_EQ(titles(lines).size(), 0u);
  EXPECT_EQ(testing::used_width(lines[11]), 0);
}

TEST_F(AhnentafelTest, StartingRinThatNamesNobodyWritesNothing) {
  for (int rin : {0, f_.deleted, 999}) {
    SCOPED_TRACE(rin);
    Session s(dir_.path(), std::to_string(rin) + "{F3}{Esc}");
    ANENTAFEL(*s.app);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "ahnentaf.rpt"));
    EXPECT_EQ(s.keys_left(), 0u);  // no message waited for a key
  }
}

TEST_F(AhnentafelTest, StopLeavesTheEarlierReport) {
  const std::string earlier = run(f_.lone);
  Session s(dir_.path(), std::to_string(f_.thomas) + "{F3}{!x}{!x}{!x}{!S}{Enter}{Esc}");
  ANENTAFEL(*s.app);
  EXPECT_EQ(testing::read_file(dir_.path() + "ahnentaf.rpt"), earlier);
}

// A mother without a recorded husband: the father's entry holds number 2, so the mother is 3
// and the generation's title still comes before her.
TEST(AhnentafelMissingFatherTest, TitleBeforeTheFirstListedPerson) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  testing::DiskDataSet disk(dir.path());
  testing::FamilyBuilder& b = disk.build();
  int child = b.person("SOLO", "Kit", "F");
  int mother = b.person("SOLO", "Amy", "F");
  b.marry(0, mother, {child});
  disk.save();
  Session s(dir.path(), std::to_string(child) + "{F3}{Enter}{Esc}");
  ANENTAFEL(*s.app);
  std::vector<std::string> lines =
      testing::report_lines(testing::read_file(dir.path() + "ahnentaf.rpt"));
  std::vector<Listed> people = listed(lines);
  ASSERT_EQ(people.size(), 2u);
  EXPECT_EQ(people[1].number, 3);
  EXPECT_EQ(people[1].rin, mother);
  EXPECT_EQ(titles(lines), std::vector<std::string>{"PARENTS"});
  EXPECT_EQ(cols(lines[12], 12, 7), "PARENTS");
  EXPECT_EQ(cols(lines[13], 12, 6), "     3");
}

// Brothers and sisters married for ten generations: every entry has parents, so the queue of
// 1000 fills before generation 10 is complete; the list ends with entry 1000.
TEST(AhnentafelQueueTest, FullQueueEndsTheList) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  testing::DiskDataSet disk(dir.path());
  testing::FamilyBuilder& b = disk.build();
  int subject = b.person("CLOSE", "Kin", "M");
  std::vector<int> children = {subject};
  for (int g = 0; g < 12; ++g) {
    int husband = b.person("CLOSE", "Husband" + std::to_string(g), "M");
    int wife = b.person("CLOSE", "Wife" + std::to_string(g), "F");
    testing::add_children(disk.data(), b.marry(husband, wife), children);
    children = {husband, wife};
  }
  disk.save();
  Session s(dir.path(), std::to_string(subject) + "{F3}{Enter}{Esc}");
  ANENTAFEL(*s.app);
  std::vector<std::string> lines =
      testing::report_lines(testing::read_file(dir.path() + "ahnentaf.rpt"));
  std::vector<Listed> people = listed(lines);
  ASSERT_EQ(people.size(), 1000u);
  EXPECT_EQ(people.front().number, 1);
  EXPECT_EQ(people.back().number, 1000);
  EXPECT_EQ(titles(lines).size(), 9u);  // generations 2-10 have their titles
}

}  // namespace
}  // namespace kledg
