#pragma once
// The years of a life as the lists take them: a date's year is known only from 1000 to 3000,
// and the christening or the burial stands in for a birth or death date without one.

#include "store/records.h"

namespace kledg {

// The year of the birth date, else of the christening date; 0 when neither is known.
int birth_or_christening_year(const IND& ind);
// The year of the death date, else of the burial date; 0 when neither is known.
int death_or_burial_year(const IND& ind);

}  // namespace kledg
