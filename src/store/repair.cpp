#include "store/repair.h"

#include <algorithm>
#include <map>

#include "store/check_kept.h"
#include "store/check_orphans.h"
#include "store/check_roles.h"
#include "store/numbering.h"
#include "store/repair_dates.h"
#include "store/text.h"

namespace kledg {

namespace {

using Changes = std::vector<std::string>;

std::string ind_ref(int rin) {
  return "individual " + std::to_string(rin);
}
std::string mar_ref(int mrin) {
  return "marriage " + std::to_string(mrin);
}

bool individual_exists(DataSet& d, int rin) {
  IND ind;
  return d.ind.get(rin, &ind) && !is_deleted(ind);
}

// A marriage a slot may name: one that can be read and is not dissolved.
bool marriage_exists(DataSet& d, int mrin) {
  MAR mar;
  return d.mar.get(mrin, &mar) && !is_empty_marriage(mar);
}

bool place_exists(DataSet& d, int place) {
  PLA pla;
  return d.pla.get(place, &pla) && !is_freed_place(pla);
}

// Moves the non-zero entries to the front, keeping their order; true when something moved.
template <size_t N>
bool pack(std::array<int16_t, N>& slots) {
  std::array<int16_t, N> packed{};
  size_t k = 0;
  for (int16_t v : slots) {
    if (v != 0) packed[k++] = v;
  }
  if (packed == slots) return false;
  slots = packed;
  return true;
}

template <size_t N>
bool holds(const std::array<int16_t, N>& slots, int value) {
  return std::find(slots.begin(), slots.end(), value) != slots.end();
}

// Puts value into the first free slot; false when none is free.
template <size_t N>
bool append(std::array<int16_t, N>& slots, int value) {
  for (int16_t& v : slots) {
    if (v == 0) {
      v = static_cast<int16_t>(value);
      return true;
    }
  }
  return false;
}

void drop_place(DataSet& d, const std::string& who, const char* field, int16_t* place,
                Changes* out) {
  if (*place == 0 || place_exists(d, *place)) return;
  out->push_back(who + ": dropped " + field + " " + std::to_string(*place) +
                 ", a place that does not exist");
  *place = 0;
}

// Step 1: references from individuals to marriages and places that do not exist.
void drop_individual_refs(DataSet& d, int rin, IND* ind, Changes* out) {
  for (int s = 0; s < 8; ++s) {
    int m = ind->MRIN[s];
    if (m == 0 || marriage_exists(d, m)) continue;
    out->push_back(ind_ref(rin) + ": dropped " + mar_ref(m) + " from slot " +
                   std::to_string(s + 1) + ", a marriage that does not exist");
    ind->MRIN[s] = 0;
  }
  if (ind->PAR_MRIN != 0 && !marriage_exists(d, ind->PAR_MRIN)) {
    out->push_back(ind_ref(rin) + ": dropped parents' " + mar_ref(ind->PAR_MRIN) +
                   ", which does not exist");
    ind->PAR_MRIN = 0;
  }
  std::string who = ind_ref(rin);
  drop_place(d, who, "birth place", &ind->BIRTHPLACE, out);
  drop_place(d, who, "christening place", &ind->CHRPLACE, out);
  drop_place(d, who, "death place", &ind->DEATHPLACE, out);
  drop_place(d, who, "burial place", &ind->BURPLACE, out);
}

// Step 1 for a marriage: spouses and children that do not exist, and its place.
void drop_marriage_refs(DataSet& d, int mrin, MAR* mar, Changes* out) {
  for (auto [role, rin] : {std::pair{"husband", &mar->HUSBAND}, std::pair{"wife", &mar->WIFE}}) {
    if (*rin == 0 || individual_exists(d, *rin)) continue;
    out->push_back(mar_ref(mrin) + ": dropped " + role + " " + ind_ref(*rin) +
                   ", who does not exist");
    *rin = 0;
  }
  for (int c = 0; c < 20; ++c) {
    int rin = mar->CHILD[c];
    if (rin == 0 || individual_exists(d, rin)) continue;
    out->push_back(mar_ref(mrin) + ": dropped child " + ind_ref(rin) + ", who does not exist");
    mar->CHILD[c] = 0;
  }
  drop_place(d, mar_ref(mrin), "marriage place", &mar->MARPLACE, out);
}

// How many marriages list rin as a child, and the last one found.
struct ChildClaims {
  int count = 0;
  int mrin = 0;
};

std::map<int, ChildClaims> child_claims(DataSet& d) {
  std::map<int, ChildClaims> claims;
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    MAR mar;
    if (!d.mar.get(mrin, &mar)) continue;
    for (int16_t c : mar.CHILD) {
      if (c == 0) continue;
      ChildClaims& cl = claims[c];
      ++cl.count;
      cl.mrin = mrin;
    }
  }
  return claims;
}

void mend_individuals(DataSet& d, Changes* out) {
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    IND ind;
    if (!d.ind.get(rin, &ind) || is_deleted(ind)) continue;
    IND was = ind;
    drop_individual_refs(d, rin, &ind, out);
    if (pack(ind.MRIN)) out->push_back(ind_ref(rin) + ": closed the gaps in its marriage slots");
    int birthday = day_of_year(ind.BIRTHDATE.view());
    if (ind.BIRTHDAY != birthday) {
      out->push_back(ind_ref(rin) + ": birthday value " + std::to_string(ind.BIRTHDAY) +
                     " recomputed as " + std::to_string(birthday));
      ind.BIRTHDAY = static_cast<int16_t>(birthday);
    }
    if (!(ind == was)) d.ind.put(rin, ind);
  }
}

