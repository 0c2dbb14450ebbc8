// kledg export FILE and kledg import FILE: the real binary, without screens.

#include "gedcom_fixture.h"
#include "gedcom_test_util.h"
#include "store/lock.h"
#include "support/fixture.h"
#include "support/run_kledg.h"

namespace kledg {
namespace {

using testing::run_kledg_args;
using testing::TempDir;

// The data set of a directory as it is on disk.
struct OnDisk {
  // EXPECT rather than ASSERT, because a fatal assertion returns from its function and so cannot
  // stand in a constructor. A failed open is therefore recorded as a failure, and the test goes on
  // with whatever data holds.
  explicit OnDisk(const std::string& dir) : data(fs, dir) {
    bool created = false;
    Status s = data.open(&created);
    EXPECT_TRUE(s.ok()) << s.message();
  }
  // Must stay declared before data: members are initialised in declaration order, and data is
  // constructed from fs.
  RealFileSystem fs;
  DataSet data;
};

TEST(GedcomCliTest, ExportThenImportIntoAnotherDirectory) {
  TempDir from;
  testing::DiskDataSet d(from.path());
  testing::build_full_fixture(d.data());
  // The command runs as a separate process and reads the directory, so the fixture has to be on
  // disk before it starts.
  d.save();
  std::string out, err;
  // A relative name is in the directory the command is typed in (here the data directory);
  // without an extension it gets .ged.
  ASSERT_EQ(run_kledg_args({"-C", from.path(), "export", "family"}, &out, &err, from.path()), 0)
      << err;
  EXPECT_EQ(out, "Exported 31 individuals and 5 families to family.ged.\n");
  EXPECT_EQ(err, "");  // no progress bar when standard error is not a terminal
  std::string file = from.path() + "family.ged";
  ASSERT_TRUE(RealFileSystem().exists(file));

  TempDir to;
  // Saves a data set with nothing added, so the counts found after the import come from the file
  // alone.
  testing::DiskDataSet(to.path()).save();
  ASSERT_EQ(run_kledg_args({"-C", to.path(), "import", file}, &out, &err), 0) << err;
  EXPECT_EQ(out,
            "Imported 31 individuals, 5 families, 4 places, 6 note lines and 4 addresses from " +
                file +
                ".\nNot carried exactly: 0 values cut, 0 characters replaced, 0 lines not "
                "read, 0 links that named nothing, 0 items records could not hold; see " +
                to.path() + "import.log.\nFile successfully imported...\n");
  // Opened only after the command has ended, so the checks see what it left on disk and not its
  // printed counts.
  OnDisk imported(to.path());
  EXPECT_EQ(imported.data.ind.count(), 31);
  EXPECT_EQ(imported.data.mar.count(), 5);
  EXPECT_TRUE(check_data_set(imported.data).empty());
  EXPECT_FALSE(imported.fs.exists(to.path() + "kledg.jnl"));
}

TEST(GedcomCliTest, ALockedDataSetIsNotTouched) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  // A sound file with its trailer, so that the lock is the one reason for the import to fail.
  testing::write_file(dir.path() + "in.ged",
                      testing::gedcom({"0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"}));
  // Held by the test's own process across both commands, so each child process meets a lock it
  // does not own.
  DirLock other;
  ASSERT_OK(other.acquire(dir.path()));
  std::string out, err;
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "import", "in.ged"}, &out, &err, dir.path()), 1);
  EXPECT_EQ(err, "kledg: import: data files are in use by another program\n");
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "export", "out.ged"}, &out, &err, dir.path()), 1);
  EXPECT_EQ(err, "kledg: export: data files are in use by another program\n");
  other.release();
  EXPECT_EQ(OnDisk(dir.path()).data.ind.count(), 0);
  // With the count of 0 above, this shows that the refused import left neither records nor a log
  // behind.
  EXPECT_FALSE(RealFileSystem().exists(dir.path() + "import.log"));
}

TEST(GedcomCliTest, ArgumentsAndFilesThatAreWrong) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  std::string out, err;
  // Status 2 is for a wrong number of arguments; a well-formed command that fails on its file
  // gives 1, as below.
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "import"}, &out, &err), 2);
  EXPECT_EQ(err, "kledg: import takes one file name: kledg import FILE.ged\n");
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "export", "a", "b"}, &out, &err), 2);
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "import", "missing"}, &out, &err, dir.path()), 1);
  // rfind from position 0 matches only at the start of the text, so the reason after the colon is
  // left open. The name shown already has its added extension: missing becomes missing.ged.
  EXPECT_EQ(err.rfind("kledg: import: cannot read missing.ged: ", 0), 0u) << err;
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "export", "no/such/dir/x"}, &out, &err, dir.path()),
            1);
  EXPECT_EQ(err.rfind("kledg: export: cannot write no/such/dir/x.ged: ", 0), 0u) << err;
}

TEST(GedcomCliTest, AFileWithoutTrailerIsImportedWithTheWarning) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  testing::write_file(dir.path() + "cut.ged",
                      testing::gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"}));
  std::string out, err;
  // What was read is saved, and the status says the file was not whole.
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "import", "cut.ged"}, &out, &err, dir.path()), 1)
      << err;
  EXPECT_NE(out.find("Imported 1 individual, 0 families"), std::string::npos) << out;
  EXPECT_NE(out.find("No TRLR record - possibly bad data\n"), std::string::npos) << out;
  // Reading the directory again proves that the individual was saved although the command returned
  // 1.
  EXPECT_EQ(OnDisk(dir.path()).data.ind.count(), 1);
}

}  // namespace
}  // namespace kledg
