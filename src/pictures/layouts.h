#pragma once
// The layouts of the drawn charts: each fills a picture from the data set, in points, without
// drawing anything.

#include "pictures/chart_options.h"
#include "pictures/picture.h"
#include "store/data_set.h"
#include "store/status.h"

namespace kledg {

// The most pedigree charts one run makes.
inline constexpr int kMaxPedigreeCharts = 100;

// Pedigree charts: chart 1 shows the individual and the generations of ancestors asked for;
// every individual of the last generation is continued on a chart of its own, numbered in the
// order they are found (chart by chart, top to bottom), up to kMaxPedigreeCharts charts, one a
// page.
Status layout_pedigree(const DataSet& d, const ChartOptions& o, Picture* picture);

// The descendants chart: a tree downwards with the spouses beside each individual and the
// children of each marriage under it. A marriage reached a second time (a couple who are both
// descendants, or a loop in damaged data) shows where its children are instead of repeating
// them. A tree too large for the paper is cut into numbered pages between boxes.
Status layout_descendants(const DataSet& d, const ChartOptions& o, Picture* picture);

// The family group chart of one of the individual's marriages: the couple, the parents of
// each, and the children with their first spouses.
Status layout_family(const DataSet& d, const ChartOptions& o, Picture* picture);

// The layout the options ask for.
Status layout_chart(const DataSet& d, const ChartOptions& o, Picture* picture);

}  // namespace kledg
