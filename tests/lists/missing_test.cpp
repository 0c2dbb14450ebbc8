// The missing-information list: which individuals are listed, their marks, and the pages,
// compared with a golden report file.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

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
using testing::ScopedEnv;
using testing::Session;
using testing::set_marriage;
using testing::TempDir;

// RINs of the individuals that show a rule.
constexpr int kComplete = 1;     // every fact known: not listed
constexpr int kWife = 2;         // complete as well
constexpr int kChristened = 3;   // christened and buried with places, no birth or death place
constexpr int kSecondMar = 4;    // first marriage complete, second without a date
constexpr int kSecondWife = 5;   // in that marriage only, which has a place
constexpr int kLiving = 6;       // no death date or place
constexpr int kDeleted = 7;      // never listed
constexpr int kGapInSlots = 8;   // slot 1 empty, slot 2 filled: no marriage is counted
constexpr int kNoDatePlace = 9;  // one marriage without a date, one without a place
constexpr int kLongName = 10;    // a name that fills its 32 columns, nothing known
constexpr int kFirstBulk = 11;
constexpr int kBulk = 50;  // born with a date only: three marks each

void complete(IND& i) {
  i.BIRTHPLACE = 1;
  i.DEATHDATE = "02 FEB 1900";
  i.DEATHPLACE = 1;
}

void build(const std::string& dir) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  auto& b = disk.build();
  PLA place;
  place.NAME = "Springfield";
  d.pla.add(place);
  b.person("COMPLETE", "Carl", "M", "01 JAN 1850");
  b.person("COMPLETE", "Wilma", "F", "02 JAN 1852");
  b.person("CHRISTENED", "Chris", "M");
  b.person("TWICE", "Tom", "M", "03 MAR 1840");
  b.person("TWICE", "Sue", "F", "04 APR 1845");
  b.person("LIVING", "Lena", "F", "05 MAY 1950");
  b.person("DELETED", "Dan", "M");
  b.person("GAP", "Gus", "M", "06 JUN 1860");
  b.person("NODATE", "Nora", "F", "07 JUL 1870");
  b.person("WORTHINGTON-FEATHERSTONEHAUGH", "Bartholomew", "M");
  for (int rin : {kComplete, kWife, kSecondMar, kSecondWife, kGapInSlots, kNoDatePlace}) {
    edit(d, rin, complete);
  }
  edit(d, kChristened, [](IND& i) {
    i.CHRDATE = "08 AUG 1801";
    i.CHRPLACE = 1;
    i.BURDATE = "09 SEP 1870";
    i.BURPLACE = 1;
  });
  edit(d, kLiving, [](IND& i) { i.BIRTHPLACE = 1; });
  int m1 = b.marry(kComplete, kWife);
  set_marriage(d, m1, "10 OCT 1875", 1, "", "");
  int m2 = b.marry(kSecondMar, kWife);
  set_marriage(d, m2, "11 NOV 1865", 1, "", "");
  int m3 = b.marry(kSecondMar, kSecondWife);
  set_marriage(d, m3, "", 1, "", "");
  // A marriage after an empty slot is outside the individual's list of marriages.
  int m4 = b.marry(0, 0);
  edit(d, kGapInSlots, [](IND& i) { i.MRIN = {}; });
  IND gap;
  d.ind.get(kGapInSlots, &gap);
  gap.MRIN[1] = static_cast<int16_t>(m4);
  d.ind.put(kGapInSlots, gap);
  int m5 = b.marry(0, kNoDatePlace);
  set_marriage(d, m5, "", 1, "", "");
  int m6 = b.marry(0, kNoDatePlace);
  set_marriage(d, m6, "12 DEC 1890", 0, "", "");
  for (int i = 0; i < kBulk; ++i) {
    char given[16];
    std::snprintf(given, sizeof given, "Child %02d", i + 1);
    b.person("BULK", given, i % 2 ? "F" : "M", "01 JAN 1900");
  }
  delete_individual_record(d.ind, d.his, kDeleted);
  b.user("The Example Family Records", "A. Researcher");
  disk.save();
}

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

// The detail line of a RIN (columns 8-11), empty when the individual is not listed.
std::string line_of(const std::vector<std::string>& lines, int rin) {
  char text[8];
  std::snprintf(text, sizeof text, "%4d", rin);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int in_page = static_cast<int>(i % 58);
    if (in_page >= 9 && in_page < 55 && cols(lines[i], 8, 4) == text) return lines[i];
  }
  return std::string();
}

// Columns 47 to 76 of a line with marks at the given columns.
std::string marks_at(std::initializer_list<int> marked) {
  std::string s = blanks(30);
  for (int col : marked) s[static_cast<size_t>(col - 47)] = 'X';
  return s;
}

