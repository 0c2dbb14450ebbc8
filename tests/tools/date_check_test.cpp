// The date check finds each kind of impossible date planted in a sound family, once, on the
// right record, and nothing in the family as it is, nor in the same family living before the
// year 1000; a child marriage is listed apart as unusual. Through kledg check --dates too.

#include "tools/date_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/date_text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

// Father 1820-1880, mother 1823-1890, married 1844, children 1845 and 1850.
struct Family {
  // Declared before d, which is constructed over it, so the file system is built first and
  // destroyed last.
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  // Numbers follow the order of creation in a new data set: the four people become RIN 1 to 4 and
  // the marriage MRIN 1. A test below spells out RIN 3, RIN 4 and MRIN 1, so the order in the
  // constructor matters.
  int father, mother, kid1, kid2, m;
  Family() {
    d.make_new();
    testing::FamilyBuilder b(d);
    father = b.person("ASHWORTH", "John", "M", "12 Mar 1820", "19 Nov 1880");
    mother = b.person("PENROSE", "Elizabeth", "F", "27 Jan 1823", "04 Aug 1890");
    kid1 = b.person("ASHWORTH", "William", "M", "05 Jun 1845");
    kid2 = b.person("ASHWORTH", "Ellen", "F", "17 Sep 1850");
    m = b.marry(father, mother, {kid1, kid2});
    MAR mar = d.mar.at(m);
    mar.MARDATE = "02 May 1844";
    d.mar.put(m, mar);
  }
  // Works on a local copy of the record and puts it back whole, so f can change several fields in
  // one step and the check sees them together.
  void edit(int rin, const std::function<void(IND&)>& f) {
    IND i = d.ind.at(rin);
    f(i);
    d.ind.put(rin, i);
  }
  void marriage_date(const char* date) {
    MAR mar = d.mar.at(m);
    mar.MARDATE = date;
    d.mar.put(m, mar);
  }
};

// The edits pile up on one family, so each new date has to agree with those set before it.
TEST(DateCheckTest, ASoundFamilyHasNoFindings) {
  Family f;
  EXPECT_TRUE(find_impossible_dates(f.d).empty());
  // Uncertain and partial dates that could be true are not findings either.
  f.edit(f.kid1, [](IND& i) { i.BIRTHDATE = "ABT    1830"; });  // about: not compared
  // The father died 19 Nov 1880. A month without a day can begin early enough to fall inside the
  // year allowed after his death.
  f.edit(f.kid2, [](IND& i) { i.BIRTHDATE = "   Nov 1881"; });  // within a year of the death
  f.edit(f.father, [](IND& i) { i.BURDATE = "       1880"; });  // the year of the death
  f.edit(f.mother, [](IND& i) { i.CHRDATE = "29 Feb 1824"; });  // a leap day
  // Only a lower limit: the marriage may still be 1844, when the wife was 21.
  f.marriage_date("AFT    1840");
  std::vector<DateFinding> found = find_impossible_dates(f.d);
  // gtest evaluates the streamed message only when the expectation fails, so front() is reached
  // only with at least one finding.
  EXPECT_TRUE(found.empty()) << finding_line(found.front());
}

