#pragma once
// The family the charts are tested on. Thomas ASHBY has all eight great-grandparents, and his
// paternal line goes up four generations more, so the automatic pedigree continues it on a
// chart of its own; two great-grandmothers are sisters (a pedigree collapse). His father was
// married twice; he himself three times, with 7 children in the first marriage and 17 in the
// third; a daughter's line goes three generations further down. Christening and burial stand
// in for missing birth and death dates; notes run longer than the sheets' notes areas; one
// child's notes start with a blank line. There is a person without any relatives, a
// dissolved marriage, a deleted individual and a chain of 22 generations of fathers.

#include <string>
#include <vector>

#include "reports/report_test_util.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/session.h"

namespace kledg::testing {

struct ChartFamily {
  // Thomas and his ancestors, by their position on his pedigree chart.
  int thomas = 0, robert = 0, helen = 0;                       // 1, 2, 3
  int william = 0, mary = 0, john = 0, ann = 0;                // 4-7
  int henry = 0, jane = 0, george = 0, sarah = 0;              // 8-11
  int samuel = 0, emma = 0, joseph = 0, ruth = 0;              // 12-15
  int peter = 0, martha = 0, roger = 0, walter = 0, hugh = 0;  // Henry's line
  int edward = 0, lucy = 0;  // parents of the sisters Jane and Emma FOX
  // Wives and other spouses.
  int grace = 0, rose = 0, alice = 0, ida = 0, nora = 0, vera = 0, frank = 0, leo = 0;
  // Descendants.
  std::vector<int> graces_children;  // 7
  std::vector<int> alices_children;  // 17
  int arthur = 0, beatrice = 0, cecil = 0, dorothy = 0, george_jr = 0;
  int harold = 0, iris = 0, paul = 0;
  int lone = 0;            // no parents, no marriages
  int deleted = 0;         // a deleted record
  std::vector<int> chain;  // 22 generations of fathers: chain[0] the youngest
  // Marriages.
  int thomas_grace = 0, thomas_rose = 0, thomas_alice = 0;
  int william_mary = 0, robert_ida = 0, robert_helen = 0;
  int roger_only = 0;  // Roger's marriage, the wife not recorded
  int dissolved = 0;
  int arthur_nora = 0, arthur_vera = 0;
};

inline IND read_ind(DataSet& d, int rin) {
  IND ind;
  d.ind.get(rin, &ind);
  return ind;
}

inline void change(DataSet& d, int rin, void (*edit)(IND&)) {
  IND ind = read_ind(d, rin);
  edit(ind);
  d.ind.put(rin, ind);
}

inline void set_places(DataSet& d, int rin, int birth, int death) {
  IND ind = read_ind(d, rin);
  ind.BIRTHPLACE = static_cast<int16_t>(birth);
  ind.DEATHPLACE = static_cast<int16_t>(death);
  d.ind.put(rin, ind);
}

inline void set_notes(DataSet& d, int rin, const std::vector<std::string>& lines) {
  int n = create_notes_chain(d.his, d.ind, rin);
  for (const std::string& text : lines) {
    HIS his;
    d.his.get(n, &his);
    his.NOTE = text;
    d.his.put(n, his);
    n = his.NEXTPTR;
  }
}

inline void set_marriage(DataSet& d, int mrin, const char* date, int place, const char* seal = "",
                         const char* temple = "") {
  MAR mar;
  d.mar.get(mrin, &mar);
  mar.MARDATE = date;
  mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
  mar.MARPLACE = static_cast<int16_t>(place);
  mar.SEALDATE = seal;
  mar.SEALPLACE = temple;
  d.mar.put(mrin, mar);
}

// Puts the children in the marriage's child slots, linked both ways.
inline void add_children(DataSet& d, int mrin, const std::vector<int>& children) {
  MAR mar;
  d.mar.get(mrin, &mar);
  for (size_t i = 0; i < children.size(); ++i) {
    mar.CHILD[i] = static_cast<int16_t>(children[i]);
    IND ind = read_ind(d, children[i]);
    ind.PAR_MRIN = static_cast<int16_t>(mrin);
    d.ind.put(children[i], ind);
  }
  d.mar.put(mrin, mar);
}

// Places 1-7.
enum ChartPlace {
  kLiverpool = 1,
  kBristol,
  kStNicholas,
  kAnfield,
  kCardiff,
  kHolyTrinity,
  kLongPlace,
};

inline void add_chart_places(DataSet& d) {
  for (const char* name : {"Liverpool, Lancashire, England", "Bristol, Gloucestershire, England",
                           "St. Nicholas Church, Liverpool", "Anfield Cemetery, Liverpool",
                           "Cardiff, Glamorgan, Wales", "Holy Trinity Church, Bristol",
                           "Llanfairpwllgwyngyll, Anglesey, Wales"}) {
    PLA p;
    p.NAME = name;
    d.pla.add(p);
  }
}

inline void add_ancestors(FamilyBuilder& b, DataSet& d, ChartFamily* f) {
  f->hugh = b.person("ASHBY", "Hugh", "M", "02 FEB 1720");
  f->walter = b.person("ASHBY", "Walter", "M", "10 OCT 1748", "03 MAR 1801");
  f->roger = b.person("ASHBY", "Roger", "M", "17 JUN 1771");
  f->peter = b.person("ASHBY", "Peter", "M", "23 SEP 1795", "14 JAN 1860");
  f->martha = b.person("REED", "Martha", "F", "09 APR 1799");
  f->edward = b.person("FOX", "Edward", "M", "30 NOV 1801");
  f->lucy = b.person("HILL", "Lucy", "F", "12 DEC 1803");
  f->henry = b.person("ASHBY", "Henry", "M", "05 MAY 1820", "19 AUG 1888");
  f->jane = b.person("FOX", "Jane", "F", "21 JAN 1824");
  f->george = b.person("DAWSON", "George", "M", "08 AUG 1818");
  f->sarah = b.person("ELLIS", "Sarah", "F", "15 MAR 1821");
  f->samuel = b.person("CARTER", "Samuel", "M", "01 JUL 1822");
  f->emma = b.person("FOX", "Emma", "F", "27 FEB 1827");
  f->joseph = b.person("MOORE", "Joseph", "M", "11 NOV 1819");
  f->ruth = b.person("PAGE", "Ruth", "F", "06 JUN 1823");
  f->william = b.person("ASHBY", "William", "M", "14 APR 1845", "02 DEC 1910");
  f->mary = b.person("DAWSON", "Mary", "F", "03 OCT 1848");
  f->john = b.person("CARTER", "John", "M", "19 SEP 1850");
  f->ann = b.person("MOORE", "Ann", "F", "25 DEC 1852");
  f->robert = b.person("ASHBY", "Robert", "M", "07 JAN 1870", "30 APR 1931");
  f->helen = b.person("CARTER", "Helen", "F", "16 JUL 1874");
  f->ida = b.person("FINCH", "Ida", "F", "04 MAR 1871", "22 MAY 1894");
  f->thomas = b.person("ASHBY", "Thomas", "M", "04 JUL 1898", "11 NOV 1970");
  set_places(d, f->thomas, kLiverpool, kCardiff);
  set_places(d, f->robert, kBristol, kLiverpool);
  set_places(d, f->henry, kLongPlace, 0);
  change(d, f->thomas, [](IND& i) {
    i.OCCUP = "Master Mariner";
    i.FLAG1 = "Y";
    i.FLAG2 = "N";
    i.FLAG3 = "Y";
    i.FLAG4 = "N";
    i.BAPDATE = "12 AUG 1950";
    i.BAPTEMP = "SLA";
    i.ENDDATE = "03 SEP 1951";
    i.ENDTEMP = "LON";
    i.SEALDATE = "03 SEP 1951";
    i.SEALTEMP = "LON";
  });
  change(d, f->robert, [](IND& i) { i.OCCUP = "Blacksmith"; });
  // Helen: christened and buried, without birth and death dates.
  change(d, f->helen, [](IND& i) {
    i.BIRTHDATE = "";
    i.BIRTHDAY = 0;
    i.CHRDATE = "20 JUL 1874";
    i.CHRPLACE = kHolyTrinity;
    i.BURDATE = "09 FEB 1950";
    i.BURPLACE = kAnfield;
  });
  b.marry(f->hugh, 0, {f->walter});
  b.marry(f->walter, 0, {f->roger});
  f->roger_only = b.marry(f->roger, 0, {f->peter});
  b.marry(f->peter, f->martha, {f->henry});
  b.marry(f->edward, f->lucy, {f->jane, f->emma});
  b.marry(f->henry, f->jane, {f->william});
  b.marry(f->george, f->sarah, {f->mary});
  b.marry(f->samuel, f->emma, {f->john});
  b.marry(f->joseph, f->ruth, {f->ann});
  f->william_mary = b.marry(f->william, f->mary, {f->robert});
  set_marriage(d, f->william_mary, "12 MAY 1868", kBristol);
  b.marry(f->john, f->ann, {f->helen});
  f->robert_ida = b.marry(f->robert, f->ida);
  set_marriage(d, f->robert_ida, "01 JUN 1892", kCardiff);
  f->robert_helen = b.marry(f->robert, f->helen, {f->thomas});
  set_marriage(d, f->robert_helen, "18 SEP 1896", kLiverpool);
}

inline void add_graces_children(FamilyBuilder& b, DataSet& d, ChartFamily* f) {
  f->arthur = b.person("ASHBY", "Arthur", "M", "02 MAR 1925");
  f->beatrice = b.person("ASHBY", "Beatrice", "F", "18 JUN 1926");
  f->cecil = b.person("ASHBY", "Cecil", "M");
  f->dorothy = b.person("ASHBY", "Dorothy", "F", "30 AUG 1930");
  int edwin = b.person("ASHBY", "Edwin", "M", "11 JAN 1932");
  int florence = b.person("ASHBY", "Florence", "F", "05 MAY 1934");
  f->george_jr = b.person("ASHBY", "George", "M", "27 OCT 1936");
  f->graces_children = {f->arthur, f->beatrice, f->cecil,    f->dorothy,
                        edwin,     florence,    f->george_jr};
  change(d, f->arthur, [](IND& i) { i.OCCUP = "Assistant Superintendent of Railway Works"; });
  change(d, f->cecil, [](IND& i) {
    i.CHRDATE = "14 MAR 1929";
    i.CHRPLACE = kStNicholas;
  });
  change(d, f->dorothy, [](IND& i) {
    i.BURDATE = "02 JAN 1990";
    i.BURPLACE = kAnfield;
    i.BAPDATE = "01 JAN 1939";
    i.BAPTEMP = "LON";
  });
  set_notes(d, f->george_jr, {"", "Served in the merchant navy.", "Settled in Cardiff."});
  f->nora = b.person("OWEN", "Nora", "F", "14 FEB 1927");
  f->vera = b.person("PRICE", "Vera", "F", "09 SEP 1930");
  f->frank = b.person("NASH", "Frank", "M", "22 APR 1924");
  f->harold = b.person("NASH", "Harold", "M", "13 MAR 1950");
  f->iris = b.person("NASH", "Iris", "F", "07 JUL 1952");
  f->leo = b.person("MARSH", "Leo", "M", "19 DEC 1950");
  f->paul = b.person("MARSH", "Paul", "M", "01 APR 1975");
  f->arthur_nora = b.marry(f->arthur, f->nora);
  set_marriage(d, f->arthur_nora, "06 JUN 1949", kLiverpool);
  f->arthur_vera = b.marry(f->arthur, f->vera);
  set_marriage(d, f->arthur_vera, "15 AUG 1960", kCardiff);
  int m = b.marry(f->frank, f->beatrice, {f->harold, f->iris});
  set_marriage(d, m, "20 OCT 1948", kBristol);
  b.marry(f->leo, f->iris, {f->paul});
}

inline void add_alices_children(FamilyBuilder& b, ChartFamily* f) {
  const char* given[] = {"Adam", "Bella", "Carl",  "Daisy", "Ethan",  "Fanny",
                         "Guy",  "Hazel", "Ivan",  "Joan",  "Karl",   "Lena",
                         "Max",  "Nora",  "Oscar", "Pearl", "Quentin"};
  for (int i = 0; i < 17; ++i) {
    std::string birth =
        (i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + " MAR " + std::to_string(1945 + i);
    f->alices_children.push_back(b.person("ASHBY", given[i], i % 2 == 0 ? "M" : "F", birth));
  }
}

inline void add_thomas_families(FamilyBuilder& b, DataSet& d, ChartFamily* f) {
  f->grace = b.person("BELL", "Grace", "F", "22 FEB 1902", "17 JUN 1940");
  f->rose = b.person("KING", "Rose", "");  // never given a sex
  f->alice = b.person("LANE", "Alice", "F", "08 AUG 1915");
  change(d, f->grace, [](IND& i) {
    i.OCCUP = "Schoolteacher";
    i.BIRTHPLACE = kBristol;
    i.SEALDATE = "10 OCT 1952";
    i.SEALTEMP = "SLA";
  });
  add_graces_children(b, d, f);
  add_alices_children(b, f);
  f->thomas_grace = b.marry(f->thomas, f->grace);
  add_children(d, f->thomas_grace, f->graces_children);
  set_marriage(d, f->thomas_grace, "14 APR 1924", kStNicholas, "10 OCT 1952", "SLA");
  f->thomas_rose = b.marry(f->thomas, f->rose);
  set_marriage(d, f->thomas_rose, "ABT 1941", 0);
  f->thomas_alice = b.marry(f->thomas, f->alice);
  add_children(d, f->thomas_alice, f->alices_children);
  set_marriage(d, f->thomas_alice, "03 JUN 1944", kCardiff);
}

inline void add_notes(DataSet& d, const ChartFamily& f) {
  set_notes(d, f.thomas,
            {"Went to sea at fourteen on the barque Mersey Star.",
             "Master's certificate 1925; commanded the SS Halcyon 1930-1946.",
             "Torpedoed twice in the Atlantic, 1941 and 1943.", "Retired to Cardiff in 1958.",
             "Buried at Cathays Cemetery, Cardiff.", "Letters kept by his granddaughter Iris."});
  set_notes(
      d, f.alice,
      {"Born in Swansea, the eldest of nine.", "Worked as a nurse at Cardiff Royal Infirmary.",
       "Married Thomas in 1944 while he was on leave.", "Raised seventeen children.",
       "Sang in the chapel choir for forty years.", "Kept the family bible.",
       "The bible lists every birth from 1945.", "Moved to Penarth in 1972.", "Died there in 1999.",
       "Her diaries are with the family."});
  set_notes(d, f.grace, {"Taught at the Bristol Road school.", "Died of influenza."});
}

// 22 generations of fathers; the youngest first.
inline void add_chain(FamilyBuilder& b, ChartFamily* f) {
  int child = 0;
  for (int g = 0; g < 22; ++g) {
    int father = b.person("LONGLINE", "Gen" + std::to_string(g + 1), "M",
                          "01 JAN " + std::to_string(1990 - 25 * g));
    f->chain.push_back(father);
    if (child != 0) b.marry(father, 0, {child});
    child = father;
  }
}

// The whole family on disk in dir, with the submitter's details.
inline ChartFamily build_chart_family(const std::string& dir) {
  ChartFamily f;
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  FamilyBuilder& b = disk.build();
  add_chart_places(d);
  add_ancestors(b, d, &f);
  add_thomas_families(b, d, &f);
  add_notes(d, f);
  f.lone = b.person("WOLF", "Lone", "M", "01 JAN 1900");
  f.dissolved = b.marry(0, 0);
  add_chain(b, &f);
  // Deleted last: a new individual would take its RIN.
  f.deleted = b.person("GONE", "Deleted", "M", "01 JAN 1901");
  delete_individual_record(d.ind, d.his, f.deleted);
  b.user("The Ashby Family Papers", "Margaret Ashby-Jones");
  USR usr;
  d.usr.get(1, &usr);
  usr.UADD1 = "14 Harbour View";
  usr.UADD2 = "Penarth, Glamorgan CF64 1AA";
  usr.PHONE = "029 2070 1234";
  usr.USTAKE = "Cardiff Wales Stake";
  usr.STAKENO = "0512345";
  d.usr.put(1, usr);
  disk.save();
  return f;
}

// The configuration the charts are made with: printer codes, the line character, user flags.
inline void configure_charts(DR* dr) {
  set_printer_codes(dr);
  dr->F4 = "_";
  dr->F13 = "Bapt";
  dr->F14 = "Baptism record seen";
  dr->F15 = "Vet";
  dr->F16 = "Served in the forces";
  dr->F17 = "Immi";
  dr->F18 = "Emigrated";
  dr->F19 = "Src";
  dr->F20 = "Sources checked";
}

// The screen at the first wait that found the key script used up: a message a report shows
// before it returns.
class ScreenAtEnd {
 public:
  explicit ScreenAtEnd(Session& s) {
    ScriptTerminal* term = s.term.get();
    term->set_on_exhausted([this, term] {
      if (!seen_) text_ = term->last_screen().text_utf8();
      seen_ = true;
    });
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool seen_ = false;
};

// The report lines of a report file (record 2 onward), each 140 characters.
inline std::vector<std::string> report_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 141; at + 140 <= bytes.size(); at += 141) lines.push_back(bytes.substr(at, 140));
  return lines;
}

// Characters from..from+len-1 of a report line (counted from 1).
inline std::string cols(const std::string& line, int from, int len) {
  return line.substr(static_cast<size_t>(from - 1), static_cast<size_t>(len));
}

// The width a line's text takes: up to its last character that is not a blank.
inline int used_width(const std::string& line) {
  size_t end = line.find_last_not_of(' ');
  return end == std::string::npos ? 0 : static_cast<int>(end) + 1;
}

// The summary record's counts: lines in columns 1-8, pages in 9-16.
struct Summary {
  int lines = 0;
  int pages = 0;
};
inline Summary summary_of(const std::string& bytes) {
  return {std::stoi(bytes.substr(0, 8)), std::stoi(bytes.substr(8, 8))};
}

}  // namespace kledg::testing
