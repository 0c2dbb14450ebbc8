#pragma once
// The sound-alike list of the name search: every individual whose surname has the Soundex code
// of the typed one, in name order, so SMYTHE finds SMITH and SCHMIDT.

#include <string>
#include <vector>

#include "core/app.h"
#include "linking/name_list.h"

namespace kledg {

// The RINs of individuals whose surname sounds like `surname`, in NAME_KEY order; none when
// the surname has no letter.
std::vector<int> sound_alike_rins(const Table<IND>& ind, const std::string& surname);

// F2 in the name search: the list for the surname typed ("SMITH, J" counts as SMITH; with
// nothing typed, the surname of `current`). Enter puts the chosen row in *chosen and returns
// true; Esc or F2 goes back to the alphabetical list (false).
bool SOUNDALIKE(App& app, const std::string& typed, const std::string& current, NameRow* chosen);

}  // namespace kledg
