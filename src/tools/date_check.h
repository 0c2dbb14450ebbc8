#pragma once
// The date check: every individual and marriage whose dates cannot all be true (a death before
// the birth, a burial before the death, a child born before a parent was 12, a life of over
// 120 years, a day that does not exist, a date after today, a date that is only text, ...), one
// finding per reason; and, listed apart as unusual, what records show now and then (a marriage
// before a spouse was 12). It is advice for the researcher, not a broken link: the data set
// stays sound.

#include <ostream>
#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

struct DateFinding {
  bool marriage = false;  // the number is an MRIN, else a RIN
  int number = 0;
  std::string name;      // "John SMITH", or "John SMITH & Mary JONES" for a marriage
  std::string reason;    // "death before birth", ...
  bool unusual = false;  // unusual rather than impossible
};

// The impossible findings in RIN order, then the marriages' in MRIN order; then the unusual
// ones in the same order.
std::vector<DateFinding> find_impossible_dates(const DataSet& data);

// "RIN 12 John SMITH: death before birth" / "MRIN 3 John SMITH & Mary JONES: ...", an unusual
// finding with "unusual: " before its reason.
std::string finding_line(const DateFinding& finding);

// kledg check --dates: the finding lines on out, in UTF-8; 0 when none is impossible, else 1.
int print_impossible_dates(const DataSet& data, std::ostream& out);

// The "Date Check" of the Tools menu: the findings as a report through the report dialog.
void DATECHECK(App& app);

}  // namespace kledg
