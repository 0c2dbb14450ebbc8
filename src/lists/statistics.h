#pragma once
// The figures of the statistics report: the counters of the individual and marriage passes,
// and the layout that prints them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/report_text.h"
#include "store/records.h"
#include "store/table.h"

namespace kledg {

// Life spans of one group (all, males or females).
struct SpanFigures {
  long sum = 0;
  int count = 0;
  std::array<int, 10> buckets{};  // up to 10, 11-20, ... 81-90, over 90
  int longest = 0;                // the longest span so far; only a longer one replaces it
  std::string longest_name;       // "given surname" and the RIN in 4 columns; "" = none
};

struct StatisticsCounts {
  int individuals = 0;
  int males = 0;
  int deceased = 0;
  int both_dates = 0;
  SpanFigures all;
  SpanFigures male;
  SpanFigures female;
  int with_notes = 0;
  int history_notes = 0;
  int place_names = 0;
  int place_uses = 0;
  std::array<int, 9> by_marriages{};  // individuals with 0 to 8 marriages

  int marriages = 0;
  long children_sum = 0;
  std::array<int, 10> by_children{};  // 0 to 7 children, 8-12, 13 or more
  long age_sum = 0;
  int ages = 0;
  std::array<int, 8> by_age{};  // <15, 15-20, 21-25, 26-30, 31-40, 41-50, 51-60, over 60
};

// num / den rounded half up (17.5 gives 18, -2.5 gives -2); nothing when den is 0.
std::optional<long> rounded_quotient(long num, long den);

// Bucket 0-9 of a life span.
int span_bucket(int span);
// Column 0-7 of an age at marriage.
int age_column(int age);
// Column 0-9 of a number of children.
int children_column(int children);
// Filled slots from the first up to the first 0: marriages of an individual, children of a
// marriage.
int marriage_count(const IND& ind);
int child_count(const MAR& mar);

// Adds one individual (not a deleted one) of RIN rin to the counts.
void count_individual(const IND& ind, int rin, StatisticsCounts* counts);
// Adds one marriage (not a dissolved one); the spouses are read from ind for their ages.
void count_marriage(const MAR& mar, Table<IND>& ind, StatisticsCounts* counts);

// The report's one detail block (55 lines) and its footer (2 lines).
std::vector<std::string> statistics_block(const StatisticsCounts& c, const ReportBasics& b);
std::vector<std::string> statistics_footer(const ReportBasics& b);

}  // namespace kledg
