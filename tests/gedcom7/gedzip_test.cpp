// GEDZIP archives: the GEDCOM file inside is what the import reads.

#include "gedcom7/gedzip.h"

#include <gtest/gtest.h>

#include "gedcom/import.h"
#include "gedcom7/gedcom7_util.h"
#include "store/file_system.h"

namespace kledg {
namespace {

TEST(GedzipTest, TheImportReadsTheGedcomFileOfAnArchive) {
  std::string gedcom = testing::gedcom7_file("family7.ged");
  // The photo comes first, so the reader has to find the GEDCOM file by its name and not take the
  // first entry.
  std::string archive =
      testing::make_zip({{"photos/mill.jpg", std::string(5000, '\xFF')}, {"gedcom.ged", gedcom}});
  ASSERT_TRUE(is_zip_archive(archive));
  MemFileSystem fs;
  ASSERT_TRUE(fs.write_file("/in/family.gdz", archive).ok());
  std::string bytes;
  Status s = read_gedcom_file(fs, "/in/family.gdz", &bytes);
  ASSERT_TRUE(s.ok()) << s.message();
  EXPECT_EQ(bytes, gedcom);
}

TEST(GedzipTest, ArchivesWithoutAGedcomFileOrDamagedOnesAreRefused) {
  std::string gedcom = testing::gedcom7_file("family7.ged");
  std::string without = testing::make_zip({{"other.ged", gedcom}});
  std::string cut = testing::make_zip({{"gedcom.ged", gedcom}});
  cut.resize(cut.size() / 2);
  std::string flipped = testing::make_zip({{"gedcom.ged", gedcom}});
  flipped[60] = static_cast<char>(flipped[60] ^ 0x55);  // inside the stored text: a bad CRC
  // An entry that says it is 300 MB, more than could be imported: refused before it is
  // unpacked (its sizes in the local header and in the central directory).
  std::string huge = testing::make_zip({{"gedcom.ged", gedcom}});
  for (size_t at : {huge.find("PK\x03\x04") + 18, huge.find("PK\x01\x02") + 20}) {
    std::string sizes;
    testing::put_little_endian(300u << 20, 4, &sizes);
    testing::put_little_endian(300u << 20, 4, &sizes);
    huge.replace(at, 8, sizes);
  }
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  for (const Case& c :
       {Case{"no gedcom.ged", without, "holds no gedcom.ged"}, Case{"cut", cut, "cannot be read"},
        Case{"flipped", flipped, "damaged"}, Case{"300 MB", huge, "too large (over 256 MB"}}) {
    std::string out = "left over";
    Status s = read_gedzip(c.bytes, &out);
    EXPECT_FALSE(s.ok()) << c.what;
    EXPECT_NE(s.message().find(c.message), std::string::npos) << c.what << ": " << s.message();
    EXPECT_TRUE(out.empty() || out == "left over") << c.what;
  }
}

}  // namespace
}  // namespace kledg
