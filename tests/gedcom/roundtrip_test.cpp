// A data set with every field goes out to GEDCOM and back into an empty data set: record by
// record it is the same, renumbered in file order; exporting the result again gives the same
// file.

#include <map>

#include "gedcom/export_records.h"
#include "gedcom_fixture.h"
#include "gedcom_test_util.h"

namespace kledg {
namespace {

using testing::export_text;
using testing::import_text;
using testing::lines_of;
using testing::MemDataSet;
using testing::notes_of;

using NumberMap = std::map<int, int>;

// Live records in number order, numbered again from 1 as the export and import number them: a
// family counts when it has a member.
NumberMap renumbered_individuals(DataSet& data) {
  NumberMap map{{0, 0}};
  for (int rin = 1; rin <= data.ind.count(); ++rin) {
    if (!is_deleted(data.ind.at(rin))) map.emplace(rin, static_cast<int>(map.size()));
  }
  return map;
}
NumberMap renumbered_families(DataSet& data) {
  NumberMap map{{0, 0}};
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    MAR m = data.mar.at(mrin);
    bool member = m.HUSBAND != 0 || m.WIFE != 0 || m.CHILD[0] != 0;
    if (member) map.emplace(mrin, static_cast<int>(map.size()));
  }
  return map;
}
NumberMap same_numbers(const NumberMap& map) {
  NumberMap same;
  for (const auto& [from, to] : map) same.emplace(to, to);
  return same;
}

std::string place(DataSet& data, int n) {
  return n == 0 ? "-" : "\"" + data.pla.at(n).NAME.clip() + "\"";
}

// Every field the exchange carries, with places by name and links through the maps.
std::string describe_individual(DataSet& data, int rin, const NumberMap& mrins) {
  IND i = data.ind.at(rin);
  std::string s = "NAME=" + i.NAME.clip() + " SEX=" + i.SEX.clip() + " OCCUP=" + i.OCCUP.clip();
  s += " BIRTH=" + i.BIRTHDATE.clip() + "/" + std::to_string(i.BIRTHDAY) + "/" +
       place(data, i.BIRTHPLACE);
  s += " CHR=" + i.CHRDATE.clip() + "/" + place(data, i.CHRPLACE);
  s += " DEATH=" + i.DEATHDATE.clip() + "/" + place(data, i.DEATHPLACE);
  s += " BUR=" + i.BURDATE.clip() + "/" + place(data, i.BURPLACE);
  s += " BAP=" + i.BAPDATE.clip() + "/" + i.BAPTEMP.clip();
  s += " END=" + i.ENDDATE.clip() + "/" + i.ENDTEMP.clip();
  s += " SEAL=" + i.SEALDATE.clip() + "/" + i.SEALTEMP.clip();
  s += " PAR_MRIN=" + std::to_string(mrins.at(i.PAR_MRIN)) + " MRIN=";
  for (int16_t m : i.MRIN) s += std::to_string(mrins.at(m)) + ",";
  // The text of the notes: blank lines after it are the chain's room.
  std::vector<std::string> notes = notes_of(data, rin);
  while (!notes.empty() && notes.back().empty()) notes.pop_back();
  s += " NOTES=";
  for (const std::string& line : notes) s += "[" + line + "]";
  for (int n = 1; n <= data.add.count(); ++n) {
    ADD a = data.add.at(n);
    if (a.RIN != rin) continue;
    s += " ADD=" + a.NAME.clip() + "|" + a.ADD1.clip() + "|" + a.ADD2.clip() + "|" + a.ADD3.clip() +
         "|" + a.PHONE.clip();
  }
  return s;
}

std::string describe_family(DataSet& data, int mrin, const NumberMap& rins) {
  MAR m = data.mar.at(mrin);
  std::string s = "HUSBAND=" + std::to_string(rins.at(m.HUSBAND)) +
                  " WIFE=" + std::to_string(rins.at(m.WIFE)) + " MARDATE=" + m.MARDATE.clip() +
                  "/" + std::to_string(m.ANNIV) + " MARPLACE=" + place(data, m.MARPLACE) +
                  " SEAL=" + m.SEALDATE.clip() + "/" + m.SEALPLACE.clip() + " CHILD=";
  for (int16_t c : m.CHILD) s += std::to_string(rins.at(c)) + ",";
  return s;
}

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
