#pragma once
// The data-set checker: every broken invariant of the links between records, one line each
// with the record numbers involved. An empty list means the data set is sound.

#include <string>
#include <vector>

#include "store/data_set.h"

namespace kledg {

std::vector<std::string> check_data_set(DataSet& data);

}  // namespace kledg
