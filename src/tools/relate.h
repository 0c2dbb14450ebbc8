#pragma once
// How two individuals are related. A marriage that joins them closely is named first (husband,
// daughter-in-law, stepson, brother-in-law: the standard word with the path in words beside
// it), then any blood relationship, one line of descent per nearest common ancestor or
// ancestral couple; people joined by neither are looked for through at most three marriages
// ("wife's brother's wife"). Ancestors are found breadth first, so damaged data with a loop in
// it cannot hang the search.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

// One line of descent: what the first is to the second through it, and its nearest common
// ancestor or ancestral couple.
struct DescentLine {
  std::string words;        // "third cousin", "half-brother"
  std::vector<int> common;  // one person, or a couple
};

struct Relationship {
  bool related = false;
  bool same = false;  // both RINs name one person
  // What the first is to the second: "father", "second cousin once removed", "husband; also
  // her first cousin", "daughter-in-law (son's wife)", "wife's brother's wife"; "" when they
  // are not related.
  std::string words;
  std::vector<DescentLine> lines;  // the blood lines, nearest first; none without blood
  std::vector<int> path;           // the RINs from the first to the second, both included
};

// Beyond this many marriages between them two people count as not related.
constexpr int kMostMarriagesBetween = 3;

Relationship relate(const DataSet& data, int first, int second);

// The relationship as the tools show it, one line each: the sentence ("Peter SMITH is John
// SMITH's second cousin once removed", "... are not related", "... the same person"), the
// common ancestors of each line of descent, then the path, one person a line with RIN.
std::vector<std::string> relationship_lines(const DataSet& data, int first, int second,
                                            const Relationship& r);

// The words for a blood relationship: `up` generations from the first to the common ancestor,
// `down` from it to the second. sex is the first's ("M", "F", else either).
std::string blood_words(int up, int down, bool half, const std::string& sex);

// "How are they related?" on the Tools menu: two individuals by RIN or name search, then the
// relationship and path in a window that wraps long lines and scrolls.
void RELATE(App& app);

}  // namespace kledg
