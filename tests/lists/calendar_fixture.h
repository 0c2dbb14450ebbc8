#pragma once
// The birthday and anniversary lists are tested on the list data set (list_fixture.h) with a
// few more cases made in memory before a list runs:
//   - the individual without a name (RIN 8) has a birthday without a year ("15 AUG");
//   - Rose GREEN (9) is buried, with no death date: deceased;
//   - the marriage of the second bulk couple (MRIN 6) has a day and month but no year;
//   - the first bulk marriage without a wife gets a date: still never listed.
// Deaths in the bulk: every third individual (men 0, 3, ... and women 72, 75, ...), so the
// couple i has a deceased husband when i % 3 == 0 and a deceased wife when i % 3 == 2.

#include "lists/list_fixture.h"
#include "store/text.h"

namespace kledg::testing {

struct CalendarFixture {
  static constexpr int kNoYear = ListFixture::kNoSex;  // birthday 15 AUG, no year
  static constexpr int kBuried = ListFixture::kRose;   // buried only
  static constexpr int kMarriageWithoutYear = 6;       // bulk couple 1, both living
  static constexpr int kHusbandDiedWifeLives = 8;      // bulk couple 3
  static constexpr int kFirstBulkMarriage = 5;         // bulk couple 0
  // Listed individuals: 6 of the special ones, 140 in the bulk; 50 of them deceased.
  static constexpr int kBirthdays = 146;
  static constexpr int kLivingBirthdays = 96;
  // Listed couples: John and Mary (both deceased) and the 70 bulk couples; 23 bulk couples
  // (i % 3 == 1) are both living.
  static constexpr int kAnniversaries = 71;
  static constexpr int kLivingAnniversaries = 23;
};

// The MRIN of the first marriage with a husband and no wife.
inline int first_husband_only_marriage(DataSet& d) {
  for (int n = 1; n <= d.mar.count(); ++n) {
    MAR mar = d.mar.at(n);
    if (mar.HUSBAND != 0 && mar.WIFE == 0) return n;
  }
  return 0;
}

inline void add_calendar_cases(DataSet& d) {
  edit(d, CalendarFixture::kNoYear, [](IND& i) {
    i.BIRTHDATE = "15 AUG";
    i.BIRTHDAY = static_cast<int16_t>(day_of_year(i.BIRTHDATE.view()));
  });
  edit(d, CalendarFixture::kBuried, [](IND& i) { i.BURDATE = "01 MAY 1930"; });
  set_marriage(d, CalendarFixture::kMarriageWithoutYear, "14 FEB", 0, "", "");
  set_marriage(d, first_husband_only_marriage(d), "05 JUL 1890", 0, "", "");
}

}  // namespace kledg::testing
