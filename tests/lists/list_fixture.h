#pragma once
// The data set the list reports are tested on: a few individuals and marriages that show each
// rule (christening and burial standing in for birth and death, a birth date with only a
// christening place, multiple marriages, a marriage with only a wife or only a husband, a
// dissolved marriage, deleted individuals, a freed place, names and places longer than their
// columns), and enough plain records for at least three pages of each list.

#include <cstdio>
#include <string>

#include "reports/report_test_util.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg::testing {

// RINs and MRINs of the special records.
struct ListFixture {
  static constexpr int kJohn = 1;   // born and died with places; two marriages; flags
  static constexpr int kMary = 2;   // christened and buried only
  static constexpr int kAlice = 3;  // born, but only a christening place
  static constexpr int kDeleted1 = 4;
  static constexpr int kEmma = 5;  // John's second wife; birth place freed
  static constexpr int kLongName = 6;
  static constexpr int kDeleted2 = 7;
  static constexpr int kNoSex = 8;  // never edited: sex blank, no given names
  static constexpr int kRose = 9;   // married without a known husband
  static constexpr int kSmithson = 10;
  static constexpr int kFirstBulk = 11;
  static constexpr int kBulkPairs = 70;  // 70 men and 70 women from RIN 11

  static constexpr int kJohnMary = 1;
  static constexpr int kJohnEmma = 2;
  static constexpr int kRoseOnly = 3;
  static constexpr int kDissolved = 4;
};

inline void edit(DataSet& d, int rin, void (*change)(IND&)) {
  IND ind;
  d.ind.get(rin, &ind);
  change(ind);
  d.ind.put(rin, ind);
}

inline void set_marriage(DataSet& d, int mrin, const char* date, int place, const char* seal,
                         const char* temple) {
  MAR mar;
  d.mar.get(mrin, &mar);
  mar.MARDATE = date;
  mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
  mar.MARPLACE = static_cast<int16_t>(place);
  mar.SEALDATE = seal;
  mar.SEALPLACE = temple;
  d.mar.put(mrin, mar);
}

inline void add_places(DataSet& d) {
  for (const char* name : {"Springfield, Sangamon, Illinois", "Boston, Suffolk, Massachusetts",
                           "St. Mary's Church, Boston", "Oak Hill Cemetery, Springfield", "Freed",
                           "Saint Bartholomew the Great, Smithfield"}) {
    PLA p;
    p.NAME = name;
    d.pla.add(p);
  }
  PLA freed;
  freed.NAME = kFreedPlaceName;
  d.pla.put(5, freed);
}

// Deleted last: a new individual would take a deleted record's RIN.
inline void delete_individuals(DataSet& d) {
  for (int rin : {ListFixture::kDeleted1, ListFixture::kDeleted2}) {
    edit(d, rin, [](IND& i) {
      i = IND();
      i.NAME = kDeletedName;
    });
  }
}

inline void add_special_individuals(FamilyBuilder& b, DataSet& d) {
  b.person("SMITH", "John Henry", "M", "12 MAR 1850", "03 JAN 1920");
  edit(d, ListFixture::kJohn, [](IND& i) {
    i.BIRTHPLACE = 1;
    i.DEATHPLACE = 2;
    i.FLAG1 = "Y";
    i.FLAG2 = "N";
    i.FLAG3 = "Y";
    i.FLAG4 = "N";
  });
  b.person("JONES", "Mary", "F");
  edit(d, ListFixture::kMary, [](IND& i) {
    i.CHRDATE = "15 JUN 1852";
    i.CHRPLACE = 3;
    i.BURDATE = "10 FEB 1901";
    i.BURPLACE = 4;
    i.FLAG1 = "N";
    i.FLAG2 = "Y";
    i.FLAG3 = "N";
    i.FLAG4 = "Y";
  });
  b.person("BROWN", "Alice", "F", "01 JAN 1855");
  edit(d, ListFixture::kAlice, [](IND& i) {
    i.CHRDATE = "05 JAN 1855";
    i.CHRPLACE = 3;
    i.DEATHDATE = "";
    i.BURDATE = "";
  });
  b.person("DELETED", "One", "M", "01 JAN 1800");
  b.person("WHITE", "Emma", "F", "ABT 1860");
  edit(d, ListFixture::kEmma, [](IND& i) { i.BIRTHPLACE = 5; });
  b.person("HAVERSTOCK-MONTGOMERY", "Elizabeth", "F", "07 SEP 1870");
  edit(d, ListFixture::kLongName, [](IND& i) {
    i.BIRTHPLACE = 6;
    i.DEATHDATE = "22 NOV 1944";
    i.DEATHPLACE = 6;
  });
  b.person("DELETED", "Two", "F");
  b.person("", "", "");
  b.person("GREEN", "Rose", "F", "30 APR 1862");
  b.person("SMITHSON", "Adam", "M", "02 FEB 1848");
}

