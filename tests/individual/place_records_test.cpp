// Places are linked by the record picked, not looked up again by name: two places may share a
// name. Through the real program on key scripts.

#include <gtest/gtest.h>

#include <string>

#include "store/check.h"
#include "store/data_set.h"
#include "store/numbering.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg;
using testing::TempDir;

// John and Mary, married; places 1 Leeds, 2 York, 3 Leeds (another Leeds). John was born in
// the second Leeds.
void make_family(const std::string& dir) {
  DiskDataSet d(dir);
  int john = d.build().person("SMITH", "John", "M");
  int mary = d.build().person("JONES", "Mary", "F");
  d.build().marry(john, mary);
  for (const char* name : {"Leeds", "York", "Leeds"}) new_place(d.data().pla, name);
  IND j = d.data().ind.at(john);
  j.BIRTHPLACE = 3;
  d.data().ind.put(john, j);
  d.save();
}

struct Saved {
  RealFileSystem fs;
  DataSet data;
  explicit Saved(const std::string& dir) : data(fs, dir) {
    bool created = false;
    EXPECT_TRUE(data.open(&created).ok());
    EXPECT_EQ(check_data_set(data), std::vector<std::string>());
  }
};

TEST(PlaceRecordsTest, EditorsStoreThePickedRecordOfTwoOfOneName) {
  // From the surname to the individual's death place, or into the marriage's place field.
  const std::string death_place = "{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}";
  const std::string marriage_place = "{Alt-M}{Enter}";
  const struct {
    const char* what;
    std::string keys;
    bool marriage;
  } cases[] = {
      {"individual, by number", death_place + "{F4}{Down}{Down}{Enter}{Esc}", false},
      {"individual, by name, then completed", death_place + "{F3}{Down}{Enter}{Enter}{Esc}", false},
      {"marriage, by number", marriage_place + "{F4}{Down}{Down}{Enter}{Esc}", true},
      {"marriage, by name, then completed", marriage_place + "{F3}{Down}{Enter}{Enter}{Esc}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    make_family(dir.path());
    auto r = run_kledg(dir.path(), c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    Saved s(dir.path());
    if (c.marriage) {
      EXPECT_EQ(s.data.mar.at(1).MARPLACE, 3);
    } else {
      EXPECT_EQ(s.data.ind.at(1).DEATHPLACE, 3);
      EXPECT_EQ(s.data.ind.at(1).BIRTHPLACE, 3) << "passed through, and kept";
    }
  }
}

TEST(PlaceRecordsTest, SearchByPlaceSearchesThePickedRecord) {
  TempDir dir;
  make_family(dir.path());
  // Database Search, Individual Places; F6 picks the second Leeds, F3 searches.
  auto r = run_kledg(dir.path(), "{F7}{Enter}{Down}{Down}{Down}{Enter}{F6}{Down}{Enter}{F3}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.screen.find("FOUND->     1 SMITH^John"), std::string::npos) << r.screen;
  // The first Leeds is nobody's birth place.
  r = run_kledg(dir.path(), "{F7}{Enter}{Down}{Down}{Down}{Enter}{F6}{Enter}{F3}");
  EXPECT_NE(r.screen.find("Not found"), std::string::npos) << r.screen;
}

TEST(PlaceRecordsTest, MarriageEditorKeepsAPlaceTypedBeforeEsc) {
  TempDir dir;
  make_family(dir.path());
  auto r = run_kledg(dir.path(), "{Alt-M}{Enter}York{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  Saved s(dir.path());
  EXPECT_EQ(s.data.mar.at(1).MARPLACE, 2);
}

}  // namespace
}  // namespace kledg
