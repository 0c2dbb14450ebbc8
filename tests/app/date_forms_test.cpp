// Dates typed in the editors in everyday forms and imported from a file of mixed GEDCOM date
// forms: every report and screen that reads a year, day or month reads the right one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "reports/report_test_util.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::screen_line;
using testing::TempDir;

// John 1870 - ABT 1930 and Mary 1872 - BET 1940 AND 1945, married 6 JUN 1893, three children
// with a month-year, a year and a qualified full date.
constexpr const char* kMixedFile =
    "0 HEAD\n1 CHAR ASCII\n1 GEDC\n2 VERS 5.5\n"
    "0 @I1@ INDI\n1 NAME John /ASHWORTH/\n1 SEX M\n1 BIRT\n2 DATE 3 FEB 1870\n"
    "1 DEAT\n2 DATE ABT 1930\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Mary /DALE/\n1 SEX F\n1 BIRT\n2 DATE @#DJULIAN@ 24 APR 1872\n"
    "1 DEAT\n2 DATE BET 1940 AND 1945\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Ann /ASHWORTH/\n1 SEX F\n1 BIRT\n2 DATE MAR 1895\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Tom /ASHWORTH/\n1 SEX M\n1 BIRT\n2 DATE 1897\n1 FAMC @F1@\n"
    "0 @I5@ INDI\n1 NAME Joe /ASHWORTH/\n1 SEX M\n1 BIRT\n2 DATE ABT 15 JAN 1899\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n1 CHIL @I5@\n"
    "1 MARR\n2 DATE 6 JUN 1893\n0 TRLR\n";

// Adam HOLT 3 feb 1850 - mar 1920 and Beth KNOTT 1852 - abt 1930, typed in the editors, married
// 6 jun 1873.
constexpr const char* kTyping =
    "{Enter}MHOLT{Enter}Adam{Enter}{Enter}3 feb 1850{Enter}{Enter}{Enter}{Enter}mar 1920{Enter}"
    "{Esc}{Down}{Enter}KNOTT{Enter}Beth{Enter}{Enter}1852{Enter}{Enter}{Enter}{Enter}abt 1930"
    "{Enter}{Esc}{Alt-M}6 jun 1873{Esc}";

class DateFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(run_kledg(dir.path(), kTyping).status, 0);
    testing::write_file(dir.path() + "mixed.ged", kMixedFile);
    std::string out, err;
    ASSERT_EQ(run_kledg_args({"-C", dir.path(), "import", dir.path() + "mixed.ged"}, &out, &err), 0)
        << err;
  }
  // Runs a key script and returns the report file it wrote.
  std::string report(const std::string& keys, const std::string& file) {
    EXPECT_EQ(run_kledg(dir.path(), keys).status, 0);
    return testing::read_file(dir.path() + file);
  }
  static bool has_line(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
  }

  TempDir dir;
  testing::ScopedEnv now{"KLEDG_NOW", testing::kTestNow};
};

TEST_F(DateFormsTest, StatisticsCountEveryLifeAndMarriage) {
  std::string r =
      report("{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F3}{Enter}", "statist.rpt");
  // Adam 70, Beth 78, John 60, Mary 68 years; married at 23 and 21, twice.
  EXPECT_TRUE(has_line(r, "Number of individuals with both birth and death dates:    4")) << r;
  EXPECT_TRUE(has_line(r, "TOTAL Average Life Span:    69")) << r;
  EXPECT_TRUE(has_line(r, "Male Average Life Span:    65")) << r;
  EXPECT_TRUE(has_line(r, "Female Average Life Span:    73")) << r;
  EXPECT_TRUE(has_line(r, "Average age at marriage:   22")) << r;
}

