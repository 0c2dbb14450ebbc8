// kledg check --dates lists the dates that cannot all be true without writing anything, and
// kledg check --repair lays dates typed in other forms into the 11-character form.

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "store/record_file.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg_args;
using testing::TempDir;

struct CheckDatesCli : ::testing::Test {
  TempDir dir;
  testing::DiskDataSet d{dir.path()};
  int john = 0, mary = 0, kid = 0, m = 0;
  void SetUp() override {
    john = d.build().person("SMITH", "John", "M", "05 MAR 1850", "01 Jan 1900");
    mary = d.build().person("JONES", "Mary", "F", "02 Feb 1852");
    kid = d.build().person("SMITH", "Ann", "F", "03 Apr 1875");
    m = d.build().marry(john, mary, {kid});
  }
  void edit(int rin, const std::function<void(IND&)>& f) {
    IND i = d.data().ind.at(rin);
    f(i);
    d.data().ind.put(rin, i);
  }
  int check(const std::vector<std::string>& extra, std::string* out, std::string* err) {
    std::vector<std::string> args = {"-C", dir.path(), "check"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_kledg_args(args, out, err);
  }
};

TEST_F(CheckDatesCli, ListsImpossibleDatesAndWritesNothing) {
  d.save();
  std::string out, err;
  EXPECT_EQ(check({"--dates"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "");

  edit(kid, [](IND& i) { i.DEATHDATE = "01 Jan 1870"; });
  edit(mary, [](IND& i) { i.CHRDATE = "30 Feb 1852"; });
  d.save();
  std::string before = testing::read_file(dir.path() + kIndFile);
  EXPECT_EQ(check({"--dates"}, &out, &err), 1) << err;
  EXPECT_EQ(out,
            "RIN 2 Mary JONES: no such day: christening 30 Feb 1852\n"
            "RIN 3 Ann SMITH: death before birth\n");
  EXPECT_EQ(testing::read_file(dir.path() + kIndFile), before);
  // The links are sound all the same.
  EXPECT_EQ(check({}, &out, &err), 0) << out;
}

TEST_F(CheckDatesCli, RepairLaysOutDatesTypedBeforeAndCommits) {
  edit(kid, [](IND& i) {
    i.BIRTHDATE = "3 Apr 1875";
    i.BIRTHDAY = 0;  // as stored when it was typed: no month in characters 4-6
    i.CHRDATE = "1875";
    i.DEATHDATE = "Unknown";
  });
  MAR mar = d.data().mar.at(m);
  mar.MARDATE = "abt 1874";
  d.data().mar.put(m, mar);
  d.save();

  std::string out, err;
  EXPECT_EQ(check({}, &out, &err), 0) << out;  // what reads wrong is no broken link
  EXPECT_EQ(check({"--repair"}, &out, &err), 0) << err;
  EXPECT_EQ(out,
            "repaired: individual 3: birth date \"3 Apr 1875\" laid out as \"03 Apr 1875\"\n"
            "repaired: individual 3: christening date \"1875\" laid out as \"       1875\"\n"
            "repaired: marriage 1: marriage date \"abt 1874\" laid out as \"ABT    1874\"\n");
  RealFileSystem fs;
  DataSet after(fs, dir.path());
  bool created;
  ASSERT_OK(after.open(&created));
  IND k = after.ind.at(kid);
  EXPECT_EQ(k.BIRTHDATE, "03 Apr 1875");
  EXPECT_EQ(k.BIRTHDAY, 403);
  EXPECT_EQ(k.CHRDATE, "       1875");
  EXPECT_EQ(k.DEATHDATE, "Unknown");
  EXPECT_EQ(after.ind.at(john).BIRTHDATE, "05 MAR 1850");  // already reads right
  EXPECT_EQ(after.mar.at(m).MARDATE, "ABT    1874");
  // A second repair finds nothing left to do.
  EXPECT_EQ(check({"--repair"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "");
}

// The date entries once took 11 characters and laid out what was left: "12 March 1850" became
// "12 March 18", "Mar 12, 1850" "Mar 12, 185", and "12 Sept 1850" "12 Sep  185". Those are
// listed; early years and text that ends at a whole year are not.
TEST_F(CheckDatesCli, ListsDatesThatACutAtElevenCharactersMayHaveMade) {
  edit(john, [](IND& i) { i.BIRTHDATE = "12 March 18"; });
  edit(mary, [](IND& i) {
    i.BIRTHDATE = "12 Sep  185";
    i.CHRDATE = "Mar 12, 185";
    i.DEATHDATE = "       1910";
  });
  MAR mar = d.data().mar.at(m);
  mar.MARDATE = "06 Jun  187";  // the husband was born in 1850
  d.data().mar.put(m, mar);
  // A life of early years, a date of another calendar and short text are no cuts (the text
  // is listed as "not a date", which it is).
  d.build().person("CAROLUS", "Magnus", "M", "02 Apr  742", "28 Jan  814");
  d.build().person("DUBOIS", "Jean", "M", "1 VEND 1793", "Unknown");
  d.save();
  std::string out, err;
  EXPECT_EQ(check({"--dates"}, &out, &err), 1) << err;
  const char* expected[] = {
      "RIN 1 John SMITH: birth date \"12 March 18\" may have been cut at 11 characters\n",
      "RIN 2 Mary JONES: birth date \"12 Sep  185\" may have been cut at 11 characters\n",
      "RIN 2 Mary JONES: christening date \"Mar 12, 185\" may have been cut at 11 characters\n",
      "MRIN 1 John SMITH & Mary JONES: marriage date \"06 Jun  187\" may have been cut at 11 "
      "characters\n"};
  for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << out;
  EXPECT_EQ(out.find("Magnus CAROLUS: birth date"), std::string::npos) << out;
  EXPECT_EQ(out.find("Magnus CAROLUS: death date"), std::string::npos) << out;
  EXPECT_EQ(out.find("Jean DUBOIS: birth date"), std::string::npos) << out;
  EXPECT_EQ(out.find("Jean DUBOIS: death date"), std::string::npos) << out;
}

}  // namespace
}  // namespace kledg
