#pragma once
// Individual selection lists: the name search and the child chooser.

#include "core/app.h"

namespace kledg {

// Purpose codes of the name search, which set its title and the check on Enter.
constexpr int kSearchPlain = 0;
constexpr int kSearchMarriageForLinkage = 1;
constexpr int kSearchFather = 2;
constexpr int kSearchMother = 3;
constexpr int kSearchChild = 4;
constexpr int kSearchAddress = 16;

// Lists individuals alphabetically as the user types a name; returns the chosen RIN or 0.
int NAMESEARCH(App& app, int purpose);

// Lists the children of the family group table; returns the chosen table position (5-24) or 0.
int CHCHILD(App& app);

}  // namespace kledg
