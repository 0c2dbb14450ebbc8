#pragma once
// The individual editor.

#include <functional>
#include <string>

#include "core/app.h"

namespace kledg {

// Ties a new individual (its RIN) into the family it is made for, in memory; false, after
// saying why, when it cannot be tied.
using NewIndividualLink = std::function<bool(int rin)>;

// Edits individual rin, or creates one when rin is 0 (reusing a deleted record). title is shown
// centred on row 3; sex_default fills a blank sex. Returns the RIN edited or created (0 when
// none could be created); app.new_individual tells whether one was created.
//
// A new individual is linked (link, when given) before the editor first waits, so the record
// and its links are saved together; a sex its links do not allow is refused in the editor.
// Left with nothing typed, or when the link is refused, the new individual and its links are
// not kept: nothing was saved of them, and the result is 0.
int EDIT_RIN(App& app, int rin, const std::string& title, const std::string& sex_default,
             const NewIndividualLink& link = nullptr);

}  // namespace kledg