void mend_marriages(DataSet& d, Changes* out) {
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    MAR mar;
    if (!d.mar.get(mrin, &mar)) continue;
    MAR was = mar;
    drop_marriage_refs(d, mrin, &mar, out);
    if (pack(mar.CHILD)) out->push_back(mar_ref(mrin) + ": closed the gaps in its child list");
    int anniv = day_of_year(mar.MARDATE.view());
    if (mar.ANNIV != anniv) {
      out->push_back(mar_ref(mrin) + ": anniversary value " + std::to_string(mar.ANNIV) +
                     " recomputed as " + std::to_string(anniv));
      mar.ANNIV = static_cast<int16_t>(anniv);
    }
    if (!(mar == was)) d.mar.put(mrin, mar);
  }
}

// A spouse named by a marriage but not holding it gets it in its first free slot.
void mend_spouse_link(DataSet& d, int mrin, int rin, Changes* out) {
  IND ind;
  if (rin == 0 || !d.ind.get(rin, &ind) || holds(ind.MRIN, mrin)) return;
  if (!append(ind.MRIN, mrin)) return;
  d.ind.put(rin, ind);
  out->push_back(ind_ref(rin) + ": added " + mar_ref(mrin) + ", which names it as a spouse");
}

// A child listed only by this marriage, with no parents of its own, gets it as parents.
void mend_child_link(DataSet& d, int mrin, int rin, const std::map<int, ChildClaims>& claims,
                     Changes* out) {
  IND ind;
  if (!d.ind.get(rin, &ind) || ind.PAR_MRIN != 0) return;
  auto it = claims.find(rin);
  if (it == claims.end() || it->second.count != 1) return;
  ind.PAR_MRIN = static_cast<int16_t>(mrin);
  d.ind.put(rin, ind);
  out->push_back(ind_ref(rin) + ": set parents' " + mar_ref(mrin) + ", which lists it as a child");
}

// An individual whose parents' marriage lists no one in its place and which no other
// marriage lists as a child is added to that marriage's children.
void mend_parent_list(DataSet& d, int rin, const std::map<int, ChildClaims>& claims, Changes* out) {
  IND ind;
  MAR mar;
  if (!d.ind.get(rin, &ind) || is_deleted(ind) || ind.PAR_MRIN == 0) return;
  if (!d.mar.get(ind.PAR_MRIN, &mar) || holds(mar.CHILD, rin)) return;
  if (claims.count(rin) != 0) return;  // another marriage lists it: not ours to choose
  if (!append(mar.CHILD, rin)) return;
  d.mar.put(ind.PAR_MRIN, mar);
  out->push_back(mar_ref(ind.PAR_MRIN) + ": added child " + ind_ref(rin) +
                 ", which names it as its parents");
}

void mend_back_links(DataSet& d, Changes* out) {
  std::map<int, ChildClaims> claims = child_claims(d);
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    MAR mar;
    if (!d.mar.get(mrin, &mar)) continue;
    mend_spouse_link(d, mrin, mar.HUSBAND, out);
    if (mar.WIFE != mar.HUSBAND) mend_spouse_link(d, mrin, mar.WIFE, out);
    for (int16_t c : mar.CHILD) {
      if (c != 0) mend_child_link(d, mrin, c, claims, out);
    }
  }
  for (int rin = 1; rin <= d.ind.count(); ++rin) mend_parent_list(d, rin, claims, out);
}

// A notes chain that runs off the file, or comes round to one of its own lines again, ends at
// the last line that is there: what it held is kept, and the notes editor can be opened again.
void mend_notes_chain(DataSet& d, int rin, Changes* out) {
  IND ind;
  if (!d.ind.get(rin, &ind) || is_deleted(ind) || ind.HISTORY == 0) return;
  HIS his;
  if (!d.his.get(ind.HISTORY, &his)) {
    out->push_back(ind_ref(rin) + ": dropped notes record " + std::to_string(ind.HISTORY) +
                   ", which is off the file");
    ind.HISTORY = 0;
    d.ind.put(rin, ind);
    return;
  }
  std::vector<int> seen = {ind.HISTORY};
  int line = ind.HISTORY;
  for (int i = 1; his.NEXTPTR != 0; ++i) {
    const int next = his.NEXTPTR;
    HIS after;
    const bool off = !d.his.get(next, &after);
    const bool again = std::find(seen.begin(), seen.end(), next) != seen.end();
    if (off || again) {
      out->push_back(ind_ref(rin) + ": ended the notes chain at record " + std::to_string(line) +
                     ", whose next line " + std::to_string(next) +
                     (off ? " is off the file" : " is already in the chain"));
      his.NEXTPTR = 0;
      d.his.put(line, his);
      return;
    }
    // A tenth line that leads on to an eleventh is for a person to judge.
    if (i == kNotesLines) return;
    seen.push_back(next);
    line = next;
    his = after;
  }
}

void mend_notes_chains(DataSet& d, Changes* out) {
  for (int rin = 1; rin <= d.ind.count(); ++rin) mend_notes_chain(d, rin, out);
}

}  // namespace

std::vector<std::string> repair_data_set(DataSet& data) {
  Changes out;
  normalise_stored_dates(data, &out);
  // Dropping dead references first leaves gaps that packing then closes, and the back links
  // go into the first free slot of a packed list.
  mend_individuals(data, &out);
  mend_notes_chains(data, &out);
  mend_marriages(data, &out);
  mend_back_links(data, &out);
  repair_orphans(data, &out);
  repair_roles(data, &out);
  // Last: the repairs above may leave an individual deleted or a marriage dissolved.
  repair_kept(data, &out);
  return out;
}

}  // namespace kledg
