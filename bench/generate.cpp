/*
 * Fills a new data set with places, people and marriages and commits it together with its
 * configuration. One Random feeds the people first and the marriages after them, so a changed draw
 * shifts what follows. The people stay in a vector while the marriages are built, because a
 * marriage writes its number back into the records of its spouses and children; only then are they
 * added. Record numbers start at 1 and are stored as int16_t, so no count in DataSetSize may
 * exceed 32767.
 */
#include "generate.h"

#include <cstdio>

#include "store/config.h"
#include "store/data_set.h"
#include "store/text.h"

namespace kledg::bench {

namespace {

// A small linear congruential generator: the same sequence on every machine.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};

// Accented letters are single bytes here, as in code page 437, not UTF-8 sequences.
const char* const kSurnames[] = {
    "SMITH",  "JONES",   "BROWN",   "TAYLOR", "WILSON",  "DAVIES", "EVANS",   "THOMAS",
    "JOHNSON", "ROBERTS", "WALKER", "WRIGHT", "ROBINSON", "THOMPSON", "WHITE", "HUGHES",
    "EDWARDS", "GREEN",   "HALL",   "WOOD",   "HARRIS",  "LEWIS",  "MARTIN",  "JACKSON",
    "CLARKE", "CLARK",   "TURNER",  "HILL",   "SCOTT",   "COOPER", "MORRIS",  "WARD",
    "MOORE",  "KING",    "WATSON",  "BAKER",  "HARRISON", "MORGAN", "PATEL",  "YOUNG",
    "ALLEN",  "MITCHELL", "JAMES",  "ANDERSON", "PHILLIPS", "LEE",  "BELL",    "PARKER",
    "DAVIS",  "M\x81LLER", "LAMBERT", "FOSTER", "OWEN",   "HOLMES", "BARNES",  "KNIGHT"};
const char* const kMaleNames[] = {"John",   "William", "James", "George", "Thomas", "Henry",
                                  "Charles", "Joseph", "Samuel", "Edward", "Robert", "Fran\x87ois"};
const char* const kFemaleNames[] = {"Mary",     "Elizabeth", "Sarah", "Ann",   "Jane",
                                    "Margaret", "Emma",      "Alice", "Ellen", "Hannah",
                                    "Catherine", "Ren\x82" "e"};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

template <class T, size_t N>
const T& pick(Random& r, const T (&list)[N]) {
  return list[r.below(static_cast<int>(N))];
}

std::string date(Random& r, int from_year, int span) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d %s %04d", 1 + r.below(28), pick(r, kMonths),
                from_year + r.below(span));
  return buf;
}

IND person(Random& r, int i, int places) {
  IND ind;
  // Odd numbers are male and even ones female. The marriage loop relies on this when it takes 2m-1
  // as husband and 2m as wife.
  bool male = i % 2 == 1;
  ind.NAME = stored_name(pick(r, kSurnames), male ? pick(r, kMaleNames) : pick(r, kFemaleNames));
  ind.SEX = male ? "M" : "F";
  ind.BIRTHDATE = date(r, 1700, 250);
  // Computed from the stored date text, so BIRTHDATE has to be set first.
  ind.BIRTHDAY = static_cast<int16_t>(day_of_year(ind.BIRTHDATE.view()));
  ind.BIRTHPLACE = static_cast<int16_t>(1 + r.below(places));
  if (r.below(3) == 0) {
    ind.DEATHDATE = date(r, 1760, 250);
    ind.DEATHPLACE = static_cast<int16_t>(1 + r.below(places));
  }
  ind.FLAG1 = "N";
  ind.FLAG2 = "N";
  ind.FLAG3 = "N";
  ind.FLAG4 = "N";
  return ind;
}

}  // namespace

Status generate_data_set(const std::string& dir, const DataSetSize& size) {
  RealFileSystem fs;
  DataSet d(fs, dir);
  d.make_new();
  Random r(20261222);
  for (int p = 1; p <= size.places; ++p) {
    PLA pla;
    char buf[40];
    // p makes each name distinct, while the county repeats every 97 places: p = 100 gives "Town
    // 0100, County 003, State".
    std::snprintf(buf, sizeof buf, "Town %04d, County %03d, State", p, p % 97);
    pla.NAME = buf;
    d.pla.add(pla);
  }
  std::vector<IND> people;
  people.reserve(size.individuals);
  for (int i = 1; i <= size.individuals; ++i) people.push_back(person(r, i, size.places));
  // Marriage m joins individuals 2m-1 (husband) and 2m (wife); the children of a marriage are
  // individuals numbered after both spouses, so every tree goes down the file.
  int next_child = 3;
  for (int m = 1; m <= size.marriages; ++m) {
    MAR mar;
    int husband = 2 * m - 1;
    int wife = 2 * m;
    // An odd count leaves the last individual unmarried: with 32767 individuals, marriage 16383
    // takes 32765 and 32766.
    if (wife > size.individuals) break;
    mar.HUSBAND = static_cast<int16_t>(husband);
    mar.WIFE = static_cast<int16_t>(wife);
    mar.MARDATE = date(r, 1720, 250);
    mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
    mar.MARPLACE = static_cast<int16_t>(1 + r.below(size.places));
    // Gives 0 to 4 children, so CHILD is filled up to index 3 at most. The average of two matches
    // the two individuals each marriage uses up as spouses.
    int children = r.below(5);
    // Keeps children numbered after their parents. If marriage 1 has no children, next_child is
    // still 3 when marriage 2 joins 3 and 4, so it moves to 5, and 3 and 4 stay without parents.
    if (next_child <= wife) next_child = wife + 1;
    for (int c = 0; c < children && next_child <= size.individuals; ++c) {
      IND& child = people[next_child - 1];
      if (child.PAR_MRIN != 0) break;
      child.PAR_MRIN = static_cast<int16_t>(m);
      mar.CHILD[c] = static_cast<int16_t>(next_child++);
    }
    people[husband - 1].MRIN[0] = static_cast<int16_t>(m);
    people[wife - 1].MRIN[0] = static_cast<int16_t>(m);
    d.mar.add(mar);
  }
  // Added in vector order, so that people[n - 1] becomes the individual the marriages call n.
  for (const IND& ind : people) d.ind.add(ind);
  USR usr;
  usr.RTITLE = "Benchmark Family History";
  usr.UNAME = "Generated Data";
  d.usr.put(1, usr);
  // Drops the final "/", which dir must therefore have.
  Config config(fs, dir.substr(0, dir.size() - 1));
  Status s = config.load();
  if (!s.ok()) return s;
  config.dr.F1 = "./";
  config.save();
  s = d.commit();
  // The configuration is committed only once the data set's own commit has succeeded; the first
  // failure is what the caller gets.
  if (s.ok()) s = config.commit();
  return s;
}

}  // namespace kledg::bench
