#pragma once
// A person as text (kledg show RIN): the fixed facts, the events kept beside them in date
// order, other names, the notes, the kept lines, and the citations numbered with their sources
// at the end; and the list of sources with how often each is cited (kledg sources). UTF-8.

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

std::vector<std::string> show_person(const DataSet& data, int rin);
std::vector<std::string> source_list(const DataSet& data);

}  // namespace kledg
