/*
 * Checks the links between records from both ends and describes each mismatch in a line of text,
 * without changing a record. One pass goes over the individuals, another over the marriages; a
 * link that only one side holds is found in the pass that starts from that side. Both append to
 * one list, which check_data_set then hands on to the orphan, role and kept-line checks, so
 * findings come out grouped by check and not by record. The map of notes owners lasts for the
 * whole pass over individuals, because sharing shows only when two of them are compared.
 */
#include "store/check.h"

#include <map>

#include "store/check_kept.h"
#include "store/check_orphans.h"
#include "store/check_roles.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {

namespace {

using Problems = std::vector<std::string>;

std::string ind_ref(int rin) {
  return "individual " + std::to_string(rin);
}
std::string mar_ref(int mrin) {
  return "marriage " + std::to_string(mrin);
}

bool names(const MAR& m, int rin) {
  return m.HUSBAND == rin || m.WIFE == rin;
}

bool holds_marriage(const IND& ind, int mrin) {
  for (int16_t m : ind.MRIN) {
    if (m == mrin) return true;
  }
  return false;
}

// Slots must be filled from the front. The gap flag is not reset, so slots 5, 0, 7, 9 are reported
// before slot 3 and again before slot 4. Each filled slot then gets at most one further line, the
// first that applies of missing, empty and not naming the individual.
void check_marriage_slots(DataSet& d, int rin, const IND& ind, Problems* out) {
  bool gap = false;
  for (int s = 0; s < 8; ++s) {
    int m = ind.MRIN[s];
    if (m == 0) {
      gap = true;
      continue;
    }
    if (gap)
      out->push_back(ind_ref(rin) + ": marriage slots have a gap before slot " +
                     std::to_string(s + 1));
    MAR mar;
    if (!d.mar.get(m, &mar)) {
      out->push_back(ind_ref(rin) + ": slot " + std::to_string(s + 1) + " names " + mar_ref(m) +
                     ", which does not exist");
    } else if (is_empty_marriage(mar)) {
      out->push_back(ind_ref(rin) + ": slot " + std::to_string(s + 1) + " names empty " +
                     mar_ref(m));
    } else if (!names(mar, rin)) {
      out->push_back(ind_ref(rin) + ": " + mar_ref(m) + " does not name it as husband or wife");
    }
  }
}

// The upward half of the child link; check_children tests the downward half. If individual 12 has
// PAR_MRIN 5 and marriage 5 does not list 12, it is told here; if marriage 5 lists 12 while
// PAR_MRIN is 7, it is told there.
void check_parents(DataSet& d, int rin, const IND& ind, Problems* out) {
  if (ind.PAR_MRIN == 0) return;
  MAR mar;
  if (!d.mar.get(ind.PAR_MRIN, &mar)) {
    out->push_back(ind_ref(rin) + ": parents' " + mar_ref(ind.PAR_MRIN) + " does not exist");
    return;
  }
  for (int16_t c : mar.CHILD) {
    if (c == rin) return;
  }
  out->push_back(ind_ref(rin) + ": parents' " + mar_ref(ind.PAR_MRIN) +
                 " does not list it as a child");
}

void check_place(DataSet& d, const std::string& who, const char* field, int place, Problems* out) {
  if (place == 0) return;
  PLA pla;
  // A removed record is told apart first, and only for numbers from 1 to count. Other numbers go
  // on to get, and are reported as not existing when it fails.
  if (place > 0 && place <= d.pla.count() && !d.pla.live(place)) {
    out->push_back(who + ": " + field + " names removed place " + std::to_string(place));
  } else if (!d.pla.get(place, &pla)) {
    out->push_back(who + ": " + field + " names place " + std::to_string(place) +
                   ", which does not exist");
  } else if (is_freed_place(pla)) {
    out->push_back(who + ": " + field + " names freed place " + std::to_string(place));
  }
}

// Follows NEXTPTR from HISTORY for at most kNotesLines records, so a damaged chain cannot keep the
// loop going. HISTORY 0 means no notes.
void check_notes(DataSet& d, int rin, const IND& ind, std::map<int, int>* owner, Problems* out) {
  if (ind.HISTORY == 0) return;
  int line = ind.HISTORY;
  for (int i = 1; i <= kNotesLines; ++i) {
    HIS his;
    if (!d.his.get(line, &his)) {
      out->push_back(ind_ref(rin) + ": notes line " + std::to_string(i) + " (record " +
                     std::to_string(line) + ") is off the file");
      return;
    }
    // The first individual to reach a record is entered as its owner, and a later one is reported
    // and its walk stops. This also catches a chain that turns back on itself: with records 7, 8,
    // 7 the second 7 is already entered, and the message names the same individual twice.
    auto [it, fresh] = owner->emplace(line, rin);
    if (!fresh) {
      out->push_back(ind_ref(rin) + ": notes record " + std::to_string(line) + " is shared with " +
                     ind_ref(it->second));
      return;
    }
    // A wrong INDIV does not end the walk, since the link to the next record can still be
    // followed.
    if (his.INDIV != rin) {
      out->push_back(ind_ref(rin) + ": notes record " + std::to_string(line) + " belongs to " +
                     ind_ref(his.INDIV));
    }
    if (i == kNotesLines) {
      if (his.NEXTPTR != 0) {
        out->push_back(ind_ref(rin) + ": notes chain runs past ten lines at record " +
                       std::to_string(line));
      }
      return;
    }
    // A shorter chain is sound: the notes editor lengthens it when it opens it.
    if (his.NEXTPTR == 0) return;
    line = his.NEXTPTR;
  }
}

void check_deleted(int rin, const IND& ind, Problems* out) {
  // The name is copied into the blank record so that the comparison passes over it: it holds the
  // deletion mark, and everything else must equal a fresh IND.
  IND blank;
  blank.NAME = ind.NAME;
  if (!(ind == blank)) out->push_back(ind_ref(rin) + ": deleted but fields are left");
}

void check_individuals(DataSet& d, Problems* out) {
  std::map<int, int> notes_owner;
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    IND ind;
    if (!d.ind.get(rin, &ind)) continue;
    // A deleted individual gets only the check for leftover fields; its links are not followed.
    if (is_deleted(ind)) {
      check_deleted(rin, ind, out);
      continue;
    }
    check_marriage_slots(d, rin, ind, out);
    check_parents(d, rin, ind, out);
    std::string who = ind_ref(rin);
    check_place(d, who, "birth place", ind.BIRTHPLACE, out);
    check_place(d, who, "christening place", ind.CHRPLACE, out);
    check_place(d, who, "death place", ind.DEATHPLACE, out);
    check_place(d, who, "burial place", ind.BURPLACE, out);
    check_notes(d, rin, ind, &notes_owner, out);
    // BIRTHDAY is derived from BIRTHDATE, so code that changes the date must set both. ANNIV and
    // MARDATE of a marriage are held to the same rule.
    if (ind.BIRTHDAY != day_of_year(ind.BIRTHDATE.view())) {
      out->push_back(who + ": birthday value " + std::to_string(ind.BIRTHDAY) +
                     " does not match its birth date");
    }
  }
}

