#pragma once
// A data set with every field the GEDCOM exchange carries: all individual fields and events,
// LDS ordinances and sealings, notes, addresses, places used many times, a man with three
// marriages in an order that is not MRIN order, a family of twenty children, a family without a
// husband, deleted individuals and an empty marriage.

#include <string>

#include "store/data_set.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg::testing {

struct FullFixture {
  int john = 0;
  int mary = 0;
  int clara = 0;
  int lonely = 0;
  int first_child = 0;  // the twenty children of john and mary follow one another
};

inline int fixture_place(DataSet& data, const std::string& name) {
  PLA pla;
  pla.NAME = name;
  return data.pla.add(pla);
}

inline void fixture_notes(DataSet& data, int rin, const std::vector<std::string>& lines) {
  int n = create_notes_chain(data.his, data.ind, rin);
  for (const std::string& text : lines) {
    HIS line = data.his.at(n);
    line.NOTE = text;
    data.his.put(n, line);
    n = line.NEXTPTR;
  }
}

inline void fixture_address(DataSet& data, int rin, const char* a1, const char* a2, const char* a3,
                            const char* phone) {
  ADD add;
  add.RIN = static_cast<int16_t>(rin);
  add.NAME = data.ind.at(rin).NAME;
  add.ADD1 = a1;
  add.ADD2 = a2;
  add.ADD3 = a3;
  add.PHONE = phone;
  data.add.add(add);
}

inline void set_child_sealing(DataSet& data, int rin, const char* date, const char* temple) {
  IND ind = data.ind.at(rin);
  ind.SEALDATE = date;
  ind.SEALTEMP = temple;
  data.ind.put(rin, ind);
}

inline FullFixture build_full_fixture(DataSet& data) {
  FamilyBuilder b(data);
  FullFixture f;
  USR user;
  user.RTITLE = "The Test Families";
  user.UNAME = "Anne Writer";
  user.UADD1 = "1 High Street";
  user.UADD2 = "Leeds LS1";
  user.PHONE = "0113 555 0101";
  user.USTAKE = "Leeds Stake";
  user.STAKENO = "12345";
  data.usr.put(1, user);
  const int leeds = fixture_place(data, "Leeds, Yorkshire");
  const int york = fixture_place(data, "York");
  fixture_place(data, "\x01\x01");  // a freed place record
  const int bradford = fixture_place(data, "Bradford");
  const int zurich = fixture_place(data, "Z\x81rich");

  f.john = b.person("SMITH Junior", "John", "M", "12 Jan 1850");
  IND john = data.ind.at(f.john);
  john.OCCUP = "Blacksmith @ the forge";
  john.FLAG1 = "Y";
  john.BIRTHPLACE = static_cast<int16_t>(leeds);
  john.CHRDATE = "ABT    1850";  // dates as the editors lay them out
  john.CHRPLACE = static_cast<int16_t>(leeds);
  john.DEATHDATE = "05 Jan 1920";
  john.DEATHPLACE = static_cast<int16_t>(york);
  john.BURPLACE = static_cast<int16_t>(york);
  john.BAPDATE = "01 Feb 1860";
  john.BAPTEMP = "SLC";
  john.ENDDATE = "02 Mar 1870";
  john.ENDTEMP = "LOG";
  data.ind.put(f.john, john);
  fixture_notes(data, f.john,
                {"John was the village blacksmith.", "", "He m\x82t his wife at the f\x88te.",
                 std::string(70, 'x')});
  fixture_address(data, f.john, "1 Forge Lane", "Leeds", "Yorkshire", "0113 555 0102");

  delete_individual_record(data.ind, data.his, b.person("GONE", "Early", "M"));
  f.mary = b.person("VAN BUREN", "Mary", "F", "03 Apr 1852");
  IND mary = data.ind.at(f.mary);
  mary.BIRTHPLACE = static_cast<int16_t>(bradford);
  data.ind.put(f.mary, mary);
  const int ann = b.person("BROWN", "Ann", "F");
  f.clara = b.person("M\x9ALLER", "Clara Jos\x82", "F", "ABT    1860");
  fixture_address(data, f.clara, "Bahnhofstrasse 1", "", "", "");
  delete_individual_record(data.ind, data.his, b.person("GONE", "Late", "F"));

  f.first_child = b.person("SMITH", "Child 1", "M", "01 Jan 1876");
  for (int c = 2; c <= 20; ++c) b.person("SMITH", "Child " + std::to_string(c), c % 2 ? "M" : "F");
  set_child_sealing(data, f.first_child, "10 Oct 1900", "SLC");
  set_child_sealing(data, f.first_child + 1, "", "LOG");
  IND unknown = data.ind.at(f.first_child + 2);
  unknown.NAME = "?^";
  unknown.SEX = "?";
  unknown.DEATHPLACE = static_cast<int16_t>(zurich);
  data.ind.put(f.first_child + 2, unknown);
  IND given_only = data.ind.at(f.first_child + 3);
  given_only.NAME = "^Mary";
  data.ind.put(f.first_child + 3, given_only);

  const int peter = b.person("SMITH Jr", "Peter", "M");
  fixture_address(data, peter, "2 Mill Road", "", "Bradford", "");
  f.lonely = b.person("ALONE", "Lonely", "F");
  const int orphan = b.person("ALONE", "Baby", " ");
  const int namesake = b.person("SMITH Jr", "Peter", "M");  // the same name, his own address
  fixture_address(data, namesake, "3 Other Street", "", "", "0114 000");

  const int a = b.marry_with(f.john, f.mary, f.first_child, 20);
  MAR ma = data.mar.at(a);
  ma.MARDATE = "14 Feb 1875";
  ma.ANNIV = static_cast<int16_t>(day_of_year(ma.MARDATE.view()));
  ma.MARPLACE = static_cast<int16_t>(leeds);
  ma.SEALDATE = "15 Feb 1875";
  ma.SEALPLACE = "SLC";
  data.mar.put(a, ma);
  new_marriage(data.mar);  // an empty marriage: no husband, wife or children
  const int c = b.marry(f.john, ann, {peter});
  MAR mc = data.mar.at(c);
  mc.MARDATE = "ABT    1880";
  data.mar.put(c, mc);
  const int d = b.marry(f.john, f.clara);
  b.marry(0, f.lonely, {orphan});
  // John's marriages in his own order: Clara, Mary, Ann.
  john = data.ind.at(f.john);
  john.MRIN = {static_cast<int16_t>(d), static_cast<int16_t>(a), static_cast<int16_t>(c)};
  data.ind.put(f.john, john);
  return f;
}

}  // namespace kledg::testing
