/*
 * Follows the links between individual and marriage records, giving 0 for a single link whose
 * record is not live and leaving such records out of lists.
 */
#include "pictures/kin.h"

#include "pictures/person_lines.h"
#include "store/roles.h"

namespace kledg {

namespace {

int live_or_zero(const DataSet& d, int rin) {
  return is_live_person(d, rin) ? rin : 0;
}

}  // namespace

Parents parents_of(const DataSet& d, int rin) {
  Parents p;
  if (!is_live_person(d, rin)) return p;
  int mrin = d.ind.at(rin).PAR_MRIN;
  if (mrin < 1 || !d.mar.live(mrin)) return p;
  MAR mar = d.mar.at(mrin);
  // Set even when neither spouse is live, so a nonzero mrin does not promise a father or mother.
  p.mrin = mrin;
  p.father = live_or_zero(d, mar.HUSBAND);
  p.mother = live_or_zero(d, mar.WIFE);
  return p;
}

std::vector<int> marriages_of(const DataSet& d, int rin) {
  std::vector<int> out;
  if (!is_live_person(d, rin)) return out;
  for (int16_t m : d.ind.at(rin).MRIN) {
    // A 0 ends the list, while a dead entry is merely skipped: 5, 9, 0, 7 with 9 deleted gives
    // just 5.
    if (m == 0) break;
    if (d.mar.live(m)) out.push_back(m);
  }
  return out;
}

int partner_in(const DataSet& d, int mrin, int rin) {
  if (mrin < 1 || !d.mar.live(mrin)) return 0;
  MAR mar = d.mar.at(mrin);
  return live_or_zero(d, other_spouse(mar, rin));
}

std::vector<int> children_of(const DataSet& d, int mrin) {
  std::vector<int> out;
  if (mrin < 1 || !d.mar.live(mrin)) return out;
  for (int16_t c : d.mar.at(mrin).CHILD) {
    if (c == 0) break;
    if (is_live_person(d, c)) out.push_back(c);
  }
  return out;
}

}  // namespace kledg
