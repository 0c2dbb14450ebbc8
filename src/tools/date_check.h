#pragma once
// The date check: every individual and marriage whose dates cannot all be true (a death before
// the birth, a child born before a parent was 12, a day that does not exist, ...), one finding
// per reason. It is advice for the researcher, not a broken link: the data set stays sound.

#include <ostream>
#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

struct DateFinding {
  bool marriage = false;  // the number is an MRIN, else a RIN
  int number = 0;
  std::string name;    // "John SMITH", or "John SMITH & Mary JONES" for a marriage
  std::string reason;  // "death before birth", ...
};

// The findings in RIN order, then the marriages' in MRIN order.
std::vector<DateFinding> find_impossible_dates(const DataSet& data);

// "RIN 12 John SMITH: death before birth" / "MRIN 3 John SMITH & Mary JONES: ...".
std::string finding_line(const DateFinding& finding);

// kledg check --dates: the finding lines on out; 0 when there are none, else 1.
int print_impossible_dates(const DataSet& data, std::ostream& out);

// The "Date Check" of the Tools menu: the findings as a report through the report dialog.
void DATECHECK(App& app);

}  // namespace kledg
