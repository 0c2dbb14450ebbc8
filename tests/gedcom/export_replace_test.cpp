// An existing export file is replaced only once the new one is whole: a disk that fills at
// any step of the export leaves the old file exactly as it was.

#include <gtest/gtest.h>

#include "gedcom/gedcom_test_util.h"
#include "store/replace_file.h"
#include "support/fixture.h"

namespace kledg {
namespace {

TEST(ExportReplaceTest, AFullDiskAtAnyStepKeepsTheOldExport) {
  testing::MemDataSet d;
  testing::FamilyBuilder b(d.data);
  b.marry(b.person("LEE", "Tom", "M"), b.person("LEE", "Ann", "F"));
  const std::string path = "/out/family.ged";
  const std::string old = "0 HEAD\n1 NOTE the export of last week\n0 TRLR\n";
  GedcomProgress quiet;
  ExportResult r;
  const DateTime when{2026, 12, 25, 9, 0};
  MemFileSystem clean;
  ASSERT_OK(export_gedcom(clean, d.data, path, "family.ged", when, quiet, &r));
  const std::string whole = clean.files().at(path);
  ASSERT_NE(whole.find("1 NAME Tom /LEE/"), std::string::npos);
  bool reached_end = false;
  for (int n = 1; !reached_end && n < 20; ++n) {
    SCOPED_TRACE("disk full from changing call " + std::to_string(n));
    MemFileSystem disk;
    disk.files()[path] = old;
    FaultFileSystem faulty(disk);
    faulty.fail_at(n, true);
    Status s = export_gedcom(faulty, d.data, path, "family.ged", when, quiet, &r);
    reached_end = !faulty.failed();
    const std::string& now = disk.files().at(path);
    if (reached_end) {
      ASSERT_OK(s);
      EXPECT_EQ(now, whole);
    } else {
      EXPECT_FALSE(s.ok());
      // Only the directory's flush comes after the new file has taken the name.
      EXPECT_TRUE(now == old || now == whole) << "a failed export left part of a file:\n" << now;
    }
  }
  EXPECT_TRUE(reached_end);
}

}  // namespace
}  // namespace kledg
