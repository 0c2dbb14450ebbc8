#pragma once
// Records described field by field for comparing two data sets: every field the GEDCOM exchange
// carries, places by name, links through maps from one data set's numbers to the other's.

#include <map>
#include <string>
#include <vector>

#include "gedcom_test_util.h"
#include "store/data_set.h"
#include "store/key_index.h"
#include "store/text.h"

namespace kledg::testing {

using NumberMap = std::map<int, int>;

// Live records in number order, numbered again from 1 as the export and import number them: a
// family counts when it has a member.
inline NumberMap renumbered_individuals(DataSet& data) {
  NumberMap map{{0, 0}};
  for (int rin = 1; rin <= data.ind.count(); ++rin) {
    if (!is_deleted(data.ind.at(rin))) map.emplace(rin, static_cast<int>(map.size()));
  }
  return map;
}
inline NumberMap renumbered_families(DataSet& data) {
  NumberMap map{{0, 0}};
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    MAR m = data.mar.at(mrin);
    bool member = m.HUSBAND != 0 || m.WIFE != 0 || m.CHILD[0] != 0;
    if (member) map.emplace(mrin, static_cast<int>(map.size()));
  }
  return map;
}
inline NumberMap same_numbers(const NumberMap& map) {
  NumberMap same;
  for (const auto& [from, to] : map) same.emplace(to, to);
  return same;
}

inline std::string place(DataSet& data, int n) {
  return n == 0 ? "-" : "\"" + data.pla.at(n).NAME.clip() + "\"";
}

// Every field the exchange carries, with places by name and links through the maps.
inline std::string describe_individual(DataSet& data, int rin, const NumberMap& mrins) {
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
  for (int n = data.add.key_lower_bound_value(ANAMEKEY, text_key(i.NAME.view()));
       n <= data.add.key_size(ANAMEKEY); ++n) {
    ADD a = data.add.at(data.add.key_record(ANAMEKEY, n));
    if (text_key(a.NAME.view()) != text_key(i.NAME.view())) break;
    if (a.RIN != rin) continue;
    s += " ADD=" + a.NAME.clip() + "|" + a.ADD1.clip() + "|" + a.ADD2.clip() + "|" + a.ADD3.clip() +
         "|" + a.PHONE.clip();
  }
  return s;
}

inline std::string describe_family(DataSet& data, int mrin, const NumberMap& rins) {
  MAR m = data.mar.at(mrin);
  std::string s = "HUSBAND=" + std::to_string(rins.at(m.HUSBAND)) +
                  " WIFE=" + std::to_string(rins.at(m.WIFE)) + " MARDATE=" + m.MARDATE.clip() +
                  "/" + std::to_string(m.ANNIV) + " MARPLACE=" + place(data, m.MARPLACE) +
                  " SEAL=" + m.SEALDATE.clip() + "/" + m.SEALPLACE.clip() + " CHILD=";
  for (int16_t c : m.CHILD) s += std::to_string(rins.at(c)) + ",";
  return s;
}

// The differences between a data set and its copy through an export and an import (numbers
// renumbered in file order): one line per record that differs, empty when none does.
inline std::vector<std::string> round_trip_differences(DataSet& from, DataSet& to) {
  std::vector<std::string> out;
  NumberMap rins = renumbered_individuals(from);
  NumberMap mrins = renumbered_families(from);
  if (to.ind.count() != static_cast<int>(rins.size()) - 1) {
    out.push_back("individuals: " + std::to_string(to.ind.count()) + " for " +
                  std::to_string(rins.size() - 1));
  }
  if (to.mar.count() != static_cast<int>(mrins.size()) - 1) {
    out.push_back("families: " + std::to_string(to.mar.count()) + " for " +
                  std::to_string(mrins.size() - 1));
  }
  if (!out.empty()) return out;
  const NumberMap same_mrins = same_numbers(mrins);
  const NumberMap same_rins = same_numbers(rins);
  for (const auto& [old_rin, new_rin] : rins) {
    if (old_rin == 0) continue;
    std::string a = describe_individual(from, old_rin, mrins);
    std::string b = describe_individual(to, new_rin, same_mrins);
    if (a != b)
      out.push_back("RIN " + std::to_string(old_rin) + ": " + a + "\n  came back as " + b);
  }
  for (const auto& [old_mrin, new_mrin] : mrins) {
    if (old_mrin == 0) continue;
    std::string a = describe_family(from, old_mrin, rins);
    std::string b = describe_family(to, new_mrin, same_rins);
    if (a != b)
      out.push_back("MRIN " + std::to_string(old_mrin) + ": " + a + "\n  came back as " + b);
  }
  return out;
}

}  // namespace kledg::testing
