#pragma once
// Possible duplicates: pairs of individuals that may be one person entered twice, scored from
// their names (surnames alike in sound or letters, given names in their usual form, initials
// however spaced, a missing surname), birth and death dates (years within 2), places, parents
// and spouses. What cannot be one person is never a pair: brothers or sisters of one name born
// apart, one dead before the other's birth, husband and wife, an ancestor and a descendant.
// People are put in a few buckets each (surname sound, surname letters, given name with birth
// year, parents, spouse, parents' names), and only people sharing a bucket are compared.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

struct DuplicatePair {
  int first = 0;  // the lower RIN
  int second = 0;
  int score = 0;  // 0-100
};

// A pair is listed from this score on.
constexpr int kDuplicateThreshold = 60;

// The pair's score; 0 when they cannot be one person (other sex, years more than 2 apart).
int duplicate_score(const DataSet& data, int a, int b);

// Every pair scoring at least the threshold, best first (then by RIN).
std::vector<DuplicatePair> find_duplicates(const DataSet& data);

// The years of the birth (else christening) and the death (else burial): "1850-1901",
// "-1901", "" when neither is known.
std::string duplicate_years(const DataSet& data, int rin);

// One line for a pair: "87  12 John SMITH 1850-1901  /  40 John SMYTHE 1851-".
std::string duplicate_line(const DataSet& data, const DuplicatePair& pair);

// "Possible Duplicates" on the Tools menu: the list as a report through the report dialog.
void DUPLICATES(App& app);

}  // namespace kledg