// Bulk individuals: 70 men then 70 women, names from short lists.
inline void add_bulk_individuals(FamilyBuilder& b, DataSet& d) {
  const char* surnames[] = {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOSTER", "GRANT"};
  const char* men[] = {"Arthur", "Benjamin", "Charles", "David", "Edward",
                       "Frank",  "George",   "Henry",   "Isaac", "James"};
  const char* women[] = {"Anna",  "Bertha", "Clara", "Dora", "Edith",
                         "Flora", "Grace",  "Helen", "Ida",  "Jane"};
  const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  for (int sex = 0; sex < 2; ++sex) {
    for (int i = 0; i < ListFixture::kBulkPairs; ++i) {
      const int k = sex * ListFixture::kBulkPairs + i;
      char birth[16];
      std::snprintf(birth, sizeof birth, "%02d %s %d", k % 28 + 1, months[k % 12], 1820 + k % 60);
      std::string death;
      if (k % 3 == 0)
        death = "01 " + std::string(months[(k + 5) % 12]) + " 19" + std::to_string(10 + k % 80);
      int rin = b.person(surnames[k % 7], sex == 0 ? men[i % 10] : women[i % 10], sex ? "F" : "M",
                         birth, death);
      IND ind;
      d.ind.get(rin, &ind);
      ind.BIRTHPLACE = static_cast<int16_t>(k % 4 + 1);
      if (!death.empty()) ind.DEATHPLACE = static_cast<int16_t>((k + 1) % 4 + 1);
      ind.FLAG1 = k % 2 ? "Y" : "N";
      ind.FLAG2 = k % 3 ? "N" : "Y";
      ind.FLAG3 = "N";
      ind.FLAG4 = k % 5 ? "N" : "Y";
      d.ind.put(rin, ind);
    }
  }
}

// Bulk marriages: each man with the woman of his number; even men also with the next woman;
// odd men also in a marriage without a known wife.
inline void add_bulk_marriages(FamilyBuilder& b, DataSet& d) {
  const int men = ListFixture::kFirstBulk;
  const int women = men + ListFixture::kBulkPairs;
  for (int i = 0; i < ListFixture::kBulkPairs; ++i) {
    int mrin = b.marry(men + i, women + i);
    char date[16];
    std::snprintf(date, sizeof date, "%02d JUN %d", i % 28 + 1, 1845 + i % 60);
    set_marriage(d, mrin, date, i % 4 + 1, i % 5 == 0 ? "02 JUL 1900" : "",
                 i % 5 == 0 ? "SLC" : "");
  }
  for (int i = 0; i < ListFixture::kBulkPairs; ++i) {
    if (i % 2 == 0) b.marry(men + i, women + (i + 1) % ListFixture::kBulkPairs);
    if (i % 2 == 1) b.marry(men + i, 0);
  }
}

// The whole data set, with a report title, on disk in dir.
inline void build_list_fixture(const std::string& dir) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  FamilyBuilder& b = disk.build();
  add_places(d);
  add_special_individuals(b, d);
  b.marry(ListFixture::kJohn, ListFixture::kMary);
  b.marry(ListFixture::kJohn, ListFixture::kEmma);
  b.marry(0, ListFixture::kRose);
  b.marry(0, 0);
  set_marriage(d, ListFixture::kJohnMary, "20 MAY 1875", 6, "01 JUN 1876", "SLC");
  set_marriage(d, ListFixture::kJohnEmma, "ABT 1890", 5, "", "");
  set_marriage(d, ListFixture::kRoseOnly, "11 NOV 1885", 2, "", "LOG");
  add_bulk_individuals(b, d);
  add_bulk_marriages(b, d);
  delete_individuals(d);
  b.user("The Example Family Records", "A. Researcher");
  disk.save();
}

// The configuration the lists are made with: printer codes and user-flag captions.
inline void configure(DR* dr) {
  set_printer_codes(dr);
  dr->F13 = "Bapt";
  dr->F15 = "Vet";
  dr->F17 = "Immi";
  dr->F19 = "Src";
}

// Characters from..from+len-1 of a report line (counted from 1).
inline std::string cols(const std::string& line, int from, int len) {
  return line.substr(static_cast<size_t>(from - 1), static_cast<size_t>(len));
}

// The report lines of a report file (record 2 onward), each 140 characters.
inline std::vector<std::string> report_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 141; at + 140 <= bytes.size(); at += 141) lines.push_back(bytes.substr(at, 140));
  return lines;
}

}  // namespace kledg::testing
