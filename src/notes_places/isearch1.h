#pragma once
// The word-search window of the database search.

#include "core/app.h"

namespace kledg {

// Looks for a typed word anywhere inside the field of a search code (word_search.h: 1 names,
// 2 occupations, 3 dates, 5 notes, 6 place names): F3 from the first record, F4 on from the
// last one examined (from the first when nothing was searched yet). An empty word searches
// nothing and says so on the first result line. Nothing is written. A code that is no word
// search opens nothing.
void ISEARCH1(App& app, int code);

}  // namespace kledg
