// Possible duplicates: planted copies (a sound-alike surname, a year apart) in a generated data
// set are found best first, and a clean data set gives no pair.

#include "tools/duplicates.h"

#include <gtest/gtest.h>

#include <string>

#include "store/data_set.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"
#include "tools/soundex.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg_args;
using testing::TempDir;

TEST(SoundexTest, SoundAlikeNamesShareACode) {
  struct {
    const char* name;
    const char* code;
  } cases[] = {{"SMITH", "S530"},
               {"Smythe", "S530"},
               {"SCHMIDT", "S530"},
               {"Robert", "R163"},
               {"Rupert", "R163"},
               {"Ashcraft", "A261"},
               {"Tymczak", "T522"},
               {"Pfister", "P236"},
               {"Lee", "L000"},
               {"O'Brien", "O165"},
               {"", ""},
               {"1234", ""}};
  for (const auto& c : cases) EXPECT_EQ(soundex(c.name), c.code) << c.name;
}

// 400 people, no two with the same first name and surname sound within three years.
void clean_set(DataSet& d) {
  testing::FamilyBuilder f(d);
  const char* surnames[] = {"ADAMS", "BAKER", "CARTER", "DUNN", "EVANS", "FOX", "GRANT", "HUGHES"};
  const char* given[] = {"Anna",  "Bert",  "Carl", "Dora", "Emil",
                         "Fritz", "Greta", "Hugo", "Ida",  "Jonas"};
  for (int i = 0; i < 400; ++i) {
    std::string year = std::to_string(1700 + (i / 80) * 10 + (i % 2) * 5);
    f.person(surnames[i % 8], given[(i / 8) % 10], i % 3 == 0 ? "F" : "M", "01 JAN " + year);
  }
}

TEST(DuplicatesTest, PlantedPairsAreFoundAndACleanSetHasNone) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  clean_set(d);
  EXPECT_EQ(find_duplicates(d).size(), 0u);

  testing::FamilyBuilder f(d);
  // The same man twice, once as SMYTHE a year later; the same woman with the same dates and
  // parents; a father and son of one name thirty years apart are no pair.
  int smith = f.person("SMITH", "John", "M", "05 MAR 1850", "01 JAN 1900");
  int smythe = f.person("SMYTHE", "John", "M", "   MAR 1851", "");
  int pa = f.person("KRAUSE", "Paul", "M");
  int ma = f.person("KRAUSE", "Maria", "F");
  int anna = f.person("KRAUSE", "Anna", "F", "03 JUN 1901", "04 JUL 1980");
  int anna2 = f.person("KRAUSE", "Anna", "F", "03 JUN 1901", "04 JUL 1980");
  f.marry(pa, ma, {anna});
  int pa2 = f.person("KRAUSE", "Paul", "M");
  f.marry(pa2, 0, {anna2});
  f.person("MILLER", "Karl", "M", "01 JAN 1850");
  f.person("MILLER", "Karl", "M", "01 JAN 1880");
  f.person("SMITH", "John", "F", "05 MAR 1850");  // a woman: not the man above
  std::vector<DuplicatePair> pairs = find_duplicates(d);
  // The two Pauls share only their name, which is not enough.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, anna);
  EXPECT_EQ(pairs[0].second, anna2);
  EXPECT_EQ(pairs[0].score, 95);  // names, both dates, the father's name
  EXPECT_EQ(pairs[1].first, smith);
  EXPECT_EQ(pairs[1].second, smythe);
  EXPECT_EQ(pairs[1].score, kDuplicateThreshold);
}

// Birth years two apart are still compared; three apart are not a pair.
TEST(DuplicatesTest, TheYearWindowTakesBirthsTwoYearsApart) {
  for (int apart : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::to_string(apart) + " years apart");
    MemFileSystem fs;
    DataSet d(fs, "/d/");
    d.make_new();
    clean_set(d);
    testing::FamilyBuilder f(d);
    int first = f.person("SMITH", "John", "M", "05 MAR 1850");
    int second = f.person("SMITH", "John", "M", "05 MAR " + std::to_string(1850 + apart));
    std::vector<DuplicatePair> pairs = find_duplicates(d);
    if (apart <= 2) {
      ASSERT_EQ(pairs.size(), 1u);
      EXPECT_EQ(pairs[0].first, first);
      EXPECT_EQ(pairs[0].second, second);
    } else {
      EXPECT_EQ(pairs.size(), 0u);
    }
  }
}

TEST(DuplicatesTest, ThroughTheProgram) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  testing::FamilyBuilder& f = disk.build();
  f.person("SMITH", "John", "M", "05 MAR 1850");
  f.person("JONES", "Mary", "F");
  f.person("SCHMIDT", "John", "M", "12 APR 1851");
  disk.save();
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "duplicates"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "60  1 John SMITH 1850-  /  3 John SCHMIDT 1851-\n");
}

}  // namespace
}  // namespace kledg