TEST_F(DateFormsTest, BirthdayAndAnniversaryListsHoldEveryFullDate) {
  std::string b = report("{F6}{Down}{Down}{Enter}{Down}y{F3}{Enter}", "birthday.rpt");
  for (const char* line : {"   1 Adam HOLT                          03 Feb",
                           "   3 John ASHWORTH                      03 Feb",
                           "   4 Mary DALE                          24 Apr",
                           "   7 Joe ASHWORTH                       15 Jan"}) {
    EXPECT_TRUE(has_line(b, line)) << line << "\n" << b;
  }
  for (const char* name : {"Beth KNOTT", "Ann ASHWORTH", "Tom ASHWORTH"}) {
    EXPECT_FALSE(has_line(b, name)) << name << " has no day to list";
  }
  std::string a = report("{F6}{Down}{Down}{Down}{Down}{Enter}y{F3}{Enter}", "annivers.rpt");
  // The years married read from the dates, as of 21 Dec 1994.
  EXPECT_TRUE(
      has_line(a, "1 Adam HOLT                     2 Beth KNOTT                 06 Jun D121"))
      << a;
  EXPECT_TRUE(
      has_line(a, "3 John ASHWORTH                 4 Mary DALE                  06 Jun D101"))
      << a;
}

TEST_F(DateFormsTest, NameSearchAndFamilyTreeShowTheBirthYears) {
  struct Look {
    const char* name;
    const char* year;
  };
  auto r = run_kledg(dir.path(), "NASH");
  auto h = run_kledg(dir.path(), "NHOL");
  auto k = run_kledg(dir.path(), "NKNO");
  const std::string screens = r.screen + h.screen + k.screen;
  for (Look l :
       {Look{"Adam HOLT", "1850"}, Look{"Beth KNOTT", "1852"}, Look{"John ASHWORTH", "1870"},
        Look{"Ann ASHWORTH", "1895"}, Look{"Tom ASHWORTH", "1897"}, Look{"Joe ASHWORTH", "1899"}}) {
    size_t at = screens.find(l.name);
    ASSERT_NE(at, std::string::npos) << l.name << "\n" << screens;
    std::string line = screens.substr(at, screens.find('\n', at) - at);
    EXPECT_NE(line.find(l.year), std::string::npos) << line;
  }
  EXPECT_NE(run_kledg(dir.path(), "T").screen.find("Adam HOLT [1850]"), std::string::npos);
}

TEST_F(DateFormsTest, TimeLineMarksBirthAndDeathInTheirYears) {
  std::string r = report(
      "{F5}{Down}{Down}{Down}{Down}{Down}{Enter}{Ins}HOLT{Enter}{Ins}DALE{Enter}"
      "{F3}{F3}{Enter}",
      "timeline.rpt");
  std::vector<std::string> lines;
  for (size_t at = 0; at < r.size(); at = r.find('\n', at) + 1) {
    lines.push_back(r.substr(at, r.find('\n', at) - at));
    if (r.find('\n', at) == std::string::npos) break;
  }
  // The scale: one column for five years, a label every fifty.
  std::string scale, adam, mary;
  for (const std::string& l : lines) {
    if (l.find("1850      1900") != std::string::npos) scale = l;
    if (l.find("Adam HOLT") != std::string::npos) adam = l;
    if (l.find("Mary DALE") != std::string::npos) mary = l;
  }
  ASSERT_FALSE(scale.empty()) << r;
  // One column for five years: a mark stands within two columns of its year's place on the
  // scale (a year read wrongly would put it centuries away, or leave it out).
  const int y1850 = static_cast<int>(scale.find("1850"));
  const size_t from = scale.find_first_of("0123456789");
  auto near = [&](const std::string& line, char mark, int year) {
    int at = static_cast<int>(line.find(mark, from));
    int want = y1850 + (year - 1850) / 5;
    EXPECT_LE(std::abs(at - want), 2) << mark << " " << year << "\n" << scale << "\n" << line;
  };
  near(adam, 'B', 1850);
  near(adam, 'M', 1873);
  near(adam, 'D', 1920);
  near(mary, 'B', 1872);
  near(mary, 'M', 1893);
  near(mary, 'D', 1940);
}

}  // namespace
}  // namespace kledg
