// The counters of the statistics report: what one individual and one marriage add.

#include <cstdio>

#include "lists/life_years.h"
#include "lists/statistics.h"
#include "store/text.h"

namespace kledg {

namespace {

// Life-span buckets are ten years wide from 11; a span of 10 or less (negative ones too) falls
// in the first, one over 90 in the last.
constexpr int kLastSpanBucket = 9;
// Children columns: 0 to 7 each their own, then 8-12, then 13 or more.
constexpr int kManyChildren = 8;
constexpr int kVeryManyChildren = 13;

std::string name_with_rin(const IND& ind, int rin) {
  char number[8];
  std::snprintf(number, sizeof number, "%4d", rin);
  return report_name(ind.NAME) + " " + number;
}

void add_span(SpanFigures& f, int span, const IND& ind, int rin) {
  f.sum += span;
  ++f.count;
  ++f.buckets[span_bucket(span)];
  // Ties keep the individual read first.
  if (span > f.longest) {
    f.longest = span;
    f.longest_name = name_with_rin(ind, rin);
  }
}

void add_place(int place, StatisticsCounts* counts) {
  if (place > 0) ++counts->place_uses;
}

// The age of a spouse at a marriage of a known year, when the spouse's birth date (not the
// christening) has a known year.
void count_spouse_age(int rin, int marriage_year, Table<IND>& ind, StatisticsCounts* counts) {
  IND spouse;
  if (rin <= 0 || !ind.get(rin, &spouse)) return;
  const int born = known_year(spouse.BIRTHDATE.view());
  if (born == 0) return;
  const int age = marriage_year - born;
  counts->age_sum += age;
  ++counts->ages;
  ++counts->by_age[age_column(age)];
}

}  // namespace

std::optional<long> rounded_quotient(long num, long den) {
  if (den == 0) return std::nullopt;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // floor((num + den / 2) / den), in whole numbers: floor((2 num + den) / (2 den)).
  const long twice = 2 * num + den;
  const long q = twice / (2 * den);
  return (twice % (2 * den) < 0) ? q - 1 : q;
}

int span_bucket(int span) {
  if (span <= 10) return 0;
  const int bucket = (span - 1) / 10;
  return bucket > kLastSpanBucket ? kLastSpanBucket : bucket;
}

int age_column(int age) {
  if (age < 15) return 0;
  if (age <= 20) return 1;
  if (age <= 25) return 2;
  if (age <= 30) return 3;
  if (age <= 40) return 4;
  if (age <= 50) return 5;
  if (age <= 60) return 6;
  return 7;
}

int children_column(int children) {
  if (children < kManyChildren) return children;
  return children < kVeryManyChildren ? kManyChildren : kManyChildren + 1;
}

int marriage_count(const IND& ind) {
  int n = 0;
  while (n < static_cast<int>(ind.MRIN.size()) && ind.MRIN[n] != 0) ++n;
  return n;
}

int child_count(const MAR& mar) {
  int n = 0;
  while (n < static_cast<int>(mar.CHILD.size()) && mar.CHILD[n] != 0) ++n;
  return n;
}

void count_individual(const IND& ind, int rin, StatisticsCounts* counts) {
  StatisticsCounts& c = *counts;
  ++c.individuals;
  const bool male = ind.SEX == "M";
  if (male) ++c.males;
  const int died = death_or_burial_year(ind);
  const int born = birth_or_christening_year(ind);
  if (died != 0) {
    ++c.deceased;
    if (born != 0) {
      ++c.both_dates;
      const int span = died - born;
      add_span(c.all, span, ind, rin);
      add_span(male ? c.male : c.female, span, ind, rin);
    }
  }
  if (ind.HISTORY > 0) ++c.with_notes;
  for (int place : {ind.BIRTHPLACE, ind.CHRPLACE, ind.DEATHPLACE, ind.BURPLACE}) {
    add_place(place, counts);
  }
  ++c.by_marriages[marriage_count(ind)];
}

void count_marriage(const MAR& mar, Table<IND>& ind, StatisticsCounts* counts) {
  StatisticsCounts& c = *counts;
  ++c.marriages;
  add_place(mar.MARPLACE, counts);
  const int children = child_count(mar);
  c.children_sum += children;
  ++c.by_children[children_column(children)];
  const int year = known_year(mar.MARDATE.view());
  if (year == 0) return;
  count_spouse_age(mar.HUSBAND, year, ind, counts);
  count_spouse_age(mar.WIFE, year, ind, counts);
}

}  // namespace kledg
