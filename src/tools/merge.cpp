/*
 * Merges the second individual of a plan into the first and deletes the second's record. The plan
 * says for each row whose value wins; merge_refusal tests it without changing anything, and
 * merge_individuals runs that test before its first write. Notes are joined first, then the chosen
 * fields are copied and the links to parents and marriages moved, with the first's record held in
 * memory and written once these are done. Addresses and kept lines follow. The lists of values and
 * notes that would be lost must be asked for before the merge, while both records still exist.
 */
#include "tools/merge.h"

#include <algorithm>
#include <set>

#include "linking/slot_lists.h"
#include "notes_places/notes_chain.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {

namespace {

// Indexed by row number, so the order must match the kMerge constants.
constexpr const char* kCaptions[kMergeRows] = {"Name",    "Sex",         "Occupation", "Flags",
                                               "Birth",   "Christening", "Death",      "Burial",
                                               "Baptism", "Endowment",   "Seal-Par",   "Parents"};

std::string place_name(DataSet& data, int n) {
  PLA p;
  if (n <= 0 || !data.pla.get(n, &p) || is_freed_place(p)) return "";
  return p.NAME.clip();
}

std::string event_text(DataSet& data, const Str<11>& date, int place) {
  std::string text = date.clip();
  std::string where = place_name(data, place);
  if (!where.empty()) text += (text.empty() ? "" : " ") + where;
  return text;
}

std::string ordinance_text(const Str<11>& date, const Str<3>& temple) {
  std::string text = date.clip();
  if (!temple.blank()) text += (text.empty() ? "" : " ") + temple.clip();
  return text;
}

// Stricter than having text: a name of "?^" or a sex other than M or F counts as empty, so the
// other individual's value can be proposed instead.
bool row_filled(DataSet& data, const IND& p, int row) {
  switch (row) {
    case kMergeName:
      return !p.NAME.blank() && p.NAME.clip() != "?^";
    case kMergeSex:
      return p.SEX == "M" || p.SEX == "F";
    case kMergeFlags:
      return p.FLAG1 == "Y" || p.FLAG2 == "Y" || p.FLAG3 == "Y" || p.FLAG4 == "Y";
    case kMergeParents:
      return p.PAR_MRIN != 0;
    default:
      return !merge_row_text(data, p, row).empty();
  }
}

// Copies one row's fields from `from` into `to`.
void copy_row(const IND& from, IND* to, int row) {
  switch (row) {
    case kMergeName:
      to->NAME = from.NAME;
      break;
    case kMergeSex:
      to->SEX = from.SEX;
      break;
    case kMergeOccupation:
      to->OCCUP = from.OCCUP;
      break;
    case kMergeFlags:
      to->FLAG1 = from.FLAG1;
      to->FLAG2 = from.FLAG2;
      to->FLAG3 = from.FLAG3;
      to->FLAG4 = from.FLAG4;
      break;
    case kMergeBirth:
      to->BIRTHDATE = from.BIRTHDATE;
      to->BIRTHDAY = from.BIRTHDAY;
      to->BIRTHPLACE = from.BIRTHPLACE;
      break;
    case kMergeChristening:
      to->CHRDATE = from.CHRDATE;
      to->CHRPLACE = from.CHRPLACE;
      break;
    case kMergeDeath:
      to->DEATHDATE = from.DEATHDATE;
      to->DEATHPLACE = from.DEATHPLACE;
      break;
    case kMergeBurial:
      to->BURDATE = from.BURDATE;
      to->BURPLACE = from.BURPLACE;
      break;
    case kMergeBaptism:
      to->BAPDATE = from.BAPDATE;
      to->BAPTEMP = from.BAPTEMP;
      break;
    case kMergeEndowment:
      to->ENDDATE = from.ENDDATE;
      to->ENDTEMP = from.ENDTEMP;
      break;
    case kMergeSealing:
      to->SEALDATE = from.SEALDATE;
      to->SEALTEMP = from.SEALTEMP;
      break;
    default:
      break;  // parents are moved as links
  }
}

// Needs rin to be one of the two partners: for a rin that is neither it returns the husband. 0
// means no spouse is recorded.
int spouse_in(const MAR& m, int rin) {
  return m.HUSBAND == rin ? m.WIFE : m.HUSBAND;
}

// Every ancestor of rin through the parents' marriages; damaged data cannot make it loop.
std::set<int> ancestors(DataSet& data, int rin) {
  // Doubles as the visited mark: a parent is queued only on its first insertion, so a cycle ends.
  // The starting rin is in the result only when the data loops back to it.
  std::set<int> seen;
  std::vector<int> todo = {rin};
  while (!todo.empty()) {
    IND p = data.ind.at(todo.back());
    todo.pop_back();
    MAR m;
    if (p.PAR_MRIN == 0 || !data.mar.get(p.PAR_MRIN, &m)) continue;
    for (int parent : {static_cast<int>(m.HUSBAND), static_cast<int>(m.WIFE)}) {
      if (parent > 0 && seen.insert(parent).second) todo.push_back(parent);
    }
  }
  return seen;
}

// Whether `p` (RIN rin) is married to a descendant of `elder`: a child's spouse, a
// grandchild's, and so on.
bool married_to_descendant_of(DataSet& data, const IND& p, int rin, int elder) {
  // Searches upward from each spouse rather than down from elder: elder among a spouse's ancestors
  // means the spouse is a descendant.
  for (int16_t m : p.MRIN) {
    MAR mar;
    if (m == 0 || !data.mar.get(m, &mar)) continue;
    const int spouse = spouse_in(mar, rin);
    if (spouse > 0 && ancestors(data, spouse).count(elder)) return true;
  }
  return false;
}

// The lines of a notes chain, at most ten, in order.
std::vector<int> chain_lines(DataSet& data, int first_line, int rin) {
  std::vector<int> lines;
  HIS h;
  int n = first_line;
  // Stops at a line of another individual or one already visited, so a damaged chain cannot bring
  // in foreign notes or run forever.
  while (n > 0 && lines.size() < static_cast<size_t>(kNotesLines) && data.his.get(n, &h) &&
         h.INDIV == rin && std::find(lines.begin(), lines.end(), n) == lines.end()) {
    lines.push_back(n);
    n = h.NEXTPTR;
  }
  return lines;
}

// The text of the lines up to the last one that is not blank.
std::vector<std::string> chain_text(DataSet& data, int rin) {
  std::vector<std::string> text;
  IND p = data.ind.at(rin);
  for (int n : chain_lines(data, p.HISTORY, rin)) text.push_back(data.his.at(n).NOTE.clip());
  while (!text.empty() && text.back().empty()) text.pop_back();
  return text;
}

// The marriage of `rin` whose other partner is `spouse`; 0 when none (or spouse is 0).
int marriage_with(DataSet& data, const IND& p, int rin, int spouse) {
  // An unknown spouse never matches, so two marriages without a spouse are not taken for the same
  // couple.
  if (spouse == 0) return 0;
  for (int16_t m : p.MRIN) {
    MAR mar;
    if (m != 0 && data.mar.get(m, &mar) && spouse_in(mar, rin) == spouse) return m;
  }
  return 0;
}

int role_sex(DataSet& data, const IND& p, int rin) {
  for (int16_t m : p.MRIN) {
    MAR mar;
    if (m == 0 || !data.mar.get(m, &mar)) continue;
    if (mar.HUSBAND == rin) return 'M';
    if (mar.WIFE == rin) return 'F';
  }
  return 0;
}

std::vector<int> children_of(const MAR& m) {
  std::vector<int> out;
  for (int16_t c : m.CHILD) {
    if (c != 0) out.push_back(c);
  }
  return out;
}

// The children of two marriages joined in order, each once.
std::vector<int> joined_children(const MAR& kept, const MAR& other) {
  std::vector<int> out = children_of(kept);
  for (int c : children_of(other)) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

}  // namespace

const char* merge_row_caption(int row) {
  return row >= 0 && row < kMergeRows ? kCaptions[row] : "";
}

std::string merge_row_text(DataSet& data, const IND& p, int row) {
  switch (row) {
    case kMergeName:
      return p.NAME.blank() ? "" : display_name(p.NAME);
    case kMergeSex:
      return p.SEX.clip();
    case kMergeOccupation:
      return p.OCCUP.clip();
    case kMergeFlags: {
      // By number: the flags are four places, and "YY" would not say which two are set.
      std::string text;
      const Str<1>* flags[] = {&p.FLAG1, &p.FLAG2, &p.FLAG3, &p.FLAG4};
      for (int i = 0; i < 4; ++i) {
        if (*flags[i] == "Y") text += (text.empty() ? "" : ", ") + std::to_string(i + 1);
      }
      return text;
    }
    case kMergeBirth:
      return event_text(data, p.BIRTHDATE, p.BIRTHPLACE);
    case kMergeChristening:
      return event_text(data, p.CHRDATE, p.CHRPLACE);
    case kMergeDeath:
      return event_text(data, p.DEATHDATE, p.DEATHPLACE);
    case kMergeBurial:
      return event_text(data, p.BURDATE, p.BURPLACE);
    case kMergeBaptism:
      return ordinance_text(p.BAPDATE, p.BAPTEMP);
    case kMergeEndowment:
      return ordinance_text(p.ENDDATE, p.ENDTEMP);
    case kMergeSealing:
      return ordinance_text(p.SEALDATE, p.SEALTEMP);
    case kMergeParents: {
      MAR m;
      if (p.PAR_MRIN == 0 || !data.mar.get(p.PAR_MRIN, &m)) return "";
      std::string text = "MRIN " + std::to_string(p.PAR_MRIN);
      for (int parent : {static_cast<int>(m.HUSBAND), static_cast<int>(m.WIFE)}) {
        if (parent > 0) text += " " + surname_of(data.ind.at(parent).NAME);
      }
      return text;
    }
    default:
      return "";
  }
}

MergePlan default_merge_plan(DataSet& data, int first, int second) {
  MergePlan plan;
  plan.first = first;
  plan.second = second;
  IND a = data.ind.at(first), b = data.ind.at(second);
  // The second's value is proposed only where the first has none, so a conflict goes to the first
  // until the plan is changed.
  for (int row = 0; row < kMergeRows; ++row)
    plan.take_second[row] = !row_filled(data, a, row) && row_filled(data, b, row);
  return plan;
}

// The tests run from identity over family ties to the limits on slots; the first that fails gives
// the message, and empty text means the merge may go on. The merge steps rely on this: they fill
// marriage and child slots without checking the limits again.
std::string merge_refusal(DataSet& data, const MergePlan& plan) {
  const int a_rin = plan.first, b_rin = plan.second;
  IND a, b;
  if (a_rin == b_rin) return "An individual cannot be merged with itself";
  if (!data.ind.get(a_rin, &a) || is_deleted(a) || !data.ind.get(b_rin, &b) || is_deleted(b))
    return "Both RINs must name individuals";
  if (b_rin == 1) return "RIN 1 is kept: merge the other individual into it";
  for (int16_t m : a.MRIN) {
    MAR mar;
    if (m != 0 && data.mar.get(m, &mar) && spouse_in(mar, a_rin) == b_rin)
      return "They are married to each other: one cannot be one's own spouse";
  }
  // Both directions are needed, since each search only goes upward.
  if (ancestors(data, a_rin).count(b_rin) || ancestors(data, b_rin).count(a_rin))
    return "One is an ancestor of the other: one cannot be one's own relative";
  if (married_to_descendant_of(data, a, a_rin, b_rin) ||
      married_to_descendant_of(data, b, b_rin, a_rin))
    return "One is married to a descendant of the other: one cannot marry one's own descendant";
  int ra = role_sex(data, a, a_rin), rb = role_sex(data, b, b_rin);
  if (ra != 0 && rb != 0 && ra != rb) return "One is a husband and the other a wife";
  int role = ra != 0 ? ra : rb;
  const IND& sex_from = plan.take_second[kMergeSex] ? b : a;
  // Only a chosen M or F can contradict the role; a blank or other sex passes, and
  // merge_individuals then sets it from the role.
  if (role != 0 && (sex_from.SEX == "M" || sex_from.SEX == "F") && sex_from.SEX.view()[0] != role)
    return std::string("Their marriages make the merged individual ") +
           (role == 'M' ? "a man" : "a woman");
  // Marriages: the second's join the first's, and those with the same spouse become one.
  int marriages = used_marriage_slots(a);
  for (int16_t m : b.MRIN) {
    MAR mar;
    if (m == 0 || !data.mar.get(m, &mar)) continue;
    int kept = marriage_with(data, a, a_rin, spouse_in(mar, b_rin));
    if (kept == 0) {
      ++marriages;
    } else if (joined_children(data.mar.at(kept), mar).size() > 20) {
      return "Marriage " + std::to_string(kept) + " would have more than 20 children";
    }
  }
  if (marriages > 8) return "The merged individual would have more than 8 marriages";
  return "";
}

std::vector<std::string> merge_values_not_kept(DataSet& data, const MergePlan& plan) {
  std::vector<std::string> out;
  const IND a = data.ind.at(plan.first), b = data.ind.at(plan.second);
  for (int row = 0; row < kMergeRows; ++row) {
    const bool second = plan.take_second[row];
    const std::string kept = merge_row_text(data, second ? b : a, row);
    const std::string lost = merge_row_text(data, second ? a : b, row);
    if (lost.empty() || lost == kept) continue;
    out.push_back(std::string(kCaptions[row]) + " of individual " +
                  std::to_string(second ? plan.first : plan.second) + ": " + lost);
  }
  return out;
}

std::vector<std::string> merge_notes_left_out(DataSet& data, const MergePlan& plan) {
  std::vector<std::string> first = chain_text(data, plan.first);
  std::vector<std::string> second = chain_text(data, plan.second);
  if (first.empty() || second.empty()) return {};
  // With ten lines to a chain, 7 lines of the first and 5 of the second leave room for 3, and the
  // last 2 are returned. This must agree with how merge_notes cuts the joined text.
  size_t room = first.size() >= kNotesLines ? 0 : kNotesLines - first.size();
  if (second.size() <= room) return {};
  return std::vector<std::string>(second.begin() + room, second.end());
}

namespace {

// Has to run before merge_individuals reads the two records, because it may write HISTORY in both.
void merge_notes(DataSet& data, int a_rin, int b_rin) {
  IND b = data.ind.at(b_rin);
  std::vector<std::string> second = chain_text(data, b_rin);
  if (second.empty()) return;
  std::vector<std::string> first = chain_text(data, a_rin);
  // Tests the chain, not the text: a first whose notes are all blank still owns lines and takes
  // the other branch.
  if (data.ind.at(a_rin).HISTORY == 0) {
    // The chain itself moves to the first.
    for (int n : chain_lines(data, b.HISTORY, b_rin)) {
      HIS h = data.his.at(n);
      // chain_lines stops at a line with another INDIV, so each moved line has to name its new
      // owner.
      h.INDIV = static_cast<int16_t>(a_rin);
      data.his.put(n, h);
    }
    IND a = data.ind.at(a_rin);
    a.HISTORY = b.HISTORY;
    data.ind.put(a_rin, a);
  } else {
    NotesChain chain = open_notes_chain(data.his, data.ind, a_rin);
    if (chain.result != NotesOpen::kReady) return;
    std::vector<std::string> text = first;
    text.insert(text.end(), second.begin(), second.end());
    // Each line of the chain is rewritten: the first's text, then the second's, then blanks. Text
    // past kNotesLines is dropped, which is what merge_notes_left_out reports.
    for (int i = 0; i < kNotesLines; ++i) {
      HIS h = data.his.at(chain.lines[i]);
      h.NOTE = i < static_cast<int>(text.size()) ? text[i] : "";
      data.his.put(chain.lines[i], h);
    }
    release_notes_chain(data.his, b.HISTORY);
  }
  // Cleared so that the second's record no longer leads to lines the first now owns or that were
  // released.
  b.HISTORY = 0;
  data.ind.put(b_rin, b);
}

// The second's place as a child: the chosen parents keep one child slot, the first's.
void merge_parents(DataSet& data, const MergePlan& plan, IND* a) {
  IND b = data.ind.at(plan.second);
  // A second without parents is ignored here, so choosing that row cannot erase the first's
  // parents.
  const bool take_b = plan.take_second[kMergeParents] && b.PAR_MRIN != 0;
  const int keep = take_b ? b.PAR_MRIN : a->PAR_MRIN;
  // With the first in family 4, the second in 9 and the second's parents chosen, the first's slot
  // in 4 is closed, its RIN replaces the second's in 9, and PAR_MRIN becomes 9. With the first's
  // parents kept, only the second's slot in 9 is closed.
  const int drop_a = take_b && a->PAR_MRIN != keep ? a->PAR_MRIN : 0;
  const int drop_b = b.PAR_MRIN;
  if (drop_a != 0) {
    MAR m = data.mar.at(drop_a);
    if (close_child_slot(m, plan.first)) data.mar.put(drop_a, m);
  }
  if (drop_b != 0) {
    MAR m = data.mar.at(drop_b);
    bool a_there = false;
    // When both are children of the same family the first is already listed; replacing would list
    // it twice, so the second's slot is closed instead.
    for (int16_t c : m.CHILD) a_there = a_there || c == plan.first;
    if (drop_b == keep && !a_there) {
      // The first takes the second's slot in the family it now belongs to.
      std::replace(m.CHILD.begin(), m.CHILD.end(), static_cast<int16_t>(plan.second),
                   static_cast<int16_t>(plan.first));
    } else {
      close_child_slot(m, plan.second);
    }
    data.mar.put(drop_b, m);
  }
  a->PAR_MRIN = static_cast<int16_t>(keep);
}

void merge_marriages(DataSet& data, const MergePlan& plan, IND* a) {
  const int a_rin = plan.first, b_rin = plan.second;
  IND b = data.ind.at(b_rin);
  for (int16_t mb : b.MRIN) {
    MAR mar;
    if (mb == 0 || !data.mar.get(mb, &mar)) continue;
    int spouse = spouse_in(mar, b_rin);
    // Looks in the updated copy of the first, so a marriage moved earlier in this loop counts too.
    int kept = marriage_with(data, *a, a_rin, spouse);
    if (kept == 0) {
      if (mar.HUSBAND == b_rin) mar.HUSBAND = static_cast<int16_t>(a_rin);
      if (mar.WIFE == b_rin) mar.WIFE = static_cast<int16_t>(a_rin);
      data.mar.put(mb, mar);
      // The used count serves as the index of the next free slot, which needs the slots to be
      // filled from the front; merge_refusal has kept the total within 8.
      a->MRIN[used_marriage_slots(*a)] = mb;
      continue;
    }
    // The same couple twice: one marriage, the children of both in order.
    MAR k = data.mar.at(kept);
    std::vector<int> children = joined_children(k, mar);
    k.CHILD.fill(0);
    for (size_t i = 0; i < children.size(); ++i) {
      k.CHILD[i] = static_cast<int16_t>(children[i]);
      IND c = data.ind.at(children[i]);
      // Only children whose parent link is the marriage being freed are repointed; a child linked
      // elsewhere keeps its link.
      if (c.PAR_MRIN == mb) {
        c.PAR_MRIN = static_cast<int16_t>(kept);
        data.ind.put(children[i], c);
      }
    }
    // Date and place are taken together and only when the kept marriage has neither, so the facts
    // of two records are not mixed.
    if (k.MARDATE.blank() && k.MARPLACE == 0) {
      k.MARDATE = mar.MARDATE;
      k.ANNIV = mar.ANNIV;
      k.MARPLACE = mar.MARPLACE;
    }
    if (k.SEALDATE.blank() && k.SEALPLACE.blank()) {
      k.SEALDATE = mar.SEALDATE;
      k.SEALPLACE = mar.SEALPLACE;
    }
    data.mar.put(kept, k);
    // The spouse may list both marriages; the slot of the joined one is closed, or the spouse
    // would go on pointing to a removed record.
    IND s = data.ind.at(spouse);
    if (close_marriage_slot(s, mb)) data.ind.put(spouse, s);
    // Nothing names the joined marriage any more: its record is freed, not left live and
    // empty. Its kept lines and the pointers to it follow it into the one kept.
    data.mar.remove(mb);
    move_kept(data.kept, KeptOwner::kFamily, mb, kept);
    // Kept lines can refer to a family by pointer text and by slot index, so both are rewritten.
    replace_kept_pointers(data.kept, gedcom_pointer('F', mb), gedcom_pointer('F', kept));
    replace_kept_index(data.kept, kSlotFams, mb, kept);
  }
}

}  // namespace

std::string merge_individuals(DataSet& data, const MergePlan& plan) {
  std::string refusal = merge_refusal(data, plan);
  if (!refusal.empty()) return refusal;
  const int a_rin = plan.first, b_rin = plan.second;
  merge_notes(data, a_rin, b_rin);
  // Read after merge_notes, which may have set HISTORY; an earlier copy would write the old value
  // back below.
  IND a = data.ind.at(a_rin);
  IND b = data.ind.at(b_rin);
  // Taken before the marriages move: afterwards they name the first, and the second's role could
  // no longer be found through its RIN.
  const int role =
      role_sex(data, a, a_rin) != 0 ? role_sex(data, a, a_rin) : role_sex(data, b, b_rin);
  for (int row = 0; row < kMergeRows; ++row) {
    if (plan.take_second[row]) copy_row(b, &a, row);
  }
  // A husband is a man and a wife a woman, whatever sex (blank, "?") was chosen.
  if (role != 0) a.SEX = std::string(1, static_cast<char>(role));
  merge_parents(data, plan, &a);
  merge_marriages(data, plan, &a);
  // Writes the chosen fields, PAR_MRIN and MRIN in one go; the two steps above changed only this
  // copy of the first.
  data.ind.put(a_rin, a);
  for (int n = 1; n <= data.add.count(); ++n) {
    ADD address;
    if (data.add.get(n, &address) && address.RIN == b_rin) {
      address.RIN = static_cast<int16_t>(a_rin);
      data.add.put(n, address);
    }
  }
  delete_individual_record(data.ind, data.his, b_rin);
  // Both sides' kept lines stay: the second's follow the first's.
  move_kept(data.kept, KeptOwner::kIndividual, b_rin, a_rin);
  replace_kept_pointers(data.kept, gedcom_pointer('I', b_rin), gedcom_pointer('I', a_rin));
  replace_kept_index(data.kept, kSlotChil, b_rin, a_rin);
  return "";
}

}  // namespace kledg
