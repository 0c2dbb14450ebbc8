#pragma once
// Merging one place into another with a report of every record read, for the merge window's
// progress line. It does what merge_place (store/numbering.h) does, record for record.

#include <functional>

#include "store/data_set.h"

namespace kledg {

// The file a merge is going through.
enum class MergeFile { kIndividuals, kMarriages };

// Called with each record number as it is read, individuals first, then marriages.
using MergeProgress = std::function<void(MergeFile file, int record)>;

// Frees place `from` (its name becomes CHR(1) CHR(1)) and points every reference to it at
// `into`: birth, christening, death and burial places of individuals, marriage places.
// Returns false (writing nothing, reporting nothing) unless both are readable and different.
bool merge_place_reporting(DataSet& data, int from, int into, const MergeProgress& progress);

}  // namespace kledg
