// A journal acts only on its own directory's data files: one naming anything else is refused
// as a whole, with a message, before a byte is written.

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "store/journal.h"
#include "support/fixture.h"
#include "support/journal_bytes.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::JournalEntry;

const std::string kDir = "/d/";

void make_data_set(MemFileSystem& fs) {
  DataSet d(fs, kDir);
  d.make_new();
  testing::FamilyBuilder b(d);
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  b.marry(john, mary);
  ASSERT_OK(d.commit());
}

std::string record_of(char c, int length) {
  return std::string(1, '\0') + std::string(length, c);
}

TEST(JournalConfinementTest, AJournalNamingAnythingButItsOwnFilesIsRefusedUntouched) {
  const int len = IND::kLength;
  struct Case {
    const char* what;
    std::vector<JournalEntry> entries;
    const char* message;
  } cases[] = {
      {"an absolute path elsewhere", {{"/home/ann/thesis.txt", 0, 10, {}}}, "names \"/home/ann/"},
      {"a path out of the directory", {{"../e/individ.dat", -1, len, {}}}, "names \"../e/"},
      {"the whole path of another directory's file",
       {{"/e/individ.dat", 0, len, {}}},
       "names \"/e/individ.dat\""},
      {"a file of the directory that is not a data file",
       {{"oft.cfg", -1, 499, {}}},
       "names \"oft.cfg\""},
      {"a name with control characters",
       {{"indiv\x1b[2Jd.dat", -1, len, {}}},
       "names \"indiv?[2Jd.dat\""},
      {"another record length", {{kIndFile, 0, 73, {}}}, "entry for individ.dat does not fit"},
      {"a record the file never held",
       {{kIndFile, 2, static_cast<uint32_t>(len), {{3, record_of('x', len)}}}},
       "record 3 of individ.dat, which the file never held"},
      {"the same file twice",
       {{kIndFile, 2, static_cast<uint32_t>(len), {}},
        {kIndFile, 2, static_cast<uint32_t>(len), {}}},
       "names individ.dat twice"},
      // A good entry first: nothing of it is applied either.
      {"a good entry, then a stranger",
       {{kIndFile, 0, static_cast<uint32_t>(len), {}}, {"/etc/passwd", 0, 10, {}}},
       "names \"/etc/passwd\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemFileSystem disk;
    make_data_set(disk);
    disk.files()[kDir + kJournalName] = testing::journal_bytes(c.entries);
    auto before = disk.files();
    FaultFileSystem counting(disk);
    DataSet d(counting, kDir);
    bool created;
    Status s = d.open(&created);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("kledg.jnl was not applied"), std::string::npos) << s.message();
    EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message();
    EXPECT_EQ(counting.calls(), 0) << "the refused journal wrote to the disk";
    EXPECT_EQ(disk.files(), before);
  }
}

// Every file a journal names is looked at before any is written: one that is not a data file of
// its record length (a text put in its place) refuses the journal, and the good entry before it
// is not applied either.
TEST(JournalConfinementTest, AFileTheJournalNamesThatIsNoDataFileRefusesItUntouched) {
  const int len = IND::kLength;
  MemFileSystem disk;
  make_data_set(disk);
  disk.files()[kDir + kAddFile] = "my thesis, not a data file\n";
  disk.files()[kDir + kJournalName] = testing::journal_bytes(
      {{kIndFile, 1, static_cast<uint32_t>(len), {{1, record_of('x', len)}}},
       {kAddFile, 0, static_cast<uint32_t>(ADD::kLength), {}}});
  auto before = disk.files();
  FaultFileSystem counting(disk);
  DataSet d(counting, kDir);
  bool created;
  Status s = d.open(&created);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("kledg.jnl was not applied: address.dat is not a data file"),
            std::string::npos)
      << s.message();
  EXPECT_EQ(counting.calls(), 0) << "the refused journal wrote to the disk";
  EXPECT_EQ(disk.files(), before);
}

// The data set's own files are rolled back by their names in the directory, and by their
// whole paths as an earlier version wrote them.
TEST(JournalConfinementTest, TheOwnFilesAreRolledBackByNameOrByTheirWholePath) {
  for (const std::string& name : {std::string(kIndFile), kDir + kIndFile}) {
    SCOPED_TRACE(name);
    MemFileSystem disk;
    make_data_set(disk);
    const int len = IND::kLength;
    std::string first_before = disk.files()[kDir + kIndFile].substr(kHeaderSize, 1 + len);
    // A commit that got as far as changing record 1 and adding record 3.
    disk.files()[kDir + kIndFile].replace(kHeaderSize, 1 + len, record_of('x', len));
    disk.files()[kDir + kIndFile] += record_of('y', len);
    disk.files()[kDir + kJournalName] =
        testing::journal_bytes({{name, 2, static_cast<uint32_t>(len), {{1, first_before}}}});
    DataSet d(disk, kDir);
    bool created;
    ASSERT_OK(d.open(&created));
    EXPECT_EQ(d.ind.count(), 2);
    EXPECT_EQ(d.ind.at(1).NAME.clip(), "SMITH^John");
    EXPECT_FALSE(disk.exists(kDir + kJournalName));
  }
}

}  // namespace
}  // namespace kledg
