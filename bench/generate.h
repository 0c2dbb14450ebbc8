#pragma once
// A deterministic generator of full-size data sets for the benchmarks.

#include <string>

#include "store/status.h"

namespace kledg::bench {

struct DataSetSize {
  int individuals = 32767;
  int marriages = 16383;
  int places = 5000;
};

// Writes a data set of the given size into dir (absolute, ending with "/"), with an oft.cfg
// naming it. The same size always gives the same bytes.
Status generate_data_set(const std::string& dir, const DataSetSize& size);

}  // namespace kledg::bench
