#pragma once
// Husband and wife are roles of a marriage, not readings of a sex: the one rule every reader
// and writer of spouse links goes by. A husband is male or of unknown sex, a wife female or of
// unknown sex, and no one is both spouses of one marriage.

#include "store/data_set.h"
#include "store/records.h"
#include "store/str.h"

namespace kledg {

// The message that refuses a link no role fits.
inline constexpr const char* kRoleMismatch = "A husband must be male, a wife female.";

enum class Role { kNone, kHusband, kWife };

// The spouse of rin in mar: whichever of HUSBAND and WIFE is not rin; 0 when mar does not
// name rin as a spouse.
int other_spouse(const MAR& mar, int rin);

// The role mar gives rin (husband first when it names rin twice).
Role role_in(const MAR& mar, int rin);

// Whether an individual of this sex may hold the role: anything but "F" may be husband,
// anything but "M" wife.
bool fits_role(const Str<1>& sex, Role role);

// The sex a role stands for: "M" for a husband, "F" for a wife.
const char* role_sex(Role role);

// Sets a blank sex from the role the individual is given; any other sex is left alone.
void fix_blank_sex(IND* ind, Role role);

// The roles of a new marriage between a and b, a taking husband unless the sexes say
// otherwise. False when no roles fit: the same individual twice, or both of one sex.
bool choose_roles(int a, const Str<1>& a_sex, int b, const Str<1>& b_sex, int* husband, int* wife);

// Whether ancestor is rin itself or one of rin's ancestors, through the parents' marriages.
// Safe on data that already holds a cycle.
bool is_ancestor_or_self(DataSet& data, int ancestor, int rin);

}  // namespace kledg
