/*
 * Turns a person's or a marriage's record into the list of facts to be shown. person_facts and
 * marriage_facts add events in a fixed order through add and add_ordinance, which skip those with
 * nothing recorded, and then sort_by_date puts the dated ones in the order of date_order.
 */
#include "site/site_facts.h"

#include <algorithm>

#include "site/site_text.h"
#include "store/date_text.h"

namespace kledg {

namespace {

void add(const WholeTexts& w, const char* label, int slot, const Str<11>& date, int place,
         std::vector<Fact>* facts) {
  if (date.clip().empty() && place == 0) return;
  facts->push_back(Fact{label, date, place, "", w.date(slot, date), slot});
}

// A temple code stands where a place would; it is given as the fact's text.
void add_ordinance(const WholeTexts& w, const char* label, int slot, const Str<11>& date,
                   const Str<3>& temple, std::vector<Fact>* facts) {
  // A date or a temple alone is enough to keep the ordinance. The whole code kept under TEMP goes
  // before the stored field, which is used only when that is empty.
  if (date.clip().empty() && temple.clip().empty()) return;
  std::string code = w.of(slot, "TEMP", temple.clip());
  if (code.empty()) code = site_text(temple);
  std::string text = temple.clip().empty() ? "" : "temple " + code;
  facts->push_back(Fact{label, date, 0, text, w.date(slot, date), slot});
}

void sort_by_date(std::vector<Fact>* facts) {
  std::stable_sort(facts->begin(), facts->end(), [](const Fact& a, const Fact& b) {
    long x = date_order(a.date);
    long y = date_order(b.date);
    // Undated facts go after dated ones; two undated compare equal, and the stable sort leaves
    // them as they were added.
    if (x == 0 || y == 0) return x != 0 && y == 0;
    return x < y;
  });
}

}  // namespace

long date_order(const Str<11>& date) {
  DateParts parts = read_date_text(date.clip());
  if (!parts.is_date || parts.year == 0) return 0;
  // 12 March 1850 gives 1850 * 10000 + 3 * 100 + 12 = 18500312; month and day 0 give 18500000,
  // ahead of the rest of that year.
  return parts.year * 10000L + parts.month * 100L + parts.day;
}

std::vector<Fact> person_facts(const IND& ind, const WholeTexts& w) {
  std::vector<Fact> facts;
  add(w, kBirthLabel, kSlotBirt, ind.BIRTHDATE, ind.BIRTHPLACE, &facts);
  add(w, kChristeningLabel, kSlotChr, ind.CHRDATE, ind.CHRPLACE, &facts);
  add_ordinance(w, "LDS baptism", kSlotBapl, ind.BAPDATE, ind.BAPTEMP, &facts);
  add_ordinance(w, "LDS endowment", kSlotEndl, ind.ENDDATE, ind.ENDTEMP, &facts);
  add_ordinance(w, "LDS sealing to parents", kSlotSlgc, ind.SEALDATE, ind.SEALTEMP, &facts);
  add(w, kDeathLabel, kSlotDeat, ind.DEATHDATE, ind.DEATHPLACE, &facts);
  add(w, kBurialLabel, kSlotBuri, ind.BURDATE, ind.BURPLACE, &facts);
  sort_by_date(&facts);
  // Added after the sort, so the occupation ends the list.
  if (!ind.OCCUP.clip().empty()) {
    std::string occupation = w.of(kSlotOccu, "OCCU", ind.OCCUP.clip());
    if (occupation.empty()) occupation = site_text(ind.OCCUP);
    facts.push_back(Fact{"Occupation", {}, 0, occupation, "", kSlotOccu});
  }
  return facts;
}

std::vector<Fact> marriage_facts(const MAR& mar, const WholeTexts& w) {
  std::vector<Fact> facts;
  add(w, kMarriageLabel, kSlotMarr, mar.MARDATE, mar.MARPLACE, &facts);
  add_ordinance(w, "LDS sealing to spouse", kSlotSlgs, mar.SEALDATE, mar.SEALPLACE, &facts);
  sort_by_date(&facts);
  return facts;
}

}  // namespace kledg
