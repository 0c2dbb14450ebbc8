// Opening, creating and committing data sets, and refusing damaged files.

#include "store/data_set.h"

#include <gtest/gtest.h>

#include "store/config.h"
#include "store/journal.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/test_util.h"

namespace kledg {
namespace {

// Opening an empty directory gives a usable data set at once, with its one user record already
// there before anything is committed.
TEST(DataSetTest, NewDirectoryGetsEmptyDataSetWithOneUserRecord) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  bool created = false;
  ASSERT_OK(d.open(&created));
  EXPECT_TRUE(created);
  EXPECT_EQ(d.usr.count(), 1);
  ASSERT_OK(d.commit());
  for (const char* name : {kIndFile, kMarFile, kPlaFile, kHisFile, kAddFile, kUsrFile, kTlFile}) {
    EXPECT_TRUE(fs.exists(std::string("/d/") + name)) << name;
  }
  // A file without records is still written, as a bare header.
  EXPECT_EQ(fs.files()["/d/individ.dat"], RecordFile::header(IND::kLength));
  // The 16 header bytes are followed by one record: a status byte and then its fields.
  EXPECT_EQ(fs.files()["/d/userid.dat"].size(), 16u + 1 + USR::kLength);

  DataSet again(fs, "/d/");
  // The flag is still true from the first open, so this open has to set it to false itself.
  ASSERT_OK(again.open(&created));
  EXPECT_FALSE(created);
}

TEST(DataSetTest, ChangesSurviveReopen) {
  MemFileSystem fs;
  bool created;
  {
    // This data set is gone at the end of the block, so the one opened below can know the name
    // only from the files.
    DataSet d(fs, "/d/");
    ASSERT_OK(d.open(&created));
    int rin = new_individual(d.ind);
    IND ind;
    d.ind.get(rin, &ind);
    ind.NAME = stored_name("SMITH", "John");
    d.ind.put(rin, ind);
    ASSERT_OK(d.commit());
  }
  DataSet d(fs, "/d/");
  ASSERT_OK(d.open(&created));
  IND ind;
  ASSERT_TRUE(d.ind.get(1, &ind));
  EXPECT_EQ(display_name(ind.NAME), "John SMITH");
  EXPECT_EQ(d.ind.key_record(NAME_KEY, 1), 1);  // keys are rebuilt from the file
}

TEST(DataSetTest, DamagedFilesAreRefusedByNameAndLeftUntouched) {
  struct Case {
    // The cases are a header with its first four bytes replaced, a valid header for records of
    // another length, a file that stops after four bytes, and a good header followed by 100 bytes
    // that do not make up a whole record.
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong magic", "XXXX" + RecordFile::header(IND::kLength).substr(4)},
      {"wrong record length", RecordFile::header(73)},
      {"short header", "KLDG"},
      {"partial record", RecordFile::header(IND::kLength) + std::string(100, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemFileSystem fs;
    {
      // A complete, sound data set is written first, so individ.dat is the only file the later
      // open can object to.
      DataSet d(fs, "/d/");
      bool created;
      ASSERT_OK(d.open(&created));
      ASSERT_OK(d.commit());
    }
    fs.files()["/d/individ.dat"] = c.bytes;
    // A copy, taken after the damage: comparing the whole map later shows a repaired or rewritten
    // file as well as any file added by the failed open.
    auto before = fs.files();
    DataSet d(fs, "/d/");
    bool created;
    Status s = d.open(&created);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("/d/individ.dat"), std::string::npos) << s.message();
    EXPECT_EQ(fs.files(), before);
  }
}

TEST(DataSetTest, FileOf32767RecordsRefusesTheNextAdd) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  bool created;
  ASSERT_OK(d.open(&created));
  // add returns the new record's number, and 0 when it fails. Links such as BIRTHPLACE are stored
  // as int16_t, whose largest value is 32767.
  for (int i = 0; i < kMaxRecords; ++i) ASSERT_NE(d.pla.add(PLA()), 0);
  EXPECT_EQ(d.pla.add(PLA()), 0);
  EXPECT_TRUE(d.pla.error());
  EXPECT_EQ(d.pla.count(), kMaxRecords);
}

TEST(DataSetTest, FailedCommitKeepsTheChangesAndTheNextCommitWritesThem) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE("failing changing call " + std::to_string(n));
    MemFileSystem disk;
    // The data set works through the failing wrapper, while disk holds what was really written and
    // can be read without it.
    FaultFileSystem fs(disk);
    DataSet d(fs, "/d/");
    bool created;
    ASSERT_OK(d.open(&created));
    ASSERT_OK(d.commit());
    // This individual is committed before the changes below, so the commit under test must both
    // rewrite an existing record and add a new one.
    int first = new_individual(d.ind);
    ASSERT_OK(d.commit());
    IND ind = d.ind.at(first);
    ind.NAME = stored_name("SMITH", "John");
    d.ind.put(first, ind);
    new_individual(d.ind);
    fs.fail_at(n, true);  // the disk stops working from call n on
    Status s = d.commit();
    // The disk works again from here, so the second commit can succeed.
    fs.fail_at(0);
    if (s.ok()) continue;  // n is past the last call of the commit
    EXPECT_EQ(d.ind.count(), 2) << "the changes stay in memory";
    ASSERT_OK(d.commit());
    DataSet reread(disk, "/d/");
    ASSERT_OK(reread.open(&created));
    // A count of 3 would mean the retry had added the new record twice, and 1 that this open had
    // rolled the file back from a leftover journal.
    EXPECT_EQ(reread.ind.count(), 2);
    EXPECT_EQ(display_name(reread.ind.at(first).NAME), "John SMITH");
    EXPECT_FALSE(disk.exists("/d/kledg.jnl"));
  }
}

TEST(StoredDirTest, LongPathsAreStoredRelativeNeverCut) {
  // A path that fits is kept whole even when a relative one would be shorter: this one is not
  // turned into "./gen/".
  EXPECT_EQ(stored_dir("/home/ann/gen/", "/home/ann"), "/home/ann/gen/");
  EXPECT_EQ(stored_dir("/home/ann/gen", "/home/ann"), "/home/ann/gen/");
  std::string cwd = "/home/somebody/with/a/long/path";
  // With its final slash this path has 32 characters, too many to store whole, so it is written
  // relative to the working directory.
  EXPECT_EQ(stored_dir(cwd + "/", cwd), "./");
  EXPECT_EQ(stored_dir(cwd + "/family/", cwd), "./family/");
  EXPECT_EQ(stored_dir("/home/somebody/with/a/long/other/", cwd), "../other/");
  // Neither form fits: nothing is stored rather than a cut path.
  EXPECT_EQ(stored_dir("/" + std::string(40, 'x') + "/", cwd), "");
  // The reverse direction: "./" stands for the working directory, and "../" first drops its last
  // part, so "../other/" replaces "path" with "other". Results end in a slash even if the input
  // does not.
  EXPECT_EQ(resolve_dir("./family/", cwd), cwd + "/family/");
  EXPECT_EQ(resolve_dir("../other/", cwd), "/home/somebody/with/a/long/other/");
  EXPECT_EQ(resolve_dir("", cwd), cwd + "/");
  EXPECT_EQ(resolve_dir("/data", cwd), "/data/");
}

}  // namespace
}  // namespace kledg
