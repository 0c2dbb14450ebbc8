/*
 * Rewrites date fields across the individual and marriage tables. normalise_stored_dates walks
 * each table by record number, runs the date fields of a working copy through mend, and puts the
 * copy back only when a field changed. Deleted individuals and empty marriages are skipped.
 */
#include "store/repair_dates.h"

#include "store/date_text.h"
#include "store/text.h"

namespace kledg {

namespace {

// Lays one field out; true when it changed.
bool mend(const std::string& record, const char* what, Str<11>* date,
          std::vector<std::string>* changes) {
  if (date->blank()) return false;
  std::string was = date->clip();
  NormalisedDate n = normalise_typed_date(was);
  Str<11> now;
  now = n.text;
  // This comparison ignores trailing blanks, so text already laid out adds no line and causes no
  // put.
  if (now == *date) return false;
  std::string line =
      record + ": " + what + " date \"" + was + "\" laid out as \"" + now.clip() + "\"";
  if (!n.dropped.empty()) line += ", dropped \"" + n.dropped + "\"";
  changes->push_back(line);
  *date = now;
  return true;
}

}  // namespace

void normalise_stored_dates(DataSet& data, std::vector<std::string>* changes) {
  for (int rin = 1; rin <= data.ind.count(); ++rin) {
    IND ind;
    if (!data.ind.get(rin, &ind) || is_deleted(ind)) continue;
    const std::string record = "individual " + std::to_string(rin);
    bool changed = false;
    // |= still calls mend after an earlier field has changed; || would skip the remaining dates.
    changed |= mend(record, "birth", &ind.BIRTHDATE, changes);
    changed |= mend(record, "christening", &ind.CHRDATE, changes);
    changed |= mend(record, "death", &ind.DEATHDATE, changes);
    changed |= mend(record, "burial", &ind.BURDATE, changes);
    changed |= mend(record, "baptism", &ind.BAPDATE, changes);
    changed |= mend(record, "endowment", &ind.ENDDATE, changes);
    changed |= mend(record, "sealing", &ind.SEALDATE, changes);
    if (changed) {
      // BIRTHDAY is derived from BIRTHDATE, so it is recomputed before the put; mend_individuals,
      // run later, then finds it matching.
      ind.BIRTHDAY = static_cast<int16_t>(day_of_year(ind.BIRTHDATE.view()));
      data.ind.put(rin, ind);
    }
  }
  for (int mrin = 1; mrin <= data.mar.count(); ++mrin) {
    MAR mar;
    if (!data.mar.get(mrin, &mar) || is_empty_marriage(mar)) continue;
    const std::string record = "marriage " + std::to_string(mrin);
    bool changed = mend(record, "marriage", &mar.MARDATE, changes);
    changed |= mend(record, "sealing", &mar.SEALDATE, changes);
    if (changed) {
      mar.ANNIV = static_cast<int16_t>(day_of_year(mar.MARDATE.view()));
      data.mar.put(mrin, mar);
    }
  }
}

}  // namespace kledg
