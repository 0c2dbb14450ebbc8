#pragma once
// Merging two records of one person: the second individual's fields (as chosen per row), notes,
// addresses and every link go to the first, and the second becomes a deleted individual. Two
// marriages of the same couple become one. A merge that would break a limit or make a person
// their own relative is refused and changes nothing.

#include <array>
#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"

namespace kledg {

// The rows of the merge window whose value the user picks.
enum MergeRow {
  kMergeName,
  kMergeSex,
  kMergeOccupation,
  kMergeFlags,
  kMergeBirth,
  kMergeChristening,
  kMergeDeath,
  kMergeBurial,
  kMergeBaptism,
  kMergeEndowment,
  kMergeSealing,
  kMergeParents,
  kMergeRows
};

// The caption of a row ("Name", "Birth", ...).
const char* merge_row_caption(int row);

struct MergePlan {
  int first = 0;   // kept
  int second = 0;  // merged into the first, then deleted
  std::array<bool, kMergeRows> take_second{};
};

// The default choice: per row the filled value, the first's when both or neither are filled.
MergePlan default_merge_plan(DataSet& data, int first, int second);

// A row's value of one individual as the window shows it.
std::string merge_row_text(DataSet& data, const IND& person, int row);

// Why the merge cannot be done, in one line for a message box; "" when it can.
std::string merge_refusal(DataSet& data, const MergePlan& plan);

// Every row's value that the merge does not keep, one line each ("Death of individual 8: 1900
// London"): the side not chosen, when it holds something else than the side kept.
std::vector<std::string> merge_values_not_kept(DataSet& data, const MergePlan& plan);

// The second's notes lines that do not fit in the first's ten, which the merge leaves out.
std::vector<std::string> merge_notes_left_out(DataSet& data, const MergePlan& plan);

// Does the merge in memory (the caller commits): "" when done, else the refusal and nothing
// changed.
std::string merge_individuals(DataSet& data, const MergePlan& plan);

// "Merge Individuals" on the Tools menu: two RINs (or names through the name search), then
// both side by side; Left and Right (or Space) pick the value kept per row, F9 merges after
// showing the notes lines left out, Esc abandons.
void MERGE(App& app);

}  // namespace kledg
