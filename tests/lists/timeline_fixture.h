#pragma once
// The individuals the time line is tested on: each shows one rule of the scale and the bars
// (a bar up to this year, a marriage mark, christening and burial standing in, years before
// and after the scale, a death mark on the last position), and numbered entries for paging.

#include <cstdio>
#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "store/records.h"
#include "support/fixture.h"

namespace kledg::testing {

struct TimeLineFixture {
  static constexpr int kJohn = 1;     // born 12 MAR 1850, never married, living
  static constexpr int kMary = 2;     // christened 1852, buried 1901, married 1875
  static constexpr int kWilliam = 3;  // born 1845, died 1910, Mary's husband
  static constexpr int kThomas = 4;   // born 1500 (before the scale), died 1570
  static constexpr int kFuture = 5;   // born 2040, died 2060 (after the scale)
  static constexpr int kDeathOnly = 6;
  static constexpr int kAnne = 7;  // born 1600, died 1660
  static constexpr int kLongName = 8;
  static constexpr int kLate = 9;  // born 1990, died 2049: the death mark on position 100
  static constexpr int kPeople = 9;
};

inline void build_timeline_people(const std::string& dir) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  FamilyBuilder& b = disk.build();
  b.person("SMITH", "John", "M", "12 MAR 1850");
  b.person("JONES", "Mary", "F");
  edit(d, TimeLineFixture::kMary, [](IND& i) {
    i.CHRDATE = "15 JUN 1852";
    i.BURDATE = "10 FEB 1901";
  });
  b.person("BROWN", "William", "M", "02 FEB 1845", "03 MAR 1910");
  b.person("OLD", "Thomas", "M", "01 JAN 1500", "01 JAN 1570");
  b.person("NEWMAN", "Future", "F", "01 JAN 2040", "01 JAN 2060");
  b.person("DEATH", "Only", "M", "", "01 JAN 1900");
  b.person("EARLY", "Anne", "F", "01 JAN 1600", "01 JAN 1660");
  b.person("HAVERSTOCK-MONTGOMERY", "Elizabeth Victoria", "F", "07 SEP 1870", "22 NOV 1944");
  b.person("LATE", "Lucy", "F", "01 JAN 1990", "01 JAN 2049");
  int mrin = b.marry(TimeLineFixture::kWilliam, TimeLineFixture::kMary);
  set_marriage(d, mrin, "20 MAY 1875", 0, "", "");
  b.user("The Example Family Records", "A. Researcher");
  disk.save();
}

// n entries named "Entry  1" to "Entry  n", with bars of different lengths.
inline std::vector<TL> numbered_entries(int n) {
  std::vector<TL> entries;
  for (int k = 1; k <= n; ++k) {
    TL e;
    char name[24];
    std::snprintf(name, sizeof name, "Entry %2d", k);
    e.NAME = name;
    e.BIR = static_cast<uint8_t>(55 + k % 10);
    e.MAR = static_cast<uint8_t>(e.BIR + 4);
    e.DTH = static_cast<uint8_t>(e.BIR + 8 + k % 7);
    entries.push_back(e);
  }
  return entries;
}

}  // namespace kledg::testing
