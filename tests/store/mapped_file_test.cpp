// A file mapped for reading gives the bytes a read gives, and fails as a read fails; file
// systems that cannot map (the in-memory one) hold a copy instead.

#include "store/mapped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "store/file_system.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

TEST(MappedFileTest, MappedBytesAreTheFilesAndErrorsAreAReadsErrors) {
  TempDir dir;
  RealFileSystem fs;
  std::string big(300000, 'x');
  for (size_t i = 0; i < big.size(); i += 97) big[i] = static_cast<char>('a' + i % 26);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"big.ged", big}, {"empty.ged", ""}, {"one.ged", "0 HEAD\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::write_file(dir.path() + c.name, c.bytes);
    MappedFile file;
    ASSERT_OK(fs.map_file(dir.path() + c.name, &file));
    EXPECT_EQ(file.bytes(), c.bytes);
  }

  MappedFile file;
  file.hold("left over");
  Status missing = fs.map_file(dir.path() + "none.ged", &file);
  EXPECT_TRUE(missing.is_not_found()) << missing.message();
  EXPECT_TRUE(file.bytes().empty());

  ASSERT_EQ(::mkfifo((dir.path() + "fifo.ged").c_str(), 0644), 0);
  Status fifo = fs.map_file(dir.path() + "fifo.ged", &file);
  EXPECT_EQ(fifo.code(), Status::Code::kInvalid);
  EXPECT_NE(fifo.message().find("is not a regular file"), std::string::npos);
}

TEST(MappedFileTest, AFileSystemThatCannotMapHoldsACopy) {
  MemFileSystem fs;
  fs.files()["/d/a.ged"] = "0 HEAD\n0 TRLR\n";
  MappedFile file;
  ASSERT_OK(fs.map_file("/d/a.ged", &file));
  fs.files()["/d/a.ged"] = "changed";
  EXPECT_EQ(file.bytes(), "0 HEAD\n0 TRLR\n");
  EXPECT_TRUE(fs.map_file("/d/b.ged", &file).is_not_found());
}

}  // namespace
}  // namespace kledg
