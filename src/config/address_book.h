#pragma once
// The address book: the browse list of all entries in name order and the editor of one entry.

#include "core/app.h"

namespace kledg {

// The "ADDRESS LIST" window: type-ahead on the name ("Smith, J" is surname, given names),
// PgDn/PgUp by ten, Enter edits the highlighted entry, Ins adds one, Del removes one after
// asking; Esc closes.
void ADDLIST(App& app);

// Edits address record `record` (does nothing for 0 or a record that cannot be read); F2 ties
// it to an individual through the name search, taking that individual's name. Esc writes the
// record: there is no leaving without it.
void ADDEDIT(App& app, int record);

}  // namespace kledg
