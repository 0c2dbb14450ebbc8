#include "site/site_facts.h"

#include <algorithm>

#include "site/site_text.h"
#include "store/date_text.h"

namespace kledg {

namespace {

void add(const char* label, const Str<11>& date, int place, std::vector<Fact>* facts) {
  if (date.clip().empty() && place == 0) return;
  facts->push_back(Fact{label, date, place, ""});
}

// A temple code stands where a place would; it is given as the fact's text.
void add_ordinance(const char* label, const Str<11>& date, const Str<3>& temple,
                   std::vector<Fact>* facts) {
  if (date.clip().empty() && temple.clip().empty()) return;
  std::string text = temple.clip().empty() ? "" : "temple " + site_text(temple);
  facts->push_back(Fact{label, date, 0, text});
}

void sort_by_date(std::vector<Fact>* facts) {
  std::stable_sort(facts->begin(), facts->end(), [](const Fact& a, const Fact& b) {
    long x = date_order(a.date);
    long y = date_order(b.date);
    if (x == 0 || y == 0) return x != 0 && y == 0;
    return x < y;
  });
}

}  // namespace

long date_order(const Str<11>& date) {
  DateParts parts = read_date_text(date.clip());
  if (!parts.is_date || parts.year == 0) return 0;
  return parts.year * 10000L + parts.month * 100L + parts.day;
}

std::vector<Fact> person_facts(const IND& ind) {
  std::vector<Fact> facts;
  add(kBirthLabel, ind.BIRTHDATE, ind.BIRTHPLACE, &facts);
  add(kChristeningLabel, ind.CHRDATE, ind.CHRPLACE, &facts);
  add_ordinance("LDS baptism", ind.BAPDATE, ind.BAPTEMP, &facts);
  add_ordinance("LDS endowment", ind.ENDDATE, ind.ENDTEMP, &facts);
  add_ordinance("LDS sealing to parents", ind.SEALDATE, ind.SEALTEMP, &facts);
  add(kDeathLabel, ind.DEATHDATE, ind.DEATHPLACE, &facts);
  add(kBurialLabel, ind.BURDATE, ind.BURPLACE, &facts);
  sort_by_date(&facts);
  if (!ind.OCCUP.clip().empty()) facts.push_back(Fact{"Occupation", {}, 0, site_text(ind.OCCUP)});
  return facts;
}

std::vector<Fact> marriage_facts(const MAR& mar) {
  std::vector<Fact> facts;
  add(kMarriageLabel, mar.MARDATE, mar.MARPLACE, &facts);
  add_ordinance("LDS sealing to spouse", mar.SEALDATE, mar.SEALPLACE, &facts);
  sort_by_date(&facts);
  return facts;
}

}  // namespace kledg
