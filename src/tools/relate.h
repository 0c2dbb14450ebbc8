#pragma once
// How two individuals are related: by blood through their nearest common ancestors, else
// through one marriage ("husband's sister", "sister's husband"), with the path between them.
// Ancestors are found breadth first, so damaged data with a loop in it cannot hang the search.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

struct Relationship {
  bool related = false;
  // What the first is to the second: "father", "second cousin once removed", "half-brother",
  // "husband's sister", "wife", "self"; "" when they are not related.
  std::string words;
  std::vector<int> common;  // the nearest common ancestors (one, or a couple)
  std::vector<int> path;    // the RINs from the first to the second, both included
};

Relationship relate(const DataSet& data, int first, int second);

// The relationship as the tools show it, one line each: the sentence ("Peter SMITH is the
// second cousin once removed of John SMITH" or "... are not related"), the common ancestors,
// then the path, one person a line with RIN.
std::vector<std::string> relationship_lines(const DataSet& data, int first, int second,
                                            const Relationship& r);

// The words for a blood relationship: `up` generations from the first to the common ancestor,
// `down` from it to the second. sex is the first's ("M", "F", else either).
std::string blood_words(int up, int down, bool half, const std::string& sex);

// "How are they related?" on the Tools menu: two individuals by RIN or name search, then the
// relationship and path in a window.
void RELATE(App& app);

}  // namespace kledg
