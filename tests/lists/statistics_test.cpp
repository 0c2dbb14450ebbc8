// The statistics report: its figures on a small family worked out by hand, the rounding of
// averages, blank figures where a divisor is 0, and the page it is printed on.

#include "lists/statistics.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "linking/linking_test_util.h"
#include "lists/life_years.h"
#include "lists/list_fixture.h"
#include "lists/lists.h"
#include "store/numbering.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cols;
using testing::DiskDataSet;
using testing::edit;
using testing::FamilyBuilder;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

TEST(StatisticsRounding, HalfUpAndNothingForNoDivisor) {
  struct Case {
    long num, den;
    std::optional<long> want;
  } cases[] = {
      {35, 2, 18},  // 17.5: the marriage ages 20 and 15
      {7, 2, 4},   {5, 1, 5},   {1, 3, 0},  {2, 3, 1}, {569, 11, 52}, {529, 10, 53},
      {-5, 2, -2},  // -2.5 goes up, to -2
      {-7, 2, -3}, {-8, 3, -3}, {-1, 3, 0}, {0, 4, 0}, {6, -4, -1},   {5, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rounded_quotient(c.num, c.den), c.want) << c.num << " / " << c.den;
  }
}

TEST(StatisticsBuckets, Boundaries) {
  struct Span {
    int span, bucket;
  } spans[] = {{-40, 0}, {0, 0},  {10, 0}, {11, 1}, {20, 1}, {21, 2},
               {50, 4},  {51, 5}, {90, 8}, {91, 9}, {150, 9}};
  for (const Span& s : spans) EXPECT_EQ(span_bucket(s.span), s.bucket) << s.span;
  struct Age {
    int age, column;
  } ages[] = {{-3, 0}, {14, 0}, {15, 1}, {20, 1}, {21, 2}, {25, 2}, {26, 3}, {30, 3},
              {31, 4}, {40, 4}, {41, 5}, {50, 5}, {51, 6}, {60, 6}, {61, 7}, {99, 7}};
  for (const Age& a : ages) EXPECT_EQ(age_column(a.age), a.column) << a.age;
  struct Children {
    int n, column;
  } children[] = {{0, 0}, {1, 1}, {7, 7}, {8, 8}, {12, 8}, {13, 9}, {20, 9}};
  for (const Children& c : children) EXPECT_EQ(children_column(c.n), c.column) << c.n;
}

TEST(StatisticsSlots, CountStopsAtTheFirstEmptySlot) {
  IND ind;
  EXPECT_EQ(marriage_count(ind), 0);
  ind.MRIN = {4, 0, 9, 0, 0, 0, 0, 0};
  EXPECT_EQ(marriage_count(ind), 1);
  ind.MRIN = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(marriage_count(ind), 8);
  MAR mar;
  mar.CHILD.fill(5);
  EXPECT_EQ(child_count(mar), 20);
  mar.CHILD[12] = 0;
  EXPECT_EQ(child_count(mar), 12);
}

TEST(StatisticsYears, FallbacksAndUnknownYears) {
  IND ind;
  ind.BIRTHDATE = "12 MAR 1850";
  ind.CHRDATE = "20 MAR 1851";
  ind.BURDATE = "10 JAN 1900";
  EXPECT_EQ(birth_or_christening_year(ind), 1850);
  EXPECT_EQ(death_or_burial_year(ind), 1900);  // the burial stands in
  ind.BIRTHDATE = "ABT 1850";                  // a year after a word has no year
  EXPECT_EQ(birth_or_christening_year(ind), 1851);
  ind.DEATHDATE = "1900";  // a year alone, in characters 1-4
  ind.BURDATE = "";
  EXPECT_EQ(death_or_burial_year(ind), 0);
  ind.DEATHDATE = "01 JAN 0999";
  EXPECT_EQ(death_or_burial_year(ind), 0);
}

// Lines of the report file, from 1 as the layout counts them.
struct Report {
  std::string bytes;
  std::vector<std::string> lines;
  const std::string& line(int n) const { return lines[static_cast<size_t>(n - 1)]; }
};

