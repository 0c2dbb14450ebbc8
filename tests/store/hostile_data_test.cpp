// Damaged files found at open: a data file of another record length, a truncated file, a file
// of zeros, a journal whose checksum is wrong. Each is handled without changing a data file.

#include <gtest/gtest.h>

#include <functional>

#include "store/check.h"
#include "store/data_set.h"
#include "store/journal.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

const std::string kDir = "/d/";

void make_data_set(MemFileSystem& fs) {
  DataSet d(fs, kDir);
  d.make_new();
  testing::FamilyBuilder b(d);
  int john = b.person("SMITH", "John", "M", "05 MAR 1890");
  int mary = b.person("JONES", "Mary", "F");
  b.marry(john, mary, {b.person("SMITH", "Ann", "F")});
  ASSERT_OK(d.commit());
}

TEST(HostileDataTest, DamagedDataFileIsRefusedWithItsNameAndNothingWritten) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* message;
  } cases[] = {
      {"another record length",
       [](std::string& f) { f = RecordFile::header(MAR::kLength) + f.substr(kHeaderSize); },
       "individ.dat is not a data file of this program (wrong header)"},
      {"truncated in a record", [](std::string& f) { f.resize(f.size() - 10); },
       "individ.dat is damaged: its size is not a whole number of records"},
      {"all zeros", [](std::string& f) { f.assign(f.size(), '\0'); },
       "individ.dat is not a data file of this program (wrong header)"},
      {"shorter than its header", [](std::string& f) { f.resize(5); },
       "individ.dat is not a data file of this program (wrong header)"},
      {"empty", [](std::string& f) { f.clear(); },
       "individ.dat is not a data file of this program (wrong header)"},
      {"a status byte neither live nor removed",
       [](std::string& f) { f[kHeaderSize + 2 * (1 + IND::kLength)] = 7; },
       "individ.dat is damaged: record 3 has status byte 7, not 0 or 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemFileSystem fs;
    make_data_set(fs);
    c.damage(fs.files()[kDir + kIndFile]);
    std::map<std::string, std::string> before = fs.files();
    FaultFileSystem counting(fs);
    DataSet d(counting, kDir);
    bool created;
    Status s = d.open(&created);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message();
    EXPECT_EQ(counting.calls(), 0) << "opening a damaged data set wrote to the disk";
    EXPECT_EQ(fs.files(), before);
  }
}

// A journal whose checksum is wrong was never completely written, so its commit never touched
// a data file: it is discarded and the data files are kept as they are.
TEST(HostileDataTest, JournalWithABadChecksumIsDiscardedAndTheDataKept) {
  MemFileSystem fs;
  make_data_set(fs);
  // A real journal, from a commit stopped after writing it.
  MemFileSystem torn = fs;
  {
    FaultFileSystem faulty(torn);
    DataSet via(faulty, kDir);
    bool created;
    ASSERT_OK(via.open(&created));
    IND i = via.ind.at(1);
    i.OCCUP = std::string("farmer");
    via.ind.put(1, i);
    faulty.fail_at(2, true);  // the journal is written, nothing after it
    EXPECT_FALSE(via.commit().ok());
  }
  std::string& journal = torn.files()[journal_path(kDir)];
  ASSERT_GT(journal.size(), 12u);
  journal[journal.size() - 6] ^= 0x55;  // a checksum byte
  std::map<std::string, std::string> data_before = fs.files();
  DataSet d(torn, kDir);
  bool created;
  ASSERT_OK(d.open(&created));
  EXPECT_FALSE(torn.exists(journal_path(kDir)));
  EXPECT_EQ(torn.files(), data_before);
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
