// Files replaced as a whole: whatever step fails, and wherever the power goes off, the name
// holds either the old contents or the whole new ones, and no temporary file is left behind.

#include "store/replace_file.h"

#include <gtest/gtest.h>

#include "support/test_util.h"

namespace kledg {
namespace {

const std::string kPath = "/d/family.ged";
const std::string kOld = "0 HEAD\n0 TRLR\n";
const std::string kNew = "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n0 TRLR\n";

TEST(ReplaceFileTest, EveryFaultLeavesTheOldFileOrTheWholeNewOne) {
  // The first mode makes a call fail and lets the code carry on. The other two cut the power at
  // that call, and differ in the argument given to crash() afterwards.
  enum Mode { kFailing, kPowerLoss, kPowerLossRemovalsKept };
  for (Mode mode : {kFailing, kPowerLoss, kPowerLossRemovalsKept}) {
    for (bool existed : {true, false}) {
      bool reached_end = false;
      // Moves the fault one call later each round until a run finishes without meeting it. This
      // covers every call without a fixed count, and the bound of 20 stops a runaway loop.
      for (int n = 1; !reached_end && n < 20; ++n) {
        SCOPED_TRACE("mode " + std::to_string(mode) + (existed ? ", replacing" : ", new") +
                     ": changing call " + std::to_string(n));
        MemFileSystem disk;
        if (existed) disk.files()[kPath] = kOld;
        FaultFileSystem faulty(disk);
        faulty.fail_at(n, mode != kFailing);
        Status s = replace_file(faulty, kPath, kNew);
        reached_end = !faulty.failed();
        if (mode != kFailing) disk.crash(mode == kPowerLossRemovalsKept);
        auto it = disk.files().find(kPath);
        // A marker text stands for an absent file, so the same comparison serves both replacing
        // and creating.
        std::string now = it == disk.files().end() ? "(missing)" : it->second;
        std::string old = existed ? kOld : "(missing)";
        if (reached_end) {
          EXPECT_OK(s);
          EXPECT_EQ(now, kNew) << "a finished replacement did not survive";
        } else {
          EXPECT_FALSE(s.ok());
          EXPECT_TRUE(now == old || now == kNew) << now;
        }
        // Checked only when the program keeps running, since after a power loss none of its code
        // is left to remove the file.
        if (mode == kFailing) {
          EXPECT_FALSE(disk.exists(replacement_path(kPath))) << "the temporary file was left";
        }
      }
      // Fails if the loop stopped at its bound, which would mean later calls went untested.
      EXPECT_TRUE(reached_end);
    }
  }
}

TEST(ReplaceFileTest, AFailureBeforeTheRenameKeepsTheOldFileExactly) {
  for (int n = 1; n <= 3; ++n) {  // the write, its flush, the rename
    SCOPED_TRACE("changing call " + std::to_string(n));
    MemFileSystem disk;
    disk.files()[kPath] = kOld;
    FaultFileSystem faulty(disk);
    faulty.fail_at(n);
    EXPECT_FALSE(replace_file(faulty, kPath, kNew).ok());
    EXPECT_EQ(disk.files().at(kPath), kOld);
  }
}

TEST(ReplaceFileTest, SomethingOtherThanARegularFileIsLeftAlone) {
  MemFileSystem disk;
  disk.add_other(kPath);
  FaultFileSystem counting(disk);
  Status s = replace_file(counting, kPath, kNew);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("is not a regular file"), std::string::npos) << s.message();
  // The refusal must come before any counted call, so nothing has been written or renamed.
  EXPECT_EQ(counting.calls(), 0);
}

TEST(ReplaceFileTest, OnARealDiskTheNewContentsTakeTheName) {
  testing::TempDir dir;
  RealFileSystem fs;
  std::string path = dir.path() + "out.ged";
  testing::write_file(path, kOld);
  ASSERT_OK(replace_file(fs, path, kNew));
  EXPECT_EQ(testing::read_file(path), kNew);
  // After success the temporary name must be gone as well.
  EXPECT_FALSE(fs.exists(replacement_path(path)));
}

}  // namespace
}  // namespace kledg