class StatisticsTest : public ::testing::Test {
 protected:
  Report run(const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure(&s.app->config.dr);
    STATISTICS(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    Report r;
    r.bytes = testing::read_file(dir_.path() + "statist.rpt");
    r.lines = testing::report_lines(r.bytes);
    return r;
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  std::string screen_;
  size_t keys_left_ = 0;
};

// A figure expected at a line and columns of the report.
struct Figure {
  int line, col, width;
  std::string text;
};

void expect_figures(const Report& r, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    EXPECT_EQ(cols(r.line(f.line), f.col, f.width), f.text)
        << "line " << f.line << " column " << f.col;
  }
}

// The family the figures are worked out for (RINs in the order they are made):
//  1      John SMITH, born 12 MAR 1850, buried 10 JAN 1900 without a death date: span 50;
//         birth and burial places; notes.
//  2-11   ADAMS men born 1800 (Jack, 11, in 1810) with spans 10 11 21 31 51 61 71 81 91 91.
//  12-21  BAKER women with spans -2 20 30 40 41 60 70 80 90 100; Faye (17) is christened
//         only, Joan (21) has a death place.
//  22     Yves CLARK, born 1820, a death date of the year alone: not deceased; birth place;
//         notes.
//  23     Dora CLARK, a death date and place but no birth: deceased without a span.
//  24, 25 sex "?" and blank, no dates: counted as female.
//  26     deleted after its notes were made: not counted, its ten lines still are.
//  27-46  eleven couples c0-c10 (husband, wife; c9 has no husband, c10 no wife).
//  47-107 61 children, boys and girls in turn: c0-c8 have 0-8, c9 13 and c10 12.
//  108-114 seven men with 2 to 8 marriages, each without a wife.
// Marriages: c0-c10 (MRIN 1-11), a second one of c10's husband (12) held in his third slot
// with the second slot empty, the 35 of the seven men (13-47) and a dissolved one (48) with a
// place, passed over.
struct Couple {
  const char* surname;
  const char* husband_birth;  // nullptr: no husband
  const char* wife_birth;     // nullptr: no wife; "chr" christened only
  const char* married;
  int place;
  int children;
};

const Couple kCouples[] = {
    {"EVANS", "01 JAN 1830", "01 JAN 1835", "12 JUN 1850", 1, 0},  // ages 20 and 15
    {"FOX", "01 JAN 1866", "01 JAN 1859", "01 JUN 1880", 2, 1},    // 14, 21
    {"GRAY", "01 JAN 1855", "01 JAN 1854", "01 JUN 1880", 0, 2},   // 25, 26
    {"HILL", "01 JAN 1850", "01 JAN 1849", "01 JUN 1880", 0, 3},   // 30, 31
    {"IVES", "01 JAN 1840", "01 JAN 1839", "01 JUN 1880", 0, 4},   // 40, 41
    {"JAMES", "01 JAN 1830", "01 JAN 1829", "01 JUN 1880", 0, 5},  // 50, 51
    {"KING", "01 JAN 1820", "01 JAN 1819", "01 JUN 1880", 0, 6},   // 60, 61
    {"LANE", "01 JAN 1858", "chr", "01 JUN 1880", 0, 7},           // 22, none
    {"MOORE", "01 JAN 1850", "01 JAN 1850", "ABT 1880", 0, 8},     // no marriage year
    {"NASH", nullptr, "01 JAN 1845", "01 JUN 1880", 0, 13},        // 35
    {"OWEN", "01 JAN 1850", nullptr, "", 0, 12},
};

void add_life_spans(FamilyBuilder& b, DataSet& d) {
  b.person("SMITH", "John", "M", "12 MAR 1850");
  edit(d, 1, [](IND& i) {
    i.BURDATE = "10 JAN 1900";
    i.BIRTHPLACE = 1;
    i.BURPLACE = 2;
  });
  const char* men[] = {"Abel", "Bert", "Carl", "Dan", "Eli", "Fred", "Gus", "Hal", "Ivan"};
  const int male_spans[] = {10, 11, 21, 31, 51, 61, 71, 81, 91};
  for (int i = 0; i < 9; ++i) {
    b.person("ADAMS", men[i], "M", "01 JAN 1800", "01 JAN " + std::to_string(1800 + male_spans[i]));
  }
  b.person("ADAMS", "Jack", "M", "01 JAN 1810", "01 JAN 1901");
  const char* women[] = {"Ann",  "Beth", "Cora", "Dora", "Edna",
                         "Faye", "Gail", "Hope", "Iris", "Joan"};
  const int female_spans[] = {-2, 20, 30, 40, 41, 60, 70, 80, 90, 100};
  for (int i = 0; i < 10; ++i) {
    b.person("BAKER", women[i], "F", "01 JAN 1800",
             "01 JAN " + std::to_string(1800 + female_spans[i]));
  }
  edit(d, 17, [](IND& i) {
    i.BIRTHDATE = "";
    i.CHRDATE = "01 JAN 1800";
    i.CHRPLACE = 3;
  });
  edit(d, 21, [](IND& i) { i.DEATHPLACE = 4; });
}

void add_without_spans(FamilyBuilder& b, DataSet& d) {
  b.person("CLARK", "Yves", "M", "01 JAN 1820", "1900");
  edit(d, 22, [](IND& i) { i.BIRTHPLACE = 1; });
  b.person("CLARK", "Dora", "F", "", "05 MAY 1901");
  edit(d, 23, [](IND& i) { i.DEATHPLACE = 2; });
  b.person("CLARK", "Kim", "?");
  b.person("CLARK", "Lee", "");
  b.person("GONE", "Gary", "M", "01 JAN 1700", "01 JAN 1790");
}

// The spouses of the couples, then their children; returns each couple's first child.
std::vector<int> add_couples(FamilyBuilder& b, DataSet& d) {
  for (const Couple& c : kCouples) {
    if (c.husband_birth) b.person(c.surname, "Hugh", "M", c.husband_birth);
    if (!c.wife_birth) continue;
    const bool christened = std::string(c.wife_birth) == "chr";
    const int wife = b.person(c.surname, "Wendy", "F", christened ? "" : c.wife_birth);
    if (christened) edit(d, wife, [](IND& i) { i.CHRDATE = "01 JAN 1858"; });
  }
  std::vector<int> first_child;
  int n = 0;
  for (const Couple& c : kCouples) {
    first_child.push_back(d.ind.count() + 1);
    for (int i = 0; i < c.children; ++i, ++n) {
      b.person(c.surname, "Child" + std::to_string(i + 1), n % 2 == 0 ? "M" : "F");
    }
  }
  return first_child;
}

void marry_couples(FamilyBuilder& b, DataSet& d, const std::vector<int>& first_child) {
  int rin = 27;
  for (size_t k = 0; k < std::size(kCouples); ++k) {
    const Couple& c = kCouples[k];
    const int husband = c.husband_birth ? rin++ : 0;
    const int wife = c.wife_birth ? rin++ : 0;
    const int mrin = b.marry_with(husband, wife, first_child[k], c.children);
    testing::set_marriage(d, mrin, c.married, c.place, "", "");
  }
  // c10's husband: a second marriage, held in his third slot.
  const int owen = rin - 1;
  const int second = b.marry(owen, 0);
  IND ind;
  d.ind.get(owen, &ind);
  ind.MRIN[1] = 0;
  ind.MRIN[2] = static_cast<int16_t>(second);
  d.ind.put(owen, ind);
}

void add_many_marriages(FamilyBuilder& b) {
  const char* counts[] = {"Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
  for (int k = 2; k <= 8; ++k) {
    const int man = b.person("POLY", counts[k - 2], "M");
    for (int m = 0; m < k; ++m) b.marry(man, 0);
  }
}

void build_family(const std::string& dir) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  FamilyBuilder& b = disk.build();
  for (const char* name : {"Springfield", "Boston", "Chapel", "Cemetery", "Freed"}) {
    PLA p;
    p.NAME = name;
    d.pla.add(p);
  }
  PLA freed;
  freed.NAME = kFreedPlaceName;
  d.pla.put(5, freed);
  add_life_spans(b, d);
  add_without_spans(b, d);
  std::vector<int> first_child = add_couples(b, d);
  marry_couples(b, d, first_child);
  add_many_marriages(b);
  const int dissolved = b.marry(0, 0);
  testing::set_marriage(d, dissolved, "01 JAN 1900", 3, "", "");
  for (int rin : {1, 22, 26}) create_notes_chain(d.his, d.ind, rin);
  delete_individual_record(d.ind, d.his, 26);
  b.user("The Example Family Records", "A. Researcher");
  disk.save();
}

TEST_F(StatisticsTest, FiguresOfAKnownFamily) {
  build_family(dir_.path());
  Report r = run("{F3}{Enter}{Esc}");
  testing::expect_golden("lists/statistics.rpt", r.bytes);
  testing::expect_golden("lists/statistics_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  // One page of 57 lines.
  ASSERT_EQ(r.lines.size(), 57u);
  EXPECT_EQ(r.bytes.substr(0, 16), "      57       1");
  expect_figures(
      r, {
             // 113 individuals: 114 records, one deleted; 60 men.
             {8, 49, 4, " 113"},
             {9, 49, 4, "  60"},
             {9, 56, 4, " 53%"},  // 53.1
             {10, 49, 4, "  53"},
             {10, 56, 4, " 47%"},
             // 21 spans and Dora CLARK; not Yves, whose death has a year alone.
             {12, 63, 4, "  22"},
             {13, 63, 4, "  21"},
             {14, 48, 6, "    52"},  // 1098 / 21 = 52.3
             {15, 48, 6, "    52"},  // 569 / 11 = 51.7
             {16, 48, 6,
              "    53"},  // 529 / 10 = 52.9
                          // Ivan (10) and Jack (11) both lived 91 years: the first read shows.
             {18, 36, 23, " 91 yrs Ivan ADAMS   10"},
             {19, 36, 23, "100 yrs Joan BAKER   21"},
             {23, 16, 58, "   2     2     2     2     2     2     2     2     2     3"},
             {24, 16, 58, "   1     1     1     1     1     1     1     1     1     2"},
             {25, 16, 58, "   1     1     1     1     1     1     1     1     1     1"},
             // 30 note lines, the released ten of the deleted individual too.
             {27, 49, 5, "   30"},
             {28, 50, 4, "   2"},
             {29, 50, 4, "  15"},
             {34, 49, 4, "  47"},
             {35, 49, 4, "  34"},  // 542 / 16 = 33.9
             {36, 49, 4, "   1"},  // 61 / 47 = 1.3
             {40, 27, 46, "  86   20    1    1    1    1    1    1    1  "},
             {44, 25, 45, "  1     2     3     2     3     2     2     1"},
             {48, 25, 48, " 37    1    1    1    1    1    1    1    2    1"},
             // Five records, the freed one too; 6 uses by individuals, 2 by
             // marriages (not the dissolved one's).
             {53, 49, 5, "    5"},
             {54, 49, 5, "    8"},
             {55, 49, 5, "    2"},  // 1.6
         });
}

TEST_F(StatisticsTest, PageLayout) {
  build_family(dir_.path());
  Report r = run("{F3}{Enter}{Esc}");
  ASSERT_EQ(r.lines.size(), 57u);
  const std::string eq(67, '=');
  const std::string dash(67, '-');
  expect_figures(r, {
                        {1, 1, 11,
                         "\x1b@\x1bR\x03\x1b"
                         "F\x12\x1b"
                         "2 "},
                        {2, 16, 50, "            The Example Family Records            "},
                        {3, 31, 17, "STATISTICS REPORT"},
                        {4, 55, 17, "Date: DEC 21,1994"},
                        {5, 8, 67, eq},
                        {6, 8, 21, "INDIVIDUAL STATISTICS"},
                        {7, 8, 67, dash},
                        {9, 32, 17, "Number of Males: "},
                        {18, 8, 28, "Longest Life Span (Male)  : "},
                        {21, 29, 22, "LIFE SPAN DISTRIBUTION"},
                        {23, 10, 6, "Total "},
                        {25, 8, 8, "Females "},
                        {31, 8, 67, eq},
                        {32, 8, 19, "MARRIAGE STATISTICS"},
                        {33, 8, 67, dash},
                        {50, 8, 67, eq},
                        {51, 8, 21, "PLACE NAME STATISTICS"},
                        {52, 8, 67, dash},
                        {56, 1, 80, std::string(7, ' ') + std::string(70, '-') + "   "},
                        {57, 1, 30, "\f\x1b@\x1bR\x03" + std::string(24, ' ')},
                    });
  for (int n : {11, 17, 20, 26, 30, 37, 41, 45, 49}) {
    EXPECT_EQ(r.line(n), std::string(140, ' ')) << "line " << n;
  }
}

// The husband born 1830 and the wife born 1835, married 12 Jun 1850, on their own.
TEST_F(StatisticsTest, AverageAgeOfSeventeenAndAHalfRoundsUp) {
  {
    DiskDataSet disk(dir_.path());
    FamilyBuilder& b = disk.build();
    const int husband = b.person("EVANS", "Hugh", "M", "01 JAN 1830");
    const int wife = b.person("EVANS", "Wendy", "F", "01 JAN 1835");
    testing::set_marriage(disk.data(), b.marry(husband, wife), "12 JUN 1850", 0, "", "");
    disk.save();
  }
  Report r = run("{F3}{Enter}{Esc}");
  ASSERT_EQ(r.lines.size(), 57u);
  expect_figures(r, {
                        {35, 49, 4, "  18"},
                        {44, 25, 45, "  0     2     0     0     0     0     0     0"},
                        {36, 49, 4, "   0"},  // no children
                        {40, 27, 10, "   0    2 "},
                        // Nobody died: no spans, and the averages of spans are blank.
                        {14, 48, 6, "      "},
                        {18, 36, 38, "  0 yrs" + std::string(31, ' ')},
                        {55, 49, 5, "     "},  // no place names
                    });
}

TEST_F(StatisticsTest, EmptyDataSetLeavesDerivedFiguresBlank) {
  { DiskDataSet(dir_.path()).save(); }
  Report r = run("{F3}{Enter}{Esc}");
  testing::expect_golden("lists/statistics_empty.rpt", r.bytes);
  ASSERT_EQ(r.lines.size(), 57u);
  expect_figures(r, {
                        {8, 49, 4, "   0"},
                        {9, 49, 11, "   0      %"},  // no percentage; the "%" stays
                        {10, 49, 11, "   0      %"},
                        {14, 48, 6, "      "},
                        {15, 48, 6, "      "},
                        {16, 48, 6, "      "},
                        {29, 50, 4, "    "},
                        {35, 49, 4, "    "},
                        {36, 49, 4, "    "},
                        {55, 49, 5, "     "},
                        {23, 16, 58, "   0     0     0     0     0     0     0     0     0     0"},
                        {40, 27, 46, "   0    0    0    0    0    0    0    0    0  "},
                        // "13+" stays blank while no marriage has 13 children.
                        {48, 25, 48, "  0    0    0    0    0    0    0    0    0     "},
                        {27, 49, 5, "    0"},
                        {53, 49, 5, "    0"},
                    });
}

TEST_F(StatisticsTest, StopLeavesTheEarlierReport) {
  build_family(dir_.path());
  const std::string first = run("{F3}{Enter}{Esc}").bytes;
  Session s(dir_.path(), "{F3}{!S}");
  testing::ScreenAtEnd stopped(s);
  // A new individual that a whole run would count.
  testing::FamilyBuilder(*s.app->data).person("NEW", "One", "M");
  STATISTICS(*s.app);
  EXPECT_NE(stopped.text().find("Printing Interupted!"), std::string::npos);
  EXPECT_EQ(testing::read_file(dir_.path() + "statist.rpt"), first);
}

}  // namespace
}  // namespace kledg
