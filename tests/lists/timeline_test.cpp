// Time-line entries: scale positions, bars, the entry made from an individual, and the file.

#include "lists/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/timeline_fixture.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::Session;
using testing::TempDir;
using testing::TimeLineFixture;

// The expected values follow (year - 1551) / 5 + 1 in whole numbers, so a position covers five
// years: 1555 still gives 1, 1556 gives 2, and 1994 gives 88 + 1 = 89. Outside 1551 to 2050 the
// result is 0, which the entries use for "no mark".
TEST(TimeLineScale, PositionsOfYears) {
  struct Case {
    int year, position;
  } cases[] = {
      {0, 0},     {1000, 0},  {1545, 0},   {1546, 0},   {1550, 0},  // before the scale
      {1551, 1},  {1555, 1},  {1556, 2},   {1596, 10},  {1600, 10}, {1601, 11}, {1700, 30},
      {1850, 60}, {1994, 89}, {2046, 100}, {2050, 100}, {2051, 0},  {3000, 0},  // after it
  };
  for (const Case& c : cases) EXPECT_EQ(scale_position(c.year), c.position) << c.year;
}

// A label starts at its year's position minus 5, counting offsets from 0: 1600 has position 10 and
// starts at 5, 2050 has position 100 and starts at 95.
TEST(TimeLineScale, LabelsStandOverTheirPositions) {
  const std::string scale = scale_text();
  ASSERT_EQ(scale.size(), 101u);
  EXPECT_EQ(scale.substr(5, 4), "1600");
  EXPECT_EQ(scale.substr(95, 4), "2050");
  EXPECT_EQ(scale.substr(99), "  ");
}

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}
std::string line(int n) {
  return std::string(static_cast<size_t>(n), '-');
}

TL entry(int bir, int mar, int dth) {
  TL e;
  e.BIR = static_cast<uint8_t>(bir);
  e.MAR = static_cast<uint8_t>(mar);
  e.DTH = static_cast<uint8_t>(dth);
  return e;
}

// B stands on its position, but D comes one column after the line has reached the death position:
// in 61, 65, 71 the line fills 66 to 71 and D is column 72. A mark whose position is already
// passed goes straight after what is drawn, so 60, 50 gives "BM". Without a birth position the bar
// is empty, and a current year past the scale ends the line at 100.
TEST(TimeLineBar, MarksAndLines) {
  struct Case {
    const char* what;
    TL e;
    int current_year;
    std::string bar;
  } cases[] = {
      // Born 12 Mar 1850, never married, living in 1994: "B" at 60, a line up to 89.
      {"living", entry(60, 0, 0), 1994, blanks(59) + "B" + line(29)},
      {"married and died", entry(61, 65, 71), 1994, blanks(60) + "B---M------D"},
      {"died, no birth", entry(0, 0, 70), 1994, ""},
      {"married, no birth", entry(0, 65, 0), 1994, ""},
      {"born after this year", entry(98, 0, 0), 1994, blanks(97) + "B"},
      {"died at the end of the scale", entry(88, 0, 100), 1994, blanks(87) + "B" + line(12) + "D"},
      {"married before born", entry(60, 50, 0), 1994, blanks(59) + "BM" + line(28)},
      {"died before married", entry(60, 70, 65), 1994, blanks(59) + "B" + line(9) + "MD"},
      {"died in the year of birth", entry(60, 0, 60), 1994, blanks(59) + "BD"},
      {"a year past the scale", entry(95, 0, 0), 2100, blanks(94) + "B" + line(5)},
  };
  for (const Case& c : cases) EXPECT_EQ(bar_text(c.e, '-', c.current_year), c.bar) << c.what;
}

TEST(TimeLineBar, LineCharacter) {
  EXPECT_EQ(bar_text(entry(2, 4, 5), '=', 1994), " B=M=D");
}

// The people are on disk before a test opens its Session, and each test gets its own directory, so
// a changed record can't reach another test.
class TimeLineEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::build_timeline_people(dir_.path()); }
  TempDir dir_;
};

// The name takes the first given name only and ends in a hyphen and the record number,
// right-aligned in four columns. A death after the scale gives 0, the same as no death: Future's
// 2060.
TEST_F(TimeLineEntryTest, EntriesOfIndividuals) {
  Session s(dir_.path(), "");
  struct Case {
    int rin;
    std::string name;
    int bir, mar, dth;
  } cases[] = {
      {TimeLineFixture::kJohn, "John SMITH-   1", 60, 0, 0},
      // Christening and burial stand in; the first marriage's year.
      {TimeLineFixture::kMary, "Mary JONES-   2", 61, 65, 71},
      {TimeLineFixture::kWilliam, "William BROWN-   3", 59, 65, 72},
      // Years outside the scale give no mark.
      {TimeLineFixture::kThomas, "Thomas OLD-   4", 0, 0, 4},
      {TimeLineFixture::kFuture, "Future NEWMAN-   5", 98, 0, 0},
      {TimeLineFixture::kDeathOnly, "Only DEATH-   6", 0, 0, 70},
      {TimeLineFixture::kAnne, "Anne EARLY-   7", 10, 0, 22},
      {TimeLineFixture::kLongName, "Elizabeth HAVERSTOCK-MONTGOMERY-   8", 64, 0, 79},
      {TimeLineFixture::kLate, "Lucy LATE-   9", 88, 0, 100},
  };
  for (const Case& c : cases) {
    TL e = timeline_entry(*s.app, c.rin);
    EXPECT_EQ(e.NAME.clip(), c.name);
    EXPECT_EQ(e.BIR, c.bir) << c.name;
    EXPECT_EQ(e.MAR, c.mar) << c.name;
    EXPECT_EQ(e.DTH, c.dth) << c.name;
  }
}

// The fixture's only marriage, whose full date gives 65, is rewritten here. "ABT 1875" still
// contains the digits, yet a date of this form yields no year.
TEST_F(TimeLineEntryTest, AMarriageWithoutAYearGivesNoMark) {
  Session s(dir_.path(), "");
  MAR mar;
  s.app->data->mar.get(1, &mar);
  mar.MARDATE = "ABT 1875";
  s.app->data->mar.put(1, mar);
  EXPECT_EQ(timeline_entry(*s.app, TimeLineFixture::kMary).MAR, 0);
}

// The limit of fifty applies on loading, not on saving: all 60 records are written and the first
// 50 come back.
TEST_F(TimeLineEntryTest, SavingReplacesTheFileAndLoadingTakesFifty) {
  Session s(dir_.path(), "");
  save_timeline(*s.app, testing::numbered_entries(60));
  EXPECT_EQ(s.app->data->tl.count(), 60);
  std::vector<TL> loaded = load_timeline(*s.app);
  ASSERT_EQ(loaded.size(), 50u);
  EXPECT_EQ(loaded[49].NAME.clip(), "Entry 50");
  // A shorter list after a longer one shows that no old records stay behind it.
  save_timeline(*s.app, testing::numbered_entries(3));
  EXPECT_EQ(s.app->data->tl.count(), 3);
  EXPECT_EQ(load_timeline(*s.app), testing::numbered_entries(3));
  save_timeline(*s.app, {});
  EXPECT_EQ(s.app->data->tl.count(), 0);
  EXPECT_TRUE(load_timeline(*s.app).empty());
}

}  // namespace
}  // namespace kledg
