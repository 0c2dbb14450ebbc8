/*
 * Checks order numbers and rewrites the link slots of one marriage or one individual to match.
 * Both saves check the numbers, read the record afresh and compare its used slots with the rows
 * shown before they write, so a refusal leaves the stored record as it was.
 */
#include "linking/order_save.h"

#include <algorithm>

#include "linking/slot_lists.h"

namespace kledg {

namespace {

// True when the rows show exactly the entries held in the used slots (in any order), so that
// rewriting those slots neither loses nor doubles a link.
bool rows_match(const int16_t* slots, int used, std::vector<int> rows) {
  std::vector<int> held(slots, slots + used);
  std::sort(held.begin(), held.end());
  std::sort(rows.begin(), rows.end());
  // Length and repeats count too: held 4, 7, 7 does not match rows 4, 7.
  return held == rows;
}

}  // namespace

bool is_order_permutation(const std::vector<int>& numbers) {
  const int n = static_cast<int>(numbers.size());
  std::vector<bool> used(n + 1, false);
  for (int v : numbers) {
    // The range tests must come first, as they keep used[v] inside the vector.
    if (v < 1 || v > n || used[v]) return false;
    used[v] = true;
  }
  return true;
}

bool save_child_order(DataSet& data, int mrin, const std::vector<int>& rins,
                      const std::vector<int>& order) {
  MAR marriage;
  if (rins.size() != order.size() || !is_order_permutation(order)) return false;
  if (!data.mar.get(mrin, &marriage)) return false;
  if (!rows_match(marriage.CHILD.data(), used_child_slots(marriage), rins)) return false;
  marriage.CHILD.fill(0);
  // With rins 12, 15, 18 and order 3, 1, 2 the slots become 15, 18, 12.
  for (size_t i = 0; i < rins.size(); ++i)
    marriage.CHILD[order[i] - 1] = static_cast<int16_t>(rins[i]);
  data.mar.put(mrin, marriage);
  return true;
}

bool save_marriage_order(DataSet& data, int rin, const std::vector<int>& mrins,
                         const std::vector<int>& order) {
  IND person;
  if (mrins.size() != order.size() || !is_order_permutation(order)) return false;
  if (!data.ind.get(rin, &person)) return false;
  if (!rows_match(person.MRIN.data(), used_marriage_slots(person), mrins)) return false;
  // No clearing is needed: a permutation overwrites each used slot exactly once.
  for (size_t i = 0; i < mrins.size(); ++i)
    person.MRIN[order[i] - 1] = static_cast<int16_t>(mrins[i]);
  data.ind.put(rin, person);
  return true;
}

}  // namespace kledg
