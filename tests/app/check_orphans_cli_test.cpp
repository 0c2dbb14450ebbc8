// kledg check names an individual left with no name and no links, and kledg check --repair
// takes it away, on the real binary.

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

TEST(CheckOrphansCli, ReportedThenRemovedByTheRepair) {
  testing::TempDir dir;
  int orphan = 0;
  {
    testing::DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    orphan = new_individual(d.data().ind);  // as an editor leaves it when the session is cut
    d.save();
  }
  std::string out, err;
  std::vector<std::string> check = {"-C", dir.path(), "check"};
  EXPECT_EQ(testing::run_kledg_args(check, &out, &err), 1) << err;
  EXPECT_EQ(out, "individual " + std::to_string(orphan) + ": no name and no links\n");
  std::vector<std::string> repair = check;
  repair.push_back("--repair");
  EXPECT_EQ(testing::run_kledg_args(repair, &out, &err), 0) << err;
  EXPECT_NE(out.find("repaired: individual " + std::to_string(orphan)), std::string::npos) << out;
  EXPECT_EQ(testing::run_kledg_args(check, &out, &err), 0) << out << err;
  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created = false;
  ASSERT_OK(d.open(&created));
  EXPECT_TRUE(is_deleted(d.ind.at(orphan)));
}

}  // namespace
}  // namespace kledg
