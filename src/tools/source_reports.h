#pragma once
// The reports of facts and sources, through the common report dialog (Tools menu).

#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

// The rows of Facts Without Sources: births, christenings, deaths, burials and marriages with
// a date or a place and no citation, by surname (a marriage under the husband, else the wife).
std::vector<std::string> facts_without_sources(const DataSet& data);

// "Individual Summary", "Source List" and "Facts Without Sources".
void SUMMARYREPORT(App& app);
void SOURCEREPORT(App& app);
void NOSOURCEREPORT(App& app);

}  // namespace kledg
