// An import like a large file from another program: birth dates in every common form (one-digit
// days, qualifiers, calendars, ranges, dual years), generated. No year, day or month is read
// wrongly, and the date check finds exactly the impossible dates planted among them.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gedcom_test_util.h"
#include "store/text.h"
#include "tools/date_check.h"

namespace kledg {
namespace {

using testing::import_text;
using testing::MemDataSet;

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A date as a file writes it, and what the stored field must read.
struct Written {
  std::string value;
  int day = 0;  // 0 when the stored field has no day
  int month = 0;
  int year = 0;
};

// The n-th date of year y, day d (1-28) and month m (1-12), in one of the forms in turn.
Written written(int n, int d, int m, int y) {
  char buf[80];
  const char* mon = kMonths[m - 1];
  switch (n % 16) {
    case 0:
      std::snprintf(buf, sizeof buf, "%d %s %d", d, mon, y);
      return {buf, d, m, y};
    case 1:
      std::snprintf(buf, sizeof buf, "%02d %s %d", d, mon, y);
      return {buf, d, m, y};
    case 2:
      std::snprintf(buf, sizeof buf, "%s %d", mon, y);
      return {buf, 0, m, y};
    case 3:
      return {std::to_string(y), 0, 0, y};
    case 4:
      return {"ABT " + std::to_string(y), 0, 0, y};
    case 5:
      std::snprintf(buf, sizeof buf, "ABT %d %s %d", d, mon, y);
      return {buf, d, m, y};
    case 6:
      std::snprintf(buf, sizeof buf, "AFT %d %s %d", d, mon, y);
      return {buf, d, m, y};
    case 7:
      return {"BEF " + std::to_string(y), 0, 0, y};
    case 8:
      std::snprintf(buf, sizeof buf, "CAL %s %d", mon, y);
      return {buf, 0, m, y};
    case 9:
      std::snprintf(buf, sizeof buf, "BET %d AND %d", y, y + 3);
      return {buf, 0, 0, y};
    case 10:
      std::snprintf(buf, sizeof buf, "FROM %d TO %d", y, y + 2);
      return {buf, 0, 0, y};
    case 11:
      std::snprintf(buf, sizeof buf, "@#DJULIAN@ %d %s %d", d, mon, y);
      return {buf, d, m, y};
    case 12:
      std::snprintf(buf, sizeof buf, "@#DGREGORIAN@ %d", y);
      return {buf, 0, 0, y};
    case 13:
      std::snprintf(buf, sizeof buf, "%d %s %d/%02d", d, mon, y, (y + 1) % 100);
      return {buf, d, m, y};
    case 14:
      return {"Abt. " + std::to_string(y), 0, 0, y};
    default:
      std::snprintf(buf, sizeof buf, "%d %c%c%c %d", d, mon[0], mon[1] + 32, mon[2] + 32, y);
      return {buf, d, m, y};
  }
}

// Families of father, mother and three children, every date sound: parents born 25-30 years
// before the children, who come after the marriage and before either parent dies.
struct Generated {
  std::string text;
  std::vector<Written> births;  // by RIN - 1
};

Generated generate(int families) {
  Generated g;
  std::string& t = g.text;
  t = "0 HEAD\n1 CHAR ASCII\n";
  int rin = 0;
  for (int f = 1; f <= families; ++f) {
    int base = 1700 + (f * 7) % 250;
    int first = rin + 1;
    for (int k = 0; k < 5; ++k) {
      ++rin;
      int year = k < 2 ? base : base + 25 + 2 * k;
      Written w = written(rin, 1 + rin % 28, 1 + rin % 12, year);
      g.births.push_back(w);
      t += "0 @I" + std::to_string(rin) + "@ INDI\n1 NAME P" + std::to_string(rin) + " /F" +
           std::to_string(f) + "/\n1 SEX " + (k == 1 ? "F" : "M") + "\n1 BIRT\n2 DATE " + w.value +
           "\n";
      if (k < 2) t += "1 DEAT\n2 DATE ABT " + std::to_string(base + 80) + "\n";
      t += std::string(k < 2 ? "1 FAMS" : "1 FAMC") + " @F" + std::to_string(f) + "@\n";
    }
    t += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(first) + "@\n1 WIFE @I" +
         std::to_string(first + 1) + "@\n";
    for (int c = 2; c < 5; ++c) t += "1 CHIL @I" + std::to_string(first + c) + "@\n";
    t += "1 MARR\n2 DATE " + std::to_string(base + 22) + "\n";
  }
  t += "0 TRLR\n";
  return g;
}

TEST(DateFormsImportTest, EveryBirthReadsItsOwnYearDayAndMonth) {
  Generated g = generate(260);  // 1300 individuals, as large family files hold
  MemDataSet d;
  import_text(d, g.text);
  ASSERT_EQ(d.data.ind.count(), static_cast<int>(g.births.size()));
  int wrong = 0;
  for (int rin = 1; rin <= d.data.ind.count() && wrong < 10; ++rin) {
    const Written& w = g.births[rin - 1];
    IND ind = d.data.ind.at(rin);
    std::string_view stored = ind.BIRTHDATE.view();
    bool right = known_year(stored) == w.year && day_of(stored) == w.day &&
                 month_of(stored) == w.month &&
                 ind.BIRTHDAY == (w.day != 0 ? w.month * 100 + w.day : 0);
    if (!right) {
      ++wrong;
      ADD_FAILURE() << "RIN " << rin << ": \"" << w.value << "\" stored as \"" << stored << "\"";
    }
  }
  // Sound families give the date check nothing to say.
  std::vector<DateFinding> found = find_impossible_dates(d.data);
  EXPECT_TRUE(found.empty()) << finding_line(found.front());
}

TEST(DateFormsImportTest, TheDateCheckFindsWhatIsPlantedInTheFile) {
  Generated g = generate(40);
  // Family 3's first child dies before birth; family 7's marriage date does not exist; family
  // 11's parents die exactly dated and their youngest is born after both deaths.
  auto set_date = [&](const std::string& record, const std::string& event,
                      const std::string& value) {
    size_t at = g.text.find(record);
    ASSERT_NE(at, std::string::npos) << record;
    size_t end = g.text.find("\n0 ", at);
    size_t tag = g.text.find(event + "\n", at);
    if (tag == std::string::npos || tag > end) {
      g.text.insert(end + 1, event + "\n2 DATE " + value + "\n");
      return;
    }
    size_t date = g.text.find("2 DATE ", tag);
    g.text.replace(date, g.text.find('\n', date) - date, "2 DATE " + value);
  };
  set_date("0 @I13@ INDI", "1 DEAT", "1 JAN 1600");
  set_date("0 @F7@ FAM", "1 MARR", "30 FEB 1780");
  set_date("0 @I51@ INDI", "1 DEAT", "1819");
  set_date("0 @I52@ INDI", "1 DEAT", "5 MAY 1820");
  set_date("0 @I55@ INDI", "1 BIRT", "1 JAN 1850");
  MemDataSet d;
  import_text(d, g.text);
  std::vector<std::string> lines;
  for (const DateFinding& f : find_impossible_dates(d.data)) lines.push_back(finding_line(f));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "RIN 13 P13 F3: death before birth",
                       "RIN 55 P55 F11: born after mother's death",
                       "RIN 55 P55 F11: born over a year after father's death",
                       "MRIN 7 P31 F7 & P32 F7: no such day: marriage 30 Feb 1780",
                   }));
}

}  // namespace
}  // namespace kledg
