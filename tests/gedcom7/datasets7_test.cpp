// Every data set the exchange is tested with (a data set with every field, the sample family,
// each file written by other programs as imported, and a generated file of 30000 people) goes
// out as GEDCOM 7: the validator of the standard's structure tables finds no error and no
// warning but those about this program's declared extension tags, and the file imported into
// an empty data set gives back the same records, user flags included.

#include <gtest/gtest.h>

#include <functional>

#include "gedcom/describe_records.h"
#include "gedcom/gedcom_fixture.h"
#include "gedcom/gedcom_test_util.h"
#include "gedcom7/export7.h"
#include "gedcom7/gedcom7_util.h"
#include "gedcom_generate.h"

namespace kledg {
namespace {

using testing::MemDataSet;

struct Case {
  const char* name;
  std::function<ImportResult(MemDataSet&)> build;  // what the import of the source said
};

ImportResult from_file(MemDataSet& d, const char* name) {
  std::string bytes = testing::peer_file(name);
  EXPECT_FALSE(bytes.empty()) << name;
  return testing::import_text(d, bytes);
}

const Case kCases[] = {
    {"EveryField",
     [](MemDataSet& d) {
       testing::build_full_fixture(d.data);
       return ImportResult();
     }},
    {"Sample",
     [](MemDataSet& d) {
       return testing::import_text(
           d, testing::read_file(std::string(KLEDG_SOURCE_DIR) + "/data/sample.ged"));
     }},
    {"Ansel", [](MemDataSet& d) { return from_file(d, "ANSEL.GED"); }},
    {"Utf16", [](MemDataSet& d) { return from_file(d, "unicode-littleendian-crlf.ged"); }},
    {"MixedLineEnds", [](MemDataSet& d) { return from_file(d, "Issue_80.ged"); }},
    {"HundredLevels", [](MemDataSet& d) { return from_file(d, "issue102_100levels.ged"); }},
    {"Indented", [](MemDataSet& d) { return from_file(d, "minimal55indented.ged"); }},
    {"LongLine", [](MemDataSet& d) { return from_file(d, "superlongline-ansel.ged"); }},
    {"Generated30000",
     [](MemDataSet& d) {
       bench::GedcomSize size;
       size.individuals = 30000;
       size.families = 10000;
       size.places = 2000;
       return testing::import_text(d, bench::generate_gedcom(size));
     }},
};

class Datasets7Test : public ::testing::TestWithParam<Case> {};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

TEST_P(Datasets7Test, ValidatesAndComesBackAsTheSameRecords) {
  MemDataSet d;
  const ImportResult built = GetParam().build(d);
  // Flags set on some people, since only the 7.0 form carries them.
  for (int rin = 1; rin <= d.data.ind.count(); rin += 7) {
    IND ind = d.data.ind.at(rin);
    ind.FLAG1 = rin % 2 ? "Y" : "N";
    ind.FLAG4 = "Y";
    d.data.ind.put(rin, ind);
  }
  GedcomProgress quiet;
  ExportResult counts;
  std::string text = gedcom7_text(d.data, DateTime{2026, 12, 25, 9, 5}, quiet, &counts);

  testing::TempDir dir;
  testing::write_file(dir.path() + "export.ged", text);
  testing::Validation v = testing::validate_gedcom7(dir.path() + "export.ged");
  if (v.ran) {
    EXPECT_TRUE(v.errors.empty()) << v.output.substr(0, 4000);
    EXPECT_TRUE(testing::unexpected_warnings(v).empty()) << v.output.substr(0, 4000);
  } else {
    ADD_FAILURE() << v.why;
  }

  MemDataSet back;
  ImportResult r = testing::import_text(back, text);
  EXPECT_EQ(r.counts.individuals, counts.individuals);
  EXPECT_EQ(r.counts.families, counts.families);
  // The whole texts kept beside the fields are written, and read back cut to the fields as the
  // first import cut them: no more.
  EXPECT_LE(r.replaced + r.unlinked + r.dropped, built.replaced + built.unlinked + built.dropped)
      << testing::import_log(back).substr(0, 4000);
  std::vector<std::string> differences = testing::round_trip_differences(d.data, back.data);
  for (size_t i = 0; i < differences.size() && i < 10; ++i) ADD_FAILURE() << differences[i];
  for (int rin = 1; rin <= d.data.ind.count() && rin <= back.data.ind.count(); rin += 7) {
    EXPECT_EQ(back.data.ind.at(rin).FLAG1, d.data.ind.at(rin).FLAG1) << rin;
    EXPECT_EQ(back.data.ind.at(rin).FLAG4, d.data.ind.at(rin).FLAG4) << rin;
  }
  USR a = d.data.usr.at(1);
  USR b = back.data.usr.at(1);
  a.RTITLE = "";  // the report title is not part of the exchange
  EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(DataSets, Datasets7Test, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace kledg