// The reverse of check_marriage_slots: the spouse named must hold this marriage in one of its
// slots. A role of 0 is vacant and passes.
void check_spouse(DataSet& d, int mrin, const char* role, int rin, Problems* out) {
  if (rin == 0) return;
  IND ind;
  if (!d.ind.get(rin, &ind) || is_deleted(ind)) {
    out->push_back(mar_ref(mrin) + ": " + role + " " + ind_ref(rin) + " does not exist");
  } else if (!holds_marriage(ind, mrin)) {
    out->push_back(mar_ref(mrin) + ": " + role + " " + ind_ref(rin) +
                   " does not hold it in its marriage slots");
  }
}

void check_children(DataSet& d, int mrin, const MAR& mar, Problems* out) {
  bool gap = false;
  for (int c = 0; c < 20; ++c) {
    int rin = mar.CHILD[c];
    if (rin == 0) {
      gap = true;
      continue;
    }
    if (gap)
      out->push_back(mar_ref(mrin) + ": child list has a gap before child " +
                     std::to_string(c + 1));
    IND ind;
    if (!d.ind.get(rin, &ind) || is_deleted(ind)) {
      out->push_back(mar_ref(mrin) + ": child " + ind_ref(rin) + " does not exist");
    } else if (ind.PAR_MRIN != mrin) {
      out->push_back(mar_ref(mrin) + ": child " + ind_ref(rin) + " has parents' marriage " +
                     std::to_string(ind.PAR_MRIN));
    }
  }
}

void check_marriages(DataSet& d, Problems* out) {
  for (int mrin = 1; mrin <= d.mar.count(); ++mrin) {
    MAR mar;
    if (!d.mar.get(mrin, &mar)) continue;
    check_spouse(d, mrin, "husband", mar.HUSBAND, out);
    check_spouse(d, mrin, "wife", mar.WIFE, out);
    check_children(d, mrin, mar, out);
    check_place(d, mar_ref(mrin), "marriage place", mar.MARPLACE, out);
    if (mar.ANNIV != day_of_year(mar.MARDATE.view())) {
      out->push_back(mar_ref(mrin) + ": anniversary value " + std::to_string(mar.ANNIV) +
                     " does not match its date");
    }
  }
}

}  // namespace

std::vector<std::string> check_data_set(DataSet& data) {
  Problems out;
  check_individuals(data, &out);
  check_marriages(data, &out);
  check_orphans(data, &out);
  check_roles(data, &out);
  check_kept(data, &out);
  return out;
}

}  // namespace kledg