TEST(DateCheckTest, EachPlantedFaultIsFoundOnItsRecord) {
  // The record is a pointer to member because each case runs on its own Family: it names which
  // number to compare before that family exists. It points to a RIN when marriage is false and to
  // an MRIN when it is true.
  struct Case {
    const char* what;
    std::function<void(Family&)> plant;
    bool marriage;
    int Family::*record;
    const char* reason;
    bool unusual = false;
  };
  // Each fault must break one rule and no other, since the loop demands a single finding. The
  // marriage in 1834, for instance, has a wife born 27 Jan 1823 who is at most 11, but a husband
  // born in 1820 who is at least 13, so only the wife is reported.
  const Case cases[] = {
      {"death before birth",
       [](Family& f) { f.edit(f.kid1, [](IND& i) { i.DEATHDATE = "01 Jan 1845"; }); }, false,
       &Family::kid1, "death before birth"},
      {"burial before christening",
       [](Family& f) {
         // With no birth date, the christening is the earliest date left. July 1845 without a day
         // starts on the 1st, so a burial on 30 June is earlier whichever day was meant.
         f.edit(f.kid1, [](IND& i) {
           i.BIRTHDATE = "";
           i.CHRDATE = "   Jul 1845";
           i.BURDATE = "30 Jun 1845";
         });
       },
       false, &Family::kid1, "burial before christening"},
      {"before words",
       [](Family& f) { f.edit(f.kid1, [](IND& i) { i.DEATHDATE = "BEF    1845"; }); }, false,
       &Family::kid1, "death before birth"},
      {"young father",
       [](Family& f) {
         // A birth in 1831 would also make the mother, born 1823, too young and give a second
         // finding. The father turned 12 on 12 Mar 1832, so the whole of 1831 is too early for
         // him.
         f.edit(f.mother, [](IND& i) { i.BIRTHDATE = ""; });
         f.edit(f.kid1, [](IND& i) { i.BIRTHDATE = "       1831"; });
       },
       false, &Family::kid1, "born before father was 12"},
      {"young mother",
       [](Family& f) { f.edit(f.kid2, [](IND& i) { i.BIRTHDATE = "01 Jan 1835"; }); }, false,
       &Family::kid2, "born before mother was 12"},
      {"after mother's death",
       [](Family& f) {
         // Otherwise a birth in 1890 would also be reported as over a year after the father's
         // death in 1880. The date planted is the day after the mother died.
         f.edit(f.father, [](IND& i) { i.DEATHDATE = ""; });
         f.edit(f.kid2, [](IND& i) { i.BIRTHDATE = "05 Aug 1890"; });
       },
       false, &Family::kid2, "born after mother's death"},
      {"long after father's death",
       [](Family& f) { f.edit(f.kid2, [](IND& i) { i.BIRTHDATE = "   Jan 1882"; }); }, false,
       &Family::kid2, "born over a year after father's death"},
      {"marriage of a child bride", [](Family& f) { f.marriage_date("       1834"); }, true,
       &Family::m, "marriage before wife was 12", true},
      {"marriage after death", [](Family& f) { f.marriage_date("02 May 1885"); }, true, &Family::m,
       "marriage after husband's death"},
      {"no 31 February",
       [](Family& f) { f.edit(f.kid1, [](IND& i) { i.CHRDATE = "31 Feb 1846"; }); }, false,
       &Family::kid1, "no such day: christening 31 Feb 1846"},
      {"no 29 February 1900",
       [](Family& f) { f.edit(f.kid1, [](IND& i) { i.DEATHDATE = "29 Feb 1900"; }); }, false,
       &Family::kid1, "no such day: death 29 Feb 1900"},
      {"burial before death",
       [](Family& f) { f.edit(f.father, [](IND& i) { i.BURDATE = "18 Nov 1880"; }); }, false,
       &Family::father, "burial before death"},
      {"christening before birth",
       [](Family& f) { f.edit(f.kid2, [](IND& i) { i.CHRDATE = "   Aug 1850"; }); }, false,
       &Family::kid2, "christening before birth"},
      {"a life of 121 years",
       [](Family& f) { f.edit(f.kid1, [](IND& i) { i.DEATHDATE = "06 Jun 1966"; }); }, false,
       &Family::kid1, "a life of over 120 years"},
      {"after today", [](Family& f) { f.edit(f.kid1, [](IND& i) { i.BURDATE = "01 Jan 2999"; }); },
       false, &Family::kid1, "burial 01 Jan 2999 is after today"},
      {"only text", [](Family& f) { f.marriage_date("in spring"); }, true, &Family::m,
       "not a date: marriage \"in spring\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh family for each case, so no fault carries over into the next.
    Family f;
    c.plant(f);
    std::vector<DateFinding> found = find_impossible_dates(f.d);
    // Asserted, not just expected, because found[0] is read below. The message allows for an empty
    // list as well as for too many findings.
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : finding_line(found[0]));
    EXPECT_EQ(found[0].marriage, c.marriage);
    EXPECT_EQ(found[0].number, f.*c.record);
    EXPECT_EQ(found[0].reason, c.reason);
    EXPECT_EQ(found[0].unusual, c.unusual);
  }
}

// The same family a thousand years earlier: no finding for the years, and the faults found
// as they are found later.
TEST(DateCheckTest, YearsBeforeAThousandAreDatesLikeAnyOther) {
  Family f;
  // Puts a 0 in place of the first digit of the year, at index 7: "12 Mar 1820" becomes "12 Mar
  // 0820". The length test passes over blank dates, such as the children's deaths.
  auto early = [](Str<11>& date) {
    std::string text = date.clip();
    if (text.size() == 11) date = text.substr(0, 7) + "0" + text.substr(8);
  };
  for (int rin : {f.father, f.mother, f.kid1, f.kid2})
    f.edit(rin, [&](IND& i) {
      early(i.BIRTHDATE);
      early(i.DEATHDATE);
    });
  // The marriage has to move as well: left in 1844 it would come long after both deaths, now 0880
  // and 0890.
  MAR mar = f.d.mar.at(f.m);
  early(mar.MARDATE);
  f.d.mar.put(f.m, mar);
  // Shows that the years really were changed; without this the empty result below could merely
  // repeat the first test.
  ASSERT_EQ(f.d.ind.at(f.father).BIRTHDATE.clip(), "12 Mar 0820");
  std::vector<DateFinding> found = find_impossible_dates(f.d);
  EXPECT_TRUE(found.empty()) << finding_line(found.front());
  // The mother, now born 27 Jan 0823, turns 12 on 27 Jan 0835, 26 days after this birth. The
  // father is already 14, so only she is named.
  f.edit(f.kid2, [](IND& i) { i.BIRTHDATE = "01 Jan 0835"; });
  found = find_impossible_dates(f.d);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].reason, "born before mother was 12");
}

