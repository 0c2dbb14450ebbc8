// The years of a life as the lists take them.

#include "lists/life_years.h"

#include "store/text.h"

namespace kledg {

namespace {

int year_or(const Str<11>& first, const Str<11>& second) {
  const int year = known_year(first.view());
  return year != 0 ? year : known_year(second.view());
}

}  // namespace

int birth_or_christening_year(const IND& ind) {
  return year_or(ind.BIRTHDATE, ind.CHRDATE);
}

int death_or_burial_year(const IND& ind) {
  return year_or(ind.DEATHDATE, ind.BURDATE);
}

}  // namespace kledg
