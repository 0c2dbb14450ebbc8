#pragma once
// Possible duplicates: pairs of individuals that may be one person entered twice, scored from
// the Soundex of their surnames and given names, their birth and death years (within 2), their
// places and their parents' names. People are put in buckets by the Soundex of surname and
// first given name, so no pair outside a bucket is ever compared.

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

// One line for a pair: "87  12 John SMITH 1850-1901  /  40 John SMYTHE 1851-".
std::string duplicate_line(const DataSet& data, const DuplicatePair& pair);

// "Possible Duplicates" on the Tools menu: the list as a report through the report dialog.
void DUPLICATES(App& app);

}  // namespace kledg