// The faults are planted in the reverse of the expected order, marriage first and the younger
// child before the elder, so the order of the lines cannot come from the order of the edits.
TEST(DateCheckTest, LinesNameTheRecordAndComeInRinThenMrinOrder) {
  Family f;
  // Between the husband's death in 1880 and the wife's in 1890, so only his is reported.
  f.marriage_date("02 May 1885");
  f.edit(f.kid2, [](IND& i) { i.DEATHDATE = "01 Jan 1849"; });
  f.edit(f.kid1, [](IND& i) { i.DEATHDATE = "01 Jan 1844"; });
  std::vector<std::string> lines;
  for (const DateFinding& d : find_impossible_dates(f.d)) lines.push_back(finding_line(d));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "RIN 3 William ASHWORTH: death before birth",
                       "RIN 4 Ellen ASHWORTH: death before birth",
                       "MRIN 1 John ASHWORTH & Elizabeth PENROSE: marriage after husband's death",
                   }));
}

// Early kings with their real dates, a child marriage on record, a burial before the death and
// a date that is only text, through kledg check --dates: the unusual after the impossible.
TEST(DateCheckTest, ThroughTheProgram) {
  testing::TempDir dir;
  {
    // The inner block ends this data set once it is saved, before the program opens the same
    // directory.
    testing::DiskDataSet disk(dir.path());
    auto& b = disk.build();
    b.person("", "Charlemagne", "M", "02 Apr 0742", "28 Jan 0814");
    b.person("", "Alfred", "M", "       0849", "26 Oct 0899");
    int richard = b.person("PLANTAGENET", "Richard", "M", "06 Jan 1367", "14 Feb 1400");
    int isabella = b.person("VALOIS", "Isabella", "F", "09 Nov 1389", "13 Sep 1409");
    int m = b.marry(richard, isabella);
    MAR mar = disk.data().mar.at(m);
    // The wife, born 9 Nov 1389, is 6 on this day; the husband is 29.
    mar.MARDATE = "31 Oct 1396";
    disk.data().mar.put(m, mar);
    int late = b.person("LATE", "Laid", "F", "01 Jan 1900", "10 Jan 1950");
    IND l = disk.data().ind.at(late);
    // One day before the death, the smallest step that is still impossible.
    l.BURDATE = "09 Jan 1950";
    l.CHRDATE = "sometime";
    disk.data().ind.put(late, l);
    disk.save();
  }
  std::string out, err;
  // Impossible dates make the exit status 1, though the findings themselves go to the standard
  // output.
  EXPECT_EQ(testing::run_kledg_args({"-C", dir.path(), "check", "--dates"}, &out, &err), 1) << err;
  EXPECT_EQ(out,
            "RIN 5 Laid LATE: not a date: christening \"sometime\"\n"
            "RIN 5 Laid LATE: burial before death\n"
            "MRIN 1 Richard PLANTAGENET & Isabella VALOIS: unusual: marriage before wife was 12\n");
  // Only the unusual left: nothing impossible, so the check passes.
  {
    RealFileSystem fs;
    DataSet d(fs, dir.path());
    bool created = false;
    ASSERT_TRUE(d.open(&created).ok());
    // RIN 5 is the fifth person added above, the one holding both planted faults.
    IND l = d.ind.at(5);
    l.BURDATE = "";
    l.CHRDATE = "";
    d.ind.put(5, l);
    // The change must be committed before the next run, which reads the data set from the
    // directory and not from this object.
    ASSERT_TRUE(d.commit().ok());
  }
  // The unusual marriage is still listed but does not affect the status. The same out is used
  // again, so the comparison relies on each run replacing its text.
  EXPECT_EQ(testing::run_kledg_args({"-C", dir.path(), "check", "--dates"}, &out, &err), 0) << err;
  EXPECT_EQ(out,
            "MRIN 1 Richard PLANTAGENET & Isabella VALOIS: unusual: marriage before wife was 12\n");
}

}  // namespace
}  // namespace kledg
