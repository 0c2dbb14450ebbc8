#pragma once
// The four generations the family tree chooser draws: fifteen positions numbered as a binary
// heap, so the father of position p is 2p and the mother 2p + 1.

#include <array>
#include <string>

#include "store/data_set.h"

namespace kledg {

inline constexpr int kTreeSize = 15;
inline constexpr int kFirstFourthGeneration = 8;  // positions 8-15 are the fourth generation

// What an unknown ancestor shows: 20 line characters.
inline constexpr const char* kUnknownAncestor =
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4";

struct FamilyTree {
  std::array<int, kTreeSize + 1> rin{};         // [1..15]; 0 = unknown
  std::array<std::string, kTreeSize + 1> text;  // [1..15], code page 437
};

// The display name, " [", the year of the birth date (characters 8-11, blanks when there is
// none) and "]", cut to 36 characters.
std::string tree_text(const IND& person);

// The tree of root and three generations of its ancestors. A RIN that cannot be read, or a
// deleted individual, counts as unknown, and so do the ancestors above it.
FamilyTree build_family_tree(DataSet& data, int root);

}  // namespace kledg