TEST(MissingTest, MarksAndPages) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path());
  Session s(dir.path(), "{F3}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  MISSING(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  testing::expect_golden("lists/missing_dialog.txt", s.screen());
  const std::string bytes = testing::read_file(dir.path() + "missing.rpt");
  testing::expect_golden("lists/missing.rpt", bytes);

  // 56 listed: 46 on page 1, 10 on page 2; a page is 9 + 46 + 3 lines.
  EXPECT_EQ(bytes.substr(0, 16), "     116       2");
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), 116u);
  for (int top : {0, 58}) {
    EXPECT_EQ(cols(lines[top], 1, 13),
              "  \x1b@\x1bR\x03\x1b"
              "F\x12\x1b"
              "2 ");
    EXPECT_EQ(cols(lines[top + 1], 17, 50), "            The Example Family Records            ");
    EXPECT_EQ(cols(lines[top + 2], 30, 24), "MISSING INFORMATION LIST");
    EXPECT_EQ(lines[top + 3], blanks(140));
    EXPECT_EQ(cols(lines[top + 4], 9, 70),
              "Date: DEC 21,1994" + blanks(19) + "\"X\" indicates Missing Information ");
    EXPECT_EQ(cols(lines[top + 5], 44, 36), " " + std::string(34, '-') + " ");
    EXPECT_EQ(cols(lines[top + 6], 45, 33), "Birth Birth Death Death Marr Marr");
    EXPECT_EQ(cols(lines[top + 7], 9, 70),
              "RIN  Name                            Date Place  Date Place Date Place");
    EXPECT_EQ(cols(lines[top + 8], 7, 73), " " + std::string(71, '=') + " ");
    EXPECT_EQ(cols(lines[top + 55], 7, 73), " " + std::string(71, '-') + " ");
    EXPECT_EQ(cols(lines[top + 56], 68, 8), "Page   " + std::to_string(top / 58 + 1));
    EXPECT_EQ(cols(lines[top + 57], 1, 30), "\f\x1b@\x1bR\x03" + blanks(24));
  }
  EXPECT_EQ(cols(lines[58 + 9 + 9], 8, 4), "  60");  // the last bulk individual
  EXPECT_EQ(lines[58 + 9 + 10], blanks(140));

  // Known facts give no line; a deleted individual never has one.
  EXPECT_EQ(line_of(lines, kComplete), "");
  EXPECT_EQ(line_of(lines, kWife), "");
  EXPECT_EQ(line_of(lines, kDeleted), "");
  // A christening and a burial stand in for the dates but not for the places.
  std::string christened = line_of(lines, kChristened);
  EXPECT_EQ(cols(christened, 1, 46), blanks(7) + "   3 " + "Chris CHRISTENED" + blanks(18));
  EXPECT_EQ(cols(christened, 47, 94), marks_at({53, 65}) + blanks(64));
  // The second marriage without a date is marked although the first has one.
  EXPECT_EQ(cols(line_of(lines, kSecondMar), 47, 30), marks_at({71}));
  EXPECT_EQ(cols(line_of(lines, kSecondWife), 47, 30), marks_at({71}));
  // The living are marked for death date and place; no marriage, no marriage marks.
  EXPECT_EQ(cols(line_of(lines, kLiving), 47, 30), marks_at({59, 65}));
  EXPECT_EQ(line_of(lines, kGapInSlots), "");
  EXPECT_EQ(cols(line_of(lines, kNoDatePlace), 47, 30), marks_at({71, 76}));
  // A stored name fills its 32 columns (the given names were cut when it was stored); every
  // mark but the marriage ones.
  std::string long_name = line_of(lines, kLongName);
  EXPECT_EQ(cols(long_name, 13, 34), "Ba WORTHINGTON-FEATHERSTONEHAUGH  ");
  EXPECT_EQ(cols(long_name, 47, 30), marks_at({47, 53, 59, 65}));
  EXPECT_EQ(cols(line_of(lines, kFirstBulk), 47, 30), marks_at({53, 59, 65}));
}

TEST(MissingTest, StopKeepsTheEarlierList) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path());
  {
    Session s(dir.path(), "{F3}{Enter}{Esc}");
    MISSING(*s.app);
  }
  const std::string first = testing::read_file(dir.path() + "missing.rpt");
  Session s(dir.path(), "{F3}{!S}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  MISSING(*s.app);
  // The printer codes of this run would change the file had it been written.
  EXPECT_EQ(testing::read_file(dir.path() + "missing.rpt"), first);
}

}  // namespace
}  // namespace kledg
