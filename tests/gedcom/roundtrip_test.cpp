// A data set with every field goes out to GEDCOM and back into an empty data set: record by
// record it is the same, renumbered in file order; exporting the result again gives the same
// file.

#include "describe_records.h"
#include "gedcom/export_records.h"
#include "gedcom_fixture.h"
#include "gedcom_test_util.h"

namespace kledg {
namespace {

using testing::describe_family;
using testing::describe_individual;
using testing::export_text;
using testing::import_text;
using testing::lines_of;
using testing::MemDataSet;
using testing::notes_of;
using testing::NumberMap;
using testing::renumbered_families;
using testing::renumbered_individuals;
using testing::same_numbers;

// The export of a data set imported into an empty one.
struct Trip {
  MemDataSet original;
  testing::FullFixture fixture;
  std::string first_export;
  MemDataSet imported;
  Trip() {
    fixture = testing::build_full_fixture(original.data);
    EXPECT_TRUE(check_data_set(original.data).empty());
    first_export = export_text(original.data);
    ImportResult r = import_text(imported, first_export);
    EXPECT_TRUE(r.trailer);
    EXPECT_EQ(r.cut + r.replaced + r.unlinked + r.dropped, 0) << testing::import_log(imported);
  }
};

TEST(RoundTripTest, EveryRecordComesBackRenumberedInFileOrder) {
  Trip t;
  DataSet& from = t.original.data;
  DataSet& to = t.imported.data;
  NumberMap rins = renumbered_individuals(from);
  NumberMap mrins = renumbered_families(from);
  ASSERT_EQ(to.ind.count(), static_cast<int>(rins.size()) - 1);
  ASSERT_EQ(to.mar.count(), static_cast<int>(mrins.size()) - 1);
  for (const auto& [old_rin, new_rin] : rins) {
    if (old_rin == 0) continue;
    EXPECT_EQ(describe_individual(to, new_rin, same_numbers(mrins)),
              describe_individual(from, old_rin, mrins))
        << "RIN " << old_rin << " -> " << new_rin;
    // The user flags are not part of the exchange.
    EXPECT_TRUE(to.ind.at(new_rin).FLAG1.blank());
  }
  for (const auto& [old_mrin, new_mrin] : mrins) {
    if (old_mrin == 0) continue;
    EXPECT_EQ(describe_family(to, new_mrin, same_numbers(rins)),
              describe_family(from, old_mrin, rins))
        << "MRIN " << old_mrin << " -> " << new_mrin;
  }
  // One place record per name in use; a notes chain as long as its text.
  EXPECT_EQ(to.pla.count(), 4);
  EXPECT_EQ(to.his.count(), 6);
  EXPECT_EQ(to.add.count(), from.add.count());
  USR a = from.usr.at(1);
  USR b = to.usr.at(1);
  a.RTITLE = "";  // the report title is not part of the exchange
  EXPECT_EQ(a, b);
}

TEST(RoundTripTest, ExportingTheImportGivesTheSameFile) {
  Trip t;
  std::string second_export = export_text(t.imported.data);
  // The first export names the records by their old numbers.
  NumberMap rins = renumbered_individuals(t.original.data);
  NumberMap mrins = renumbered_families(t.original.data);
  std::string renamed = t.first_export;
  for (auto [kind, map] : {std::pair<char, NumberMap*>{'I', &rins}, {'F', &mrins}}) {
    std::string out;
    size_t pos = 0;
    for (size_t at; (at = renamed.find(std::string("@") + kind, pos)) != std::string::npos;) {
      out += renamed.substr(pos, at - pos);
      int old = std::stoi(renamed.substr(at + 2, 5));
      out += gedcom_xref(kind, map->at(old));
      pos = at + 8;
    }
    renamed = out + renamed.substr(pos);
  }
  EXPECT_EQ(lines_of(second_export), lines_of(renamed));
  // And once more through an empty data set: now the numbers stay as they are.
  MemDataSet again;
  import_text(again, second_export);
  EXPECT_EQ(export_text(again.data), second_export);
}

}  // namespace
}  // namespace kledg
