// kledg check and kledg check --repair on the real binary: the lines printed, the exit status,
// what is written, and the lock.

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "store/lock.h"
#include "store/record_file.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg_args;
using testing::TempDir;

// A couple with a child; then damage written to disk.
struct CheckCli : ::testing::Test {
  TempDir dir;
  testing::DiskDataSet d{dir.path()};
  int john = 0, mary = 0, kid = 0, m = 0;
  void SetUp() override {
    john = d.build().person("SMITH", "John", "M", "05 MAR 1890");
    mary = d.build().person("JONES", "Mary", "F");
    kid = d.build().person("SMITH", "Ann", "F");
    m = d.build().marry(john, mary, {kid});
  }
  int check(const std::vector<std::string>& extra, std::string* out, std::string* err) {
    std::vector<std::string> args = {"-C", dir.path(), "check"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_kledg_args(args, out, err);
  }
};

TEST_F(CheckCli, CleanDataSetPrintsNothingAndExitsZero) {
  d.save();
  std::string out, err;
  EXPECT_EQ(check({}, &out, &err), 0) << err;
  EXPECT_EQ(out, "");
  EXPECT_EQ(check({"--repair"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "");
}

TEST_F(CheckCli, ReportsWithoutChangingThenRepairsAndCommits) {
  IND k = d.data().ind.at(kid);
  k.BIRTHDAY = 77;  // a stale derived value: mendable
  d.data().ind.put(kid, k);
  IND j = d.data().ind.at(john);
  j.OCCUP = "farmer";
  d.data().ind.put(john, j);
  IND gone;
  gone.NAME = "@^@";
  gone.OCCUP = "left";  // a deleted individual with a field left: not mendable
  d.data().ind.add(gone);
  d.save();
  std::string before = testing::read_file(dir.path() + kIndFile);

  std::string out, err;
  EXPECT_EQ(check({}, &out, &err), 1);
  EXPECT_EQ(out,
            "individual 3: birthday value 77 does not match its birth date\n"
            "individual 4: deleted but fields are left\n");
  EXPECT_EQ(testing::read_file(dir.path() + kIndFile), before) << "check alone wrote";

  EXPECT_EQ(check({"--repair"}, &out, &err), 1) << err;
  EXPECT_EQ(out,
            "repaired: individual 3: birthday value 77 recomputed as 0\n"
            "individual 4: deleted but fields are left\n");
  EXPECT_EQ(check({}, &out, &err), 1);
  EXPECT_EQ(out, "individual 4: deleted but fields are left\n");
  // The repaired data set keeps everything typed.
  RealFileSystem fs;
  DataSet after(fs, dir.path());
  bool created;
  ASSERT_OK(after.open(&created));
  EXPECT_EQ(after.ind.at(john).OCCUP.clip(), "farmer");
  EXPECT_EQ(after.ind.at(4).OCCUP.clip(), "left");
  EXPECT_EQ(after.ind.at(kid).BIRTHDAY, 0);
}

TEST_F(CheckCli, RefusesWhatItCannotOpen) {
  d.save();
  std::string out, err;
  {
    DirLock held;
    ASSERT_OK(held.acquire(dir.path()));
    EXPECT_EQ(check({}, &out, &err), 1);
    EXPECT_NE(err.find(kInUseMessage), std::string::npos) << err;
  }
  EXPECT_EQ(check({"--fix"}, &out, &err), 2);
  // A marriage file past the record limit: the open says so and nothing is written.
  std::string big = RecordFile::header(MAR::kLength);
  std::string record(MAR::kLength + 1, '\0');
  for (int n = 0; n <= kMaxRecords; ++n) big += record;
  testing::write_file(dir.path() + kMarFile, big);
  EXPECT_EQ(check({"--repair"}, &out, &err), 1);
  EXPECT_NE(err.find("holds more than 32767 records"), std::string::npos) << err;
  EXPECT_EQ(testing::read_file(dir.path() + kMarFile).size(), big.size());

  TempDir empty;
  EXPECT_EQ(run_kledg_args({"-C", empty.path(), "check"}, &out, &err), 1);
  EXPECT_NE(err.find("there is no data set"), std::string::npos) << err;
  EXPECT_FALSE(RealFileSystem().exists(empty.path() + kIndFile));
}

}  // namespace
}  // namespace kledg
