#include "linking/slot_lists.h"

#include <algorithm>

namespace kledg {

namespace {

// Takes value out of a packed list, closing the gap; false when the list does not hold it.
template <size_t N>
bool close_slot(std::array<int16_t, N>& slots, int value) {
  auto it = std::find(slots.begin(), slots.end(), value);
  if (value == 0 || it == slots.end()) return false;
  std::move(it + 1, slots.end(), it);
  slots.back() = 0;
  return true;
}

template <size_t N>
int used_slots(const std::array<int16_t, N>& slots) {
  return static_cast<int>(std::find(slots.begin(), slots.end(), 0) - slots.begin());
}

}  // namespace

int used_marriage_slots(const IND& person) {
  return used_slots(person.MRIN);
}

int used_child_slots(const MAR& marriage) {
  return used_slots(marriage.CHILD);
}

bool close_marriage_slot(IND& person, int mrin) {
  return close_slot(person.MRIN, mrin);
}

bool close_child_slot(MAR& marriage, int rin) {
  return close_slot(marriage.CHILD, rin);
}

void clear_marriage_details(MAR& marriage) {
  marriage.MARDATE = "";
  marriage.ANNIV = 0;
  marriage.MARPLACE = 0;
  marriage.SEALDATE = "";
  marriage.SEALPLACE = "";
}

void release_children(Table<IND>& ind, MAR& marriage, int mrin) {
  for (int16_t& slot : marriage.CHILD) {
    if (slot == 0) break;
    IND child;
    // A child that names other parents keeps them: only this marriage's link is undone.
    if (ind.get(slot, &child) && child.PAR_MRIN == mrin) {
      child.PAR_MRIN = 0;
      ind.put(slot, child);
    }
    slot = 0;
  }
}

}  // namespace kledg
