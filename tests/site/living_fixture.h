#pragma once
// A data set with people the site must keep private by every branch of the living rule, and
// others it must show, each with dates, places and notes of their own to look for in the
// site's files. The year is 2027 (KLEDG_NOW).

#include <string>
#include <vector>

#include "store/numbering.h"
#include "support/fixture.h"

namespace kledg::testing {

inline constexpr const char* kLivingNow = "KLEDG_NOW=2027-01-05T12:00";

struct LivingFixture {
  std::vector<int> living;           // RINs the rule keeps private
  std::vector<std::string> secrets;  // their dates, places and notes as the pages would write them
  std::vector<std::string> shown_texts;  // the others' texts, which the site shows
};

inline void set_notes(DataSet& d, int rin, const std::string& text) {
  int first = create_notes_chain(d.his, d.ind, rin);
  HIS line = d.his.at(first);
  line.NOTE = text;
  d.his.put(first, line);
}

inline void set_place(DataSet& d, int rin, int16_t IND::*field, const std::string& name) {
  IND i = d.ind.at(rin);
  i.*field = static_cast<int16_t>(new_place(d.pla, name));
  d.ind.put(rin, i);
}

inline LivingFixture make_living_family(const std::string& dir) {
  DiskDataSet disk(dir);
  FamilyBuilder& b = disk.build();
  DataSet& d = disk.data();
  LivingFixture f;
  // Born less than 100 years ago.
  int alma = b.person("ASHBY", "Alma", "F", "17 Jun 1991");
  set_place(d, alma, &IND::BIRTHPLACE, "Alderbrook");
  set_notes(d, alma, "Alma keeps bees on the allotment");
  // Christened less than 100 years ago, no birth date.
  int bert = b.person("ASHBY", "Bert", "M");
  IND i = d.ind.at(bert);
  i.CHRDATE = "03 Sep 1990";
  i.CHRPLACE = static_cast<int16_t>(new_place(d.pla, "Birchvale"));
  d.ind.put(bert, i);
  // No birth date; a child born less than 80 years ago.
  int cora = b.person("COLE", "Cora", "F");
  i = d.ind.at(cora);
  i.BAPDATE = "12 Feb 1970";
  i.OCCUP = "Clockmaker";
  d.ind.put(cora, i);
  set_notes(d, cora, "Cora mended clocks for the whole street");
  int cal = b.person("COLE", "Calum", "M", "21 Oct 1958");
  b.marry(0, cora, {cal});
  // No birth date; a marriage less than 80 years ago, to a man who died.
  int dora = b.person("DUNN", "Dora", "F");
  int dan = b.person("DUNN", "Daniel", "M", "04 Apr 1925", "09 Sep 2001");
  int dm = b.marry(dan, dora);
  MAR m = d.mar.at(dm);
  m.MARDATE = "14 May 1962";
  m.MARPLACE = static_cast<int16_t>(new_place(d.pla, "Dunmore Chapel"));
  d.mar.put(dm, m);
  // No dated fact at all, a place without a date, and a living child.
  int eli = b.person("ASHBY", "Eli", "M");
  set_place(d, eli, &IND::BIRTHPLACE, "Elmstead");
  set_notes(d, eli, "Eli drove the milk float");
  b.marry(eli, 0, {alma, bert});
  // Shown: born more than 100 years ago without a death; dead; a father whose only child was
  // born more than 80 years ago (the child, born less than 100 years ago, is living).
  int fay = b.person("FENN", "Fay", "F", "02 Jan 1900");
  set_place(d, fay, &IND::BIRTHPLACE, "Foxhollow");
  int gil = b.person("GRAY", "Gilbert", "M", "08 Aug 1950", "30 Nov 2020");
  set_notes(d, gil, "Gilbert sailed to Greenland twice");
  int hal = b.person("HART", "Hal", "M");
  int ivy = b.person("HART", "Ivy", "F", "19 Mar 1930");
  set_place(d, ivy, &IND::BIRTHPLACE, "Ivybridge");
  b.marry(hal, 0, {ivy});
  (void)fay;
  (void)gil;
  f.living = {alma, bert, cora, cal, dora, eli, ivy};
  f.secrets = {"Alma",        "17 Jun 1991", "1991",      "Alderbrook",  "bees",
               "Bert",        "3 Sep 1990",  "1990",      "Birchvale",   "Cora",
               "12 Feb 1970", "Clockmaker",  "clocks",    "Calum",       "1958",
               "Dora",        "14 May 1962", "1962",      "Dunmore",     "Eli ",
               "Elmstead",    "milk float",  "Ivybridge", "19 Mar 1930", "Ivy HART"};
  f.shown_texts = {"Fay FENN",       "2 Jan 1900", "Foxhollow",    "Gilbert GRAY", "Greenland",
                   "1925\u20132001", "Hal HART",   "Living ASHBY", "Living HART"};
  b.user("The Ashbys", "Ann Ashby");
  disk.save();
  return f;
}

}  // namespace kledg::testing
