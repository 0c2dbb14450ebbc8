#pragma once
// Orphans: individuals an editor created and that were left with no name and no link, so they
// hold nothing anyone can find (the end of a session inside the editor once left them behind).

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// One line for each individual whose name is blank and that no marriage links, either way.
void check_orphans(DataSet& data, std::vector<std::string>* out);
// A warning line for each individual with a name (not deleted) that no marriage links, either
// way: nothing is wrong with it, but no family leads to it (a new person whose link was
// refused once stayed behind like this).
void warn_unlinked(DataSet& data, std::vector<std::string>* out);
// Mends them: one holding nothing else becomes a deleted record (the next new individual
// takes it); one with something typed gets the name "?^", as a name left blank is stored.
void repair_orphans(DataSet& data, std::vector<std::string>* out);

}  // namespace kledg
