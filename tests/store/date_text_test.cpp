// The date normaliser: every form people type or files carry, with the 11 characters it is
// stored as and what was dropped on the way; and how a stored date reads back.

#include "store/date_text.h"

#include <gtest/gtest.h>

#include "store/text.h"

namespace kledg {
namespace {

struct Case {
  const char* given;
  const char* stored;
  const char* dropped;
};

TEST(NormaliseDateTest, LaysEachFormIntoElevenCharacters) {
  const Case cases[] = {
      // Already in the form, and the month as the editors write it.
      {"03 Feb 1870", "03 Feb 1870", ""},
      {"05 MAR 1890", "05 Mar 1890", ""},
      {"25 december 1890", "25 Dec 1890", ""},
      {"Sept 1850", "   Sep 1850", ""},
      // A one-digit day gets its leading zero; extra blanks go.
      {"3 Feb 1870", "03 Feb 1870", ""},
      {"  6  JUN 1923 ", "06 Jun 1923", ""},
      // Without a day, without a year, a year alone.
      {"Mar 1850", "   Mar 1850", ""},
      {"NOV 1855", "   Nov 1855", ""},
      {"1850", "       1850", ""},
      {"1685", "       1685", ""},
      {"15 Mar", "15 Mar     ", ""},
      {"923", "        923", ""},
      // Qualifiers and their usual spellings stand in characters 1-3 when there is no day.
      {"ABT 1877", "ABT    1877", ""},
      {"abt. 1850", "ABT    1850", ""},
      {"About 1850", "ABT    1850", ""},
      {"circa 1850", "ABT    1850", ""},
      {"ca. 1850", "ABT    1850", ""},
      {"BEF 1850", "BEF    1850", ""},
      {"before 1850", "BEF    1850", ""},
      {"AFT 1850", "AFT    1850", ""},
      {"after 1850", "AFT    1850", ""},
      {"EST 1850", "EST    1850", ""},
      {"estimated 1850", "EST    1850", ""},
      {"CAL 1850", "CAL    1850", ""},
      {"calculated 1850", "CAL    1850", ""},
      {"ABT MAR 1850", "ABTMar 1850", ""},
      // What cannot fit: the qualifier gives way to the day.
      {"ABT 15 JAN 2001", "15 Jan 2001", "ABT"},
      {"AFT 1 OCT 1737", "01 Oct 1737", "AFT"},
      {"bef 3 feb 1870", "03 Feb 1870", "BEF"},
      // Calendar escapes are taken off.
      {"@#DJULIAN@ 24 APR 1827", "24 Apr 1827", "@#DJULIAN@"},
      {"@#DFRENCH R@ 1 VEND 1793", "1 VEND 1793", "@#DFRENCH R@"},
      {"@#DHEBREW@ 5 TSH 5600", "5 TSH 5600", "@#DHEBREW@"},
      {"@#DGREGORIAN@ ABT 1700", "ABT    1700", "@#DGREGORIAN@"},
      {"@#DJULIAN@ ABT 2 MAR 1700", "02 Mar 1700", "@#DJULIAN@ ABT"},
      // Ranges and periods keep their first year with their qualifier.
      {"BET 1801 AND 1805", "BET    1801", "AND 1805"},
      {"between 1801 and 1805", "BET    1801", "and 1805"},
      {"BET 3 MAR 1801 AND 1805", "03 Mar 1801", "BET AND 1805"},
      {"FROM 1801 TO 1805", "FROM   1801", "TO 1805"},
      {"FROM MAR 1801 TO 1805", "   Mar 1801", "FROM TO 1805"},
      {"TO 1805", "TO     1805", ""},
      {"1801 - 1805", "       1801", "- 1805"},
      // A second year and a date phrase are taken off.
      {"12 FEB 1750/51", "12 Feb 1750", "/51"},
      {"INT 1850 (about then)", "INT    1850", "(about then)"},
      // Free text that is not a date stays exactly as typed.
      {"", "", ""},
      {"Unknown", "Unknown", ""},
      {"Infant", "Infant", ""},
      {"45 Mar 1850", "45 Mar 1850", ""},
      {"12", "12", ""},
      {"(stillborn)", "(stillborn)", ""},
      {"ABT", "ABT", ""},
      {"Mar", "Mar", ""},
      // Two letters name no month for sure (June or July, March or May).
      {"Ju 1850", "Ju 1850", ""},
      {"Ma 1850", "Ma 1850", ""},
      {"3 ja 1850", "3 ja 1850", ""},
      {"3/2/1870", "3/2/1870", ""},
      {"@#DJULIAN", "@#DJULIAN", ""},
      {"15 Mar 0000", "15 Mar 0000", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    NormalisedDate n = normalise_date(c.given);
    EXPECT_EQ(n.text, c.stored);
    EXPECT_EQ(n.dropped, c.dropped);
  }
}

// What people type besides the forms files carry: a month before its day, ISO dates, and
// numbers alone in the order given (an order only where a day over 12 does not tell).
TEST(NormaliseTypedDateTest, EverydayFormsInTheirOrder) {
  constexpr DayMonthOrder kUnknown = DayMonthOrder::kUnknown;
  constexpr DayMonthOrder kDay = DayMonthOrder::kDayFirst;
  constexpr DayMonthOrder kMonth = DayMonthOrder::kMonthFirst;
  struct TypedCase {
    const char* given;
    DayMonthOrder order;
    const char* stored;
    const char* dropped;
  };
  const TypedCase cases[] = {
      {"Mar 12, 1850", kUnknown, "12 Mar 1850", ""},
      {"March 12 1850", kUnknown, "12 Mar 1850", ""},
      {"Sept. 3, 1850", kUnknown, "03 Sep 1850", ""},
      {"abt Mar 12, 1850", kUnknown, "12 Mar 1850", "ABT"},
      {"Mar 12", kUnknown, "12 Mar     ", ""},
      {"12 March, 1850", kUnknown, "12 Mar 1850", ""},
      {"1850-03-12", kUnknown, "12 Mar 1850", ""},
      {"1850-03", kUnknown, "   Mar 1850", ""},
      {"12/03/1850", kDay, "12 Mar 1850", ""},
      {"12.03.1850", kMonth, "03 Dec 1850", ""},
      {"25/03/1850", kMonth, "25 Mar 1850", ""},
      {"03/25/1850", kDay, "25 Mar 1850", ""},
      {"5/5/1850", kUnknown, "05 May 1850", ""},
      // Nothing a reader cannot be sure of is read.
      {"12/03/1850", kUnknown, "12/03/1850", ""},
      {"25/13/1850", kDay, "25/13/1850", ""},
      {"32/03/1850", kDay, "32/03/1850", ""},
      {"1850-13-01", kUnknown, "1850-13-01", ""},
      {"1750/51", kDay, "       1750", "/51"},
      {"Mar 32, 1850", kUnknown, "Mar 32, 1850", ""},
      {"At sea off the Azores", kDay, "At sea off the Azores", ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.given);
    NormalisedDate n = normalise_typed_date(c.given, c.order);
    EXPECT_EQ(n.text, c.stored);
    EXPECT_EQ(n.dropped, c.dropped);
  }
}

// Every report reads the day from characters 1-2, the month from 4-6 and the year from 8-11:
// a normalised date reads right, and normalising it again changes nothing.
TEST(NormaliseDateTest, StoredFormsReadRightAndStayAsTheyAre) {
  struct Read {
    const char* given;
    int day, month, year;
  };
  const Read cases[] = {{"3 Feb 1870", 3, 2, 1870},        {"6 JUN 1923", 6, 6, 1923},
                        {"Mar 1850", 0, 3, 1850},          {"1850", 0, 0, 1850},
                        {"ABT 1877", 0, 0, 1877},          {"ABT 15 JAN 2001", 15, 1, 2001},
                        {"BET 1801 AND 1805", 0, 0, 1801}, {"@#DJULIAN@ 24 APR 1827", 24, 4, 1827},
                        {"ABT MAR 1850", 0, 3, 1850}};
  for (const Read& c : cases) {
    SCOPED_TRACE(c.given);
    std::string stored = normalise_date(c.given).text;
    ASSERT_EQ(stored.size(), 11u);
    EXPECT_EQ(day_of(stored), c.day);
    EXPECT_EQ(month_of(stored), c.month);
    EXPECT_EQ(known_year(stored), c.year);
    EXPECT_EQ(normalise_date(stored).text, stored);
    EXPECT_EQ(normalise_date(stored).dropped, "");
  }
}

TEST(ReadDateTextTest, DaysThatExist) {
  struct Day {
    const char* date;
    bool exists;
  };
  const Day cases[] = {{"31 Jan 1900", true},  {"31 Feb 1900", false}, {"30 Feb 1904", false},
                       {"29 Feb 1900", false}, {"29 Feb 1904", true},  {"29 Feb 2000", true},
                       {"31 Apr 1850", false}, {"30 Apr 1850", true},  {"29 Feb", true},
                       {"   Feb 1900", true}};
  for (const Day& c : cases) {
    DateParts d = read_date_text(c.date);
    ASSERT_TRUE(d.is_date) << c.date;
    EXPECT_EQ(day_exists(d), c.exists) << c.date;
  }
}

}  // namespace
}  // namespace kledg
