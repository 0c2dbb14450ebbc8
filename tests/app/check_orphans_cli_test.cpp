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
  // John, named but in no family, is a warning only.
  const std::string warning = "warning: individual 1: linked to nothing\n";
  EXPECT_EQ(out, "individual " + std::to_string(orphan) + ": no name and no links\n" + warning);
  std::vector<std::string> repair = check;
  repair.push_back("--repair");
  EXPECT_EQ(testing::run_kledg_args(repair, &out, &err), 0) << err;
  EXPECT_NE(out.find("repaired: individual " + std::to_string(orphan)), std::string::npos) << out;
  EXPECT_EQ(testing::run_kledg_args(check, &out, &err), 0) << out << err;
  EXPECT_EQ(out, warning);
  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created = false;
  ASSERT_OK(d.open(&created));
  EXPECT_TRUE(is_deleted(d.ind.at(orphan)));
}

TEST(CheckOrphansCli, NamedIndividualsLinkedToNothingAreWarningsOnly) {
  // Ann and Bob are married, Cy is their child, Dee is in no family, Eve is deleted and Fay is
  // only named by a marriage without a husband: only Dee is listed, and the data set is sound.
  testing::TempDir dir;
  {
    testing::DiskDataSet d(dir.path());
    auto& b = d.build();
    int ann = b.person("SMITH", "Ann", "F");
    int bob = b.person("SMITH", "Bob", "M");
    int cy = b.person("SMITH", "Cy", "M");
    b.person("DOE", "Dee", "F");
    int eve = b.person("DOE", "Eve", "F");
    int fay = b.person("DOE", "Fay", "F");
    b.marry(bob, ann, {cy});
    b.marry(0, fay);
    delete_individual_record(d.data().ind, d.data().his, eve);
    d.save();
  }
  std::string out, err;
  EXPECT_EQ(testing::run_kledg_args({"-C", dir.path(), "check"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "warning: individual 4: linked to nothing\n");
  EXPECT_EQ(testing::run_kledg_args({"-C", dir.path(), "check", "--repair"}, &out, &err), 0);
  EXPECT_EQ(out, "warning: individual 4: linked to nothing\n");
}

}  // namespace
}  // namespace kledg
