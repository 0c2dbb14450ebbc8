/*
 * Small helpers that turn records into chart text and lists. Individuals are read through
 * read_live, and live_rin uses it too, so both apply the same test for who may be shown. A
 * successful read also calls note_individual_wholes, so even a plain check with live_rin has that
 * side effect.
 */
#include "charts/chart_text.h"

#include "reports/report_text.h"
#include "reports/whole_notes.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {

std::string four_digits(int n) {
  std::string digits = std::to_string(n);
  // A negative number is left unpadded, as the zeros would land before its sign.
  if (n >= 0 && digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits;
}

std::string name_with_rin(const IND& ind, int rin) {
  return report_name(ind.NAME) + "-" + four_digits(rin);
}

bool read_live(App& app, int rin, IND* ind) {
  IND read;
  if (rin < 1 || !app.data->ind.get(rin, &read) || is_deleted(read)) return false;
  *ind = read;
  note_individual_wholes(*app.data, rin);
  return true;
}

int live_rin(App& app, int rin) {
  IND ind;
  return read_live(app, rin, &ind) ? rin : 0;
}

bool christening_stands_in(const IND& ind) {
  return ind.BIRTHDATE.blank() && !ind.CHRDATE.blank();
}

bool burial_stands_in(const IND& ind) {
  return ind.DEATHDATE.blank() && !ind.BURDATE.blank();
}

std::vector<std::string> note_chain(App& app, const IND& ind) {
  std::vector<std::string> lines;
  HIS his;
  // Ten lines at most, so a damaged chain that loops cannot run on.
  for (int n = ind.HISTORY; n != 0 && static_cast<int>(lines.size()) < kNotesLines;
       n = his.NEXTPTR) {
    if (!app.data->his.get(n, &his)) break;
    lines.push_back(his.NOTE.str());
  }
  return lines;
}

std::vector<int> marriages_of(const IND& ind) {
  std::vector<int> mrins;
  for (int16_t m : ind.MRIN) {
    // Entries after a 0 are not seen: 12, 0, 15 gives 12 alone.
    if (m == 0) break;
    mrins.push_back(m);
  }
  return mrins;
}

}  // namespace kledg
