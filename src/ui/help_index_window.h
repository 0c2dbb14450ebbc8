#pragma once
// The alphabetical help index: a pick list of the index entries of help.idx, positioned by
// typing the beginning of a subject.

#include <optional>

#include "core/app.h"
#include "ui/help_index.h"

namespace kledg {

// Shows the entries of the name key from the first one after the topics on; returns the manual
// line of the entry picked with Enter, or nothing when the list is left with Esc.
std::optional<int> help_index_window(App& app, const Table<HLP>& index);

}  // namespace kledg
