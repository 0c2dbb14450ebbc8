// The import log says what was saved: it is written after the commit, an import stopped by a
// full file does not call itself successful, and a save that failed says nothing was saved.

#include <gtest/gtest.h>

#include "gedcom/gedcom_test_util.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::MemDataSet;

const std::string kThree =
    gedcom({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I2@ INDI",
            "1 NAME Tom /Lee/", "0 @I3@ INDI", "1 NAME Kit /Lee/", "0 TRLR"});

std::string log_of(MemDataSet& d) {
  std::string text;
  (void)d.fs.read_file(std::string(testing::kMemDir) + kImportLogName, &text);  // none: empty
  return text;
}

TEST(ImportLogTruthTest, AnImportStoppedByAFullFileIsNotCalledSuccessful) {
  MemDataSet d;
  while (d.data.ind.count() < kMaxRecords - 1) d.data.ind.add(IND());
  GedcomProgress quiet;
  ImportResult r = import_gedcom(d.fs, kThree, "three.ged", d.data, quiet);
  ASSERT_FALSE(r.full_files.empty());
  write_import_log(d.fs, d.data, d.data.commit(), &r);
  std::string log = log_of(d);
  EXPECT_EQ(log.find("File successfully imported"), std::string::npos) << log;
  EXPECT_NE(log.find(import_stop_message(r)), std::string::npos) << log;
}

TEST(ImportLogTruthTest, UntilTheImportIsSavedTheLogSaysNothingWasSaved) {
  MemDataSet d;
  GedcomProgress quiet;
  ImportResult r = import_gedcom(d.fs, kThree, "three.ged", d.data, quiet);
  // The program stopped here, before its commit: this is the log it leaves.
  std::string before_commit = log_of(d);
  EXPECT_EQ(before_commit.find("File successfully imported"), std::string::npos);
  EXPECT_NE(before_commit.find("Nothing was saved: the import did not finish"), std::string::npos)
      << before_commit;
  Status saved = d.data.commit();
  ASSERT_OK(saved);
  write_import_log(d.fs, d.data, saved, &r);
  std::string log = log_of(d);
  EXPECT_NE(log.find("File successfully imported..."), std::string::npos) << log;
  EXPECT_EQ(log.find("Nothing was saved"), std::string::npos) << log;
}

TEST(ImportLogTruthTest, ASaveThatFailedIsLoggedAsNothingSavedWithItsReason) {
  MemDataSet d;
  FaultFileSystem faulty(d.fs);
  DataSet data(faulty, testing::kMemDir);
  data.make_new();
  GedcomProgress quiet;
  ImportResult r = import_gedcom(d.fs, kThree, "three.ged", data, quiet);
  faulty.fail_at(1);
  Status saved = data.commit();
  ASSERT_FALSE(saved.ok());
  write_import_log(d.fs, data, saved, &r);
  std::string log = log_of(d);
  EXPECT_EQ(log.find("File successfully imported"), std::string::npos) << log;
  EXPECT_NE(log.find("Nothing was saved: the data set could not be written (" + saved.message()),
            std::string::npos)
      << log;
  EXPECT_EQ(log.rfind("GEDCOM import of three.ged\n", 0), 0u) << log;
  // The screen keeps the import in memory and saves it with a later change.
  write_import_log(d.fs, data, saved, &r, true);
  log = log_of(d);
  EXPECT_EQ(log.find("File successfully imported"), std::string::npos) << log;
  EXPECT_NE(log.find("Nothing is saved yet: the data set could not be written"), std::string::npos)
      << log;
}

// The power goes off at every changing call of an import (the log that says nothing was saved
// yet, the commit, the log of what was saved), with unflushed removals lost and kept: after the
// next open the log says "File successfully imported..." exactly when the individuals are on
// disk, and no temporary file of the log is left.
TEST(ImportLogTruthTest, AfterAPowerLossAtAnyPointTheLogTellsTheTruth) {
  MemDataSet start;
  ASSERT_OK(start.data.commit());
  int points = 0;
  for (bool removals_kept : {false, true}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("power lost at changing call " + std::to_string(n) +
                   (removals_kept ? ", removals kept" : ""));
      MemFileSystem disk = start.fs;
      FaultFileSystem faulty(disk);
      bool ended = false;
      {
        DataSet data(faulty, testing::kMemDir);
        bool created;
        ASSERT_OK(data.open(&created));
        faulty.fail_at(n, true);
        GedcomProgress quiet;
        ImportResult r = import_gedcom(faulty, kThree, "three.ged", data, quiet);
        write_import_log(faulty, data, data.commit(), &r);
        ended = !faulty.failed();
      }
      disk.crash(removals_kept);
      DataSet reopened(disk, testing::kMemDir);
      bool created;
      ASSERT_OK(reopened.open(&created));
      std::string log;
      // No log at all is checked below as any other untrue log.
      (void)disk.read_file(std::string(testing::kMemDir) + kImportLogName, &log);
      const bool imported = reopened.ind.count() == 3;
      EXPECT_TRUE(imported || reopened.ind.count() == 0) << reopened.ind.count();
      if (imported) {
        EXPECT_NE(log.find("File successfully imported..."), std::string::npos) << log;
      } else {
        EXPECT_EQ(log.find("File successfully imported"), std::string::npos) << log;
      }
      for (const auto& [path, bytes] : disk.files()) {
        EXPECT_EQ(path.find(".kledg-"), std::string::npos) << path << " was left behind";
      }
      if (ended) {
        EXPECT_TRUE(imported);
        break;
      }
      ++points;
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(points, 10);
}

}  // namespace
}  // namespace kledg
